// One product of the store, as the player sees it.
#pragma once

#include "framework/language/RefLanguage.h"
#include "services/store/RefPurch.h"

namespace lapfield {

// Wraps one table row and owns its copy, so the string references it returns stay valid only as
// long as this object does.
class PurchInfo {
public:
    explicit PurchInfo(RefPurch refPurch) : refPurch_(std::move(refPurch)) {}

    // Display is a key into the language table, looked up on each call.
    [[nodiscard]] std::string GetDisPlay() const { return RefLanguage::GetValue(refPurch_.Display); }
    // The dollar sign is fixed and does not follow the player's region.
    [[nodiscard]] std::string GetPrice() const { return fmt::format("${}", refPurch_.Price); }
    [[nodiscard]] int GetRewardNum() const { return refPurch_.RewardNum; }
    [[nodiscard]] const std::string& GetProductID() const { return refPurch_.ProductAndroidID; }
    [[nodiscard]] const std::string& GetIconName() const { return refPurch_.IconName; }

private:
    RefPurch refPurch_;
};

} // namespace lapfield
