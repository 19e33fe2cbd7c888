// The in-game log viewer: the latest lines as of its opening, in a list that starts scrolled to the newest.
#pragma once

#include "engine/core/Log.h"
#include "framework/ui/RowList.h"
#include "framework/windows/BaseWindow.h"

namespace lapfield {

class LogWindow : public BaseWindowWrapper<LogWindow> {
protected:
    void InitCtrl() override;
    void OnOpen() override;

private:
    /// As high as its text needs.
    struct LineView {
        explicit LineView(Object& object) : row(object) {}
        void SetData(const Log::Line& line);

        Object& row;
    };

    RowList<LineView> lines_;
};

} // namespace lapfield
