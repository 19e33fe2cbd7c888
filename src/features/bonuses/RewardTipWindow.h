// The notice of a reward that has been paid already.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class RewardTipWindow : public BaseWindowWrapper<RewardTipWindow> {
public:
    /// `des` is a language key, and `scale` that of the sprite's own size.
    void SetData(std::string_view spName, const std::string& des, float scale);

protected:
    void InitCtrl() override;
};

} // namespace lapfield
