// Waits for the result of restoring purchases, for ten seconds at most, and then offers an OK button.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class Text;

class RestoreTipWindow : public BaseWindowWrapper<RestoreTipWindow> {
protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;
    void OnFrame() override;

private:
    void OnRestoreResult(bool restored);
    void SetWaiting(bool isWaiting);

    Object* imgLoad_ = nullptr;
    Object* btnSure_ = nullptr;
    Text* txtDes_ = nullptr;
    float time_ = 0.0f; ///< Seconds waited.
};

} // namespace lapfield
