// The saboteur's figure in the scene, with the bar that fills while he works at the road.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Singleton.h"

namespace lapfield {

class Animator;
class Image;
class SaboteurInfo;

class SaboteurItemView : public Component {
public:
    /// Leaves the figure hidden.
    void Init();

    void Show(SaboteurInfo* saboteurInfo);

    /// In a puff of smoke.
    void Hide();

    void Sync();
    void RefreshUfo();
    void RefreshFill();

private:
    const SaboteurInfo* saboteurInfo_ = nullptr; ///< Null while hidden.
    Image* imgFill_ = nullptr;
    Animator* animator_ = nullptr;
    Object* ufoGO_ = nullptr;
    Object* fillRootGO_ = nullptr;
};

class SaboteurView : public Singleton<SaboteurView> {
public:
    void Init();
    void Update();

private:
    SaboteurItemView* itemView_ = nullptr;
};

} // namespace lapfield
