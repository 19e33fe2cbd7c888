// A label that counts up to a big number.
#pragma once

#include "engine/ui/Text.h"
#include "framework/numbers/BigNumber.h"

namespace lapfield {

class BigNumAnimText : public Text {
public:
    /// A fall, a small rise and the first value since the label was enabled are shown at once.
    void SetTarget(const BigNumber& target);

protected:
    void Load(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override { skipAnim_ = true; }

private:
    void Show(const BigNumber& value);

    std::string headStr_;
    float showMoneyAddLerpRatio_ = 0.05f; ///< The fraction of the target that each frame adds.
    BigNumber curValue_;
    BigNumber targetValue_;
    bool skipAnim_ = true;
};

} // namespace lapfield
