// Offers a refit's super upgrade for an ad. However it ends, the facilities window closes with it.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class RefitInfo;

class RefitUpgradeWindow : public BaseWindowWrapper<RefitUpgradeWindow> {
public:
    void SetData(RefitInfo& refit);

protected:
    void InitCtrl() override;

private:
    void OnBtnCollectClick();
    void Close();

    RefitInfo* refitInfo_ = nullptr;
};

} // namespace lapfield
