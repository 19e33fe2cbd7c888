/*
 * Fills the first-car notice with its percentage and with either the car's model or a plain
 * picture, and announces when the player confirms it.
 */
#include "features/skins/SkinNotices.h"

#include "engine/models/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "framework/language/RefLanguage.h"

namespace lapfield {

void NewCarWindow::SetData(const std::string& percent) {
    Owner().Need<Text>("Root/img/gold/txtDes").SetText(RefLanguage::Format("new car can get {0}% more coin", percent));
}

void NewCarWindow::ShowCar(const Mesh* body) {
    // A null body is allowed: the picture then stands in and the mesh is left alone.
    Owner().Need("Root/img/car").SetActive(body != nullptr);
    Owner().Need("Root/img/imgIcon").SetActive(body == nullptr);
    if (body)
        Owner().Need<MeshRenderer>("Root/img/car/body").SetMesh(body);
}

void NewCarWindow::InitCtrl() {
    BindButton("Root/btnSure", [this] {
        CloseWindow();
        Send::SendMsg<SendType::NewCarWinClose>();
    });
}

} // namespace lapfield
