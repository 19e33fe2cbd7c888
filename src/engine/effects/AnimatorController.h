// The states of an animator, their keyframes and the rules that lead from one to another. See docs/assets.md.
#pragma once

#include "engine/effects/Keyframes.h"

namespace lapfield {

class Assets;

struct AnimatorController {
    static constexpr int NONE = -1;

    /// Every value is relative to what the object has without the animator.
    struct Track {
        int target = 0; ///< Into `targets`.
        Interpolation ease = Interpolation::Smooth;
        Keyframes<Vec3> position;
        Keyframes<Vec3> rotation;
        Keyframes<Vec3> scale;
        Keyframes<Color> color;
        Keyframes<float> alpha;
    };

    struct State {
        std::string name;
        float length = 1.0f; ///< Seconds.
        bool loop = false;
        int next = NONE; ///< Follows when this one ends; without it the last pose holds.
        std::vector<Track> tracks;
    };

    struct Transition {
        int from = NONE; ///< NONE stands for any state.
        int to = 0;
        int parameter = 0; ///< Into `parameters`.
        bool value = true;
        bool isTrigger = false;
        float blend = 0.0f; ///< Seconds over which the old pose fades.
    };

    /// For `Assets::Get<AnimatorController>`.
    [[nodiscard]] static std::unique_ptr<AnimatorController> Load(Assets& assets, std::string_view path);

    /// Reads the fields "states" and "transitions".
    void Read(Fields& fields);

    /// Both give NONE for an unknown name.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;

    std::vector<State> states; ///< An animator starts in the first.
    std::vector<Transition> transitions;
    std::vector<std::string> parameters;
    std::vector<std::string> targets; ///< Paths from the animator's object.
};

} // namespace lapfield
