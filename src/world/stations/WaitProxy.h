// The page that lists the waiting-area upgrades of the world on screen.
#pragma once

#include "economy/facilities/ListPage.h"
#include "world/stations/WaitItemView.h"

namespace lapfield {

class WaitProxy : public ListPage<WaitItemView> {
public:
    void Init() override { BindList("wait"); }
    void OnOpen() override;
};

} // namespace lapfield
