// Offers the gold of a paid flying badge for a rewarded video.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class FlyConfirmWindow : public BaseWindowWrapper<FlyConfirmWindow> {
public:
    /// Right after opening: which of the badge's pictures to show.
    void SetData(int skinIndex);

protected:
    void InitCtrl() override;
    void OnOpen() override;

private:
    void OnBtnCollectClick();
    void OnBtnCloseClick();
};

} // namespace lapfield
