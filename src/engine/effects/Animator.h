// Plays keyframed states on an object and its children. A step only runs its clock: the pose exists while the scene is
// drawn, on top of whatever the game has made of those objects, so game code never sees it.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace lapfield {

class ScenePose;
struct AnimatorController;

class Animator : public Component {
public:
    /// A name that no transition asks for is ignored.
    void SetBool(std::string_view name, bool value);

    /// Lapses if no transition takes it in the animator's next step.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Cuts to the start of the first state.
    void Play() { Enter(0, 0.0f); }

    /// Cuts to a fraction of a state's length. An unknown state is logged.
    void Play(std::string_view state, float normalisedTime = 0.0f);

    void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
    [[nodiscard]] float Speed() const { return speed_; }

    /// Empty for an animator without states.
    [[nodiscard]] std::string_view StateName() const;

    void Apply(ScenePose& pose) const;

protected:
    void Load(Fields& fields) override;
    void OnAnimate() override;
    void OnDisabled() override;

private:
    struct Cursor {
        int state = 0;
        float time = 0.0f; ///< A fraction of the state's length.
    };

    void Enter(int state, float blendSeconds);
    void FollowTransitions();
    void Apply(ScenePose& pose, Cursor cursor, float weight) const;

    const AnimatorController* controller_ = nullptr; ///< Null, or with at least one state.
    std::shared_ptr<AnimatorController> ownController_;
    std::vector<Handle<Object>> targets_;
    std::vector<bool> parameters_;
    Cursor current_;
    Cursor fading_;
    float fadingWeight_ = 0.0f;
    float fadeRate_ = 0.0f;
    float speed_ = 1.0f;
    float start_ = 0.0f;
    bool hasNews_ = true; ///< A parameter or the state has changed since the transitions were tried.
};

} // namespace lapfield
