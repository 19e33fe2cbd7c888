// One row of the refit list: a refit, the button that buys its next level, and the offer of its super upgrade.
#pragma once

#include "framework/ui/BuyButton.h"

#include <memory>

namespace lapfield {

class RefitInfo;

class RefitItemView : public Tracked {
public:
    explicit RefitItemView(Object& item);

    void SetData(const std::unique_ptr<RefitInfo>& refit);
    void Refresh();

    /// After a change of gold alone.
    void RefreshState();

private:
    void OnBtnUpgradeClick();
    void OnBtnADClick();

    Object& item_;
    BuyButton btnUpgrade_;
    BuyButton btnUpgradeMini_; ///< Takes the other's place to make room for the ad button.
    RefitInfo* refitInfo_ = nullptr;
};

} // namespace lapfield
