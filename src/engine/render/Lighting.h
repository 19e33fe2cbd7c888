// The sun and the ambient light of a layer, for as long as this component is live. The last one in the tree wins.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Fields.h"

namespace lapfield {

/// A surface shows its colour times the ambient, plus its colour times the sun as far as it faces that.
struct Light {
    Vec3 direction{0.55f, -0.78f, -0.3f}; ///< In which the sun shines, in world space.
    Color sun{0.48f, 0.43f, 0.33f};
    Color ambient{0.63f, 0.66f, 0.73f};

    bool operator==(const Light&) const = default;
};

class Lighting : public Component {
public:
    Light light;

protected:
    void Load(Fields& fields) override {
        fields.Read("direction", light.direction);
        fields.Read("sun", light.sun);
        fields.Read("ambient", light.ambient);
    }
};

} // namespace lapfield
