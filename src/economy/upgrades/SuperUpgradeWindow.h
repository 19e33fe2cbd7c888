// Comes up in place of a purchase: three levels for an ad, or the one level that was asked for.
#pragma once

#include "economy/upgrades/BottomDataInfo.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class SuperUpgradeWindow : public BaseWindowWrapper<SuperUpgradeWindow> {
public:
    void SetData(DataType offered);

protected:
    void InitCtrl() override;

private:
    void Answer(Message<> answer);
};

} // namespace lapfield
