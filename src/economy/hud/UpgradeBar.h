// The speed, price and car buttons of the world on screen. Only the car button shows until the tutorial adds the
// others.
#pragma once

#include "economy/hud/HudPart.h"
#include "economy/upgrades/BottomDataItemView.h"

#include <vector>

namespace lapfield {

class UpgradeBar : public HudPart {
public:
    void Init() override;
    void OnOpen() override;

private:
    void RefreshList();
    void RefreshView();
    void OnGoldChange();
    void OnBottomDataChange();
    void OnCanShowTeach(TeachInfo* step);
    void OnSuperMgrClickData(BottomDataInfo* upgrade);
    void ShowBottom();

    std::vector<std::unique_ptr<BottomDataItemView>> views_;
    TeachInfo* teachBottom_ = nullptr;
};

} // namespace lapfield
