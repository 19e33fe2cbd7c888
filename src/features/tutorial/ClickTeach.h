// The hand that teaches the two tap boosts: first on the cars' half of the screen, later on the passengers'.
#pragma once

#include "economy/hud/HudPart.h"
#include "world/input/ClickType.h"

namespace lapfield {

class TeachInfo;
struct PointerEventData;

class ClickTeach : public HudPart {
public:
    void Init() override;
    void OnOpen() override;

private:
    void Refresh();
    void OnCanShowTeach(TeachInfo* step);
    void OnCtrlDown(const PointerEventData& event);

    [[nodiscard]] bool IsShowCarTeach() const;
    [[nodiscard]] bool IsShowHumanTeach() const;

    /// A hand that is already shown keeps its side and its text.
    void ShowTeach(ClickType half);
    void HideTeach();

    Object* hand_ = nullptr;
    TeachInfo* teachCars_ = nullptr;
    TeachInfo* teachHuman_ = nullptr;
    bool hasTeachHuman_ = false;
};

} // namespace lapfield
