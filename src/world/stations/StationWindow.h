// Lists the worlds, to buy the next one or travel to another. Its very first showing ends by itself.
#pragma once

#include "framework/ui/GrowingDialog.h"
#include "framework/ui/RowList.h"
#include "framework/windows/BaseWindow.h"
#include "world/stations/StationItemView.h"

namespace lapfield {

class StationWindow : public BaseWindowWrapper<StationWindow> {
protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnOpen() override;
    void OnFrame() override;

private:
    /// Every lap of every world asks for this, so the rows follow once a step at most.
    void Refresh() { isStale_ = true; }
    Routine AutoClose();
    void Close();

    RowList<StationItemView> itemViewList_;
    GrowingDialog growing_;
    bool isStale_ = false;
};

} // namespace lapfield
