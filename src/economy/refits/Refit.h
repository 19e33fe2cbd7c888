// The refit models of one world, which appear step by step as their refits rise.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace lapfield {

class RefitInfo;

/// Each child is named after a refit's id and holds its steps or, for a `Mul` refit, one set of steps for each road
/// level. A step with two children has a normal and a super look. A refit without a child has no models.
class Refit : public Component {
public:
    /// Leaves the object hidden.
    void Init(int worldID);

    /// Brings every model up to date at once.
    void Refresh();

    /// Shows off what is new of the refit with that id.
    void Refresh(std::string_view searchName);

    /// Where the gold balloon takes off: the newest model of the balloon's refit. Null before there is one.
    [[nodiscard]] Object* GetBallonTR() const;

private:
    void Show(const RefitInfo& refit, bool isAnimated);

    int worldID_ = 0;
    Object* ballonNode_ = nullptr;
};

} // namespace lapfield
