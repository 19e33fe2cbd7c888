#include "features/skins/SkinNotices.h"

#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"

namespace lapfield {

void NewCarWindow::SetData(const std::string& percent) {
    Owner().Need<Text>("Root/img/gold/txtDes").SetText(RefLanguage::Format("new car can get {0}% more coin", percent));
}

void NewCarWindow::InitCtrl() {
    BindButton("Root/btnSure", [this] {
        CloseWindow();
        Send::SendMsg(SendType::NewCarWinClose);
    });
}

} // namespace lapfield
