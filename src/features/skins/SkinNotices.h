// The two notices about collection cars.
#pragma once

#include "framework/windows/BaseWindow.h"

namespace lapfield {

class Mesh;

/// Tells what the first new car earns. The cars put their skins on when it closes.
class NewCarWindow : public BaseWindowWrapper<NewCarWindow> {
public:
    void SetData(const std::string& percent);

    /// Shows the car that came, in place of the picture of any car.
    void ShowCar(const Mesh* body);

protected:
    void InitCtrl() override;
};

/// Tells that the world needs more cars to use every skin.
class SkinTipWindow : public BaseWindowWrapper<SkinTipWindow> {
protected:
    void InitCtrl() override {
        BindButton("Root/btnSure", [this] { CloseWindow(); });
    }
};

} // namespace lapfield
