// Shows the ground and scenery of the world on screen.
#pragma once

#include "framework/core/Singleton.h"

namespace lapfield {

class Object;

class PlaneView : public Singleton<PlaneView> {
public:
    void Init();

private:
    void Refresh();

    Object* arrowGO_ = nullptr;
    Object* planes_ = nullptr; ///< Child i is world i's.
};

} // namespace lapfield
