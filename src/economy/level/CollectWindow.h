// Offers a lump reward once, or three times for an ad. It pays nothing itself: it tells the reward's owner the choice.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class BigNumber;

enum class CollectType { Offline, LevelUp };

class CollectWindow : public BaseWindowWrapper<CollectWindow> {
public:
    /// Before opening, or on the open window.
    void SetData(CollectType collectType, const BigNumber& num);

protected:
    void InitCtrl() override;

private:
    void OnBtnCloseClick();
    void OnBtnCollectClick();
    void Collect(CollectType collectType, int multiplier);

    CollectType collectType_ = CollectType::Offline;
};

} // namespace lapfield
