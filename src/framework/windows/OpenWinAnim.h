// Whenever its window is shown: fades its object in, then pops the listed items up one by one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/timing/Tween.h"

namespace lapfield {

class OpenWinAnim : public Component {
public:
    /// The last item has been revealed.
    [[nodiscard]] bool IsComplete() const { return isComplete_; }

protected:
    void Load(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine Reveal();

    std::vector<Object*> winGos_;
    float animTime_ = 0.2f; ///< Seconds for each item.
    std::vector<Tween> openTW_;
    bool isComplete_ = false;
};

} // namespace lapfield
