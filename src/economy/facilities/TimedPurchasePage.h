// A page of the facilities window that sells time: what it is good for, the time left, the price and the buy button.
#pragma once

#include "economy/facilities/FacilityProxy.h"
#include "framework/ui/BuyButton.h"

#include <optional>
#include <vector>

namespace lapfield {

class Text;
class TimedPurchase;

class TimedPurchasePage : public FacilityProxy {
public:
    void OnOpen() override;

protected:
    /// For Init. `timeLabel` is the path of the text that shows the time left.
    void Bind(TimedPurchase& purchase, std::string_view timeLabel);

    /// The language keys of the description's lines.
    [[nodiscard]] virtual std::vector<std::string_view> Benefits() const = 0;

private:
    void SetDes();
    void Refresh();
    void OnTimeChange(float secondsLeft);
    void OnBtnDiamondClick();

    TimedPurchase* purchase_ = nullptr;
    Text* txtTime_ = nullptr;
    std::optional<BuyButton> btnDiamond_;
    float shownSeconds_ = 0.0f;
};

class ManagerProxy : public TimedPurchasePage {
public:
    void Init() override;

protected:
    [[nodiscard]] std::vector<std::string_view> Benefits() const override;
};

class UltraProxy : public TimedPurchasePage {
public:
    void Init() override;

protected:
    [[nodiscard]] std::vector<std::string_view> Benefits() const override;
};

} // namespace lapfield
