// Shrinks a UI element on a tablet, or moves it clear of a tall phone's notch. It acts once, when it is created.
#pragma once

#include "engine/scene/Component.h"
#include "world/scene/BattleMgr.h"

namespace lapfield {

enum class AdaptType { Move, Scale };

class AdaptUI : public Component {
protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    float adaptiveValue_ = 0.0f; ///< UI units to move down.
    DeviceType deviceType_ = DeviceType::PhoneX;
    AdaptType adaptType_ = AdaptType::Scale;
};

} // namespace lapfield
