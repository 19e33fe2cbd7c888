// Makes a button follow the rewarded video: lit and pulsing while one is ready, locked while none is.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class OpenWinAnim;
struct Sprite;

/// Needs a Button and an Image on its object, and drives its Animator if it has one. Under an OpenWinAnim it stays
/// locked until the reveal is complete. The window only listens to the Button's click.
class AdButton : public Component {
public:
    /// A free button needs no ad: it hides its ad mark and centres its label.
    void SetFree(bool isFree);
    [[nodiscard]] bool IsFree() const { return isFree_; }

    /// While false, the button is locked even with an ad ready.
    void SetAllowed(bool isAllowed) { isAllowed_ = isAllowed; }

protected:
    void Load(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    [[nodiscard]] bool CanUse() const;
    void SetUnlocked(bool isUnlocked);

    const Sprite* readySprite_ = nullptr;
    const Sprite* lockedSprite_ = nullptr;
    Object* adMark_ = nullptr;
    Object* label_ = nullptr;
    float labelX_ = 0.0f; ///< Beside the ad mark.
    const OpenWinAnim* openAnim_ = nullptr;
    bool isFree_ = false;
    bool isAllowed_ = true;
    bool isUnlocked_ = false;
};

} // namespace lapfield
