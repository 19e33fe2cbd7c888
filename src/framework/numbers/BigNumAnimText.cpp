/*
 * SetTarget fixes where the count ends and OnFrame moves the shown value towards it, both through
 * Show.
 */
#include "framework/numbers/BigNumAnimText.h"

#include "engine/templates/Fields.h"

namespace lapfield {
namespace {

constexpr double SKIP_NUM_LIMIT = 3.0;

} // namespace

void BigNumAnimText::SetTarget(const BigNumber& target) {
    targetValue_ = target;
    // Subtraction stops at zero, so a fall gives 0 and passes the limit of 3 like a small rise.
    if (std::exchange(skipAnim_, false) || BigNumber(SKIP_NUM_LIMIT) >= targetValue_ - curValue_)
        Show(targetValue_);
}

void BigNumAnimText::Load(Fields& fields) {
    Text::Load(fields);
    fields.Read("headStr", headStr_);
    fields.Read("showMoneyAddLerpRatio", showMoneyAddLerpRatio_);
}

void BigNumAnimText::OnFrame() {
    // The step is a share of the whole target: at 0.05, going from 0 to 1000 adds 50 a frame.
    const BigNumber next = curValue_ + targetValue_ * showMoneyAddLerpRatio_;
    Show(skipAnim_ || next >= targetValue_ ? targetValue_ : next);
}

void BigNumAnimText::Show(const BigNumber& value) {
    curValue_ = value;
    SetText(headStr_ + curValue_.ToRoundString());
}

} // namespace lapfield
