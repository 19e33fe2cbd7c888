// Makes a button follow the rewarded video: lit and pulsing while one is ready, locked while none is.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace lapfield {

class OpenWinAnim;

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

    std::string readySprite_ = "btnCollect";
    std::string lockedSprite_ = "btnCollectLock";
    Object* adMark_ = nullptr;
    Object* label_ = nullptr;
    float labelX_ = 0.0f; ///< Beside the ad mark.
    const OpenWinAnim* openAnim_ = nullptr;
    bool isFree_ = false;
    bool isAllowed_ = true;
    bool isUnlocked_ = false;
};

} // namespace lapfield
