// How an object tree is built from a template.
#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"

#include <fmt/core.h>

namespace lapfield {
namespace {

/// Reads a side or corner such as "top" or "bottom-left", or a pair of fractions.
void ParsePoint(const Data& data, Vec2& out) {
    // Anything but a scalar goes to the Vec2 overload; if that fails, out keeps the value the
    // caller gave it.
    if (data.kind != Data::Kind::Scalar) {
        Parse(data, out);
        return;
    }
    // An axis that no side names stays in the middle: "top" gives (0.5, 1) and "bottom-left" gives
    // (0, 0).
    out = Vec2(0.5f);
    for (const std::string_view side : Split(data.text, '-')) {
        if (side == "left" || side == "right")
            out.x = side == "left" ? 0.0f : 1.0f;
        else if (side == "bottom" || side == "top")
            out.y = side == "bottom" ? 0.0f : 1.0f;
        else if (side != "centre")
            data.Report(fmt::format("\"{}\" is no side or corner", data.text));
    }
}

enum class Stretch { None, X, Y, Both };

RectLayout ReadLayout(Fields& fields) {
    RectLayout layout;
    fields.Read("size", layout.sizeDelta);
    if (const Data* pivot = fields.Take("pivot"))
        ParsePoint(*pivot, layout.pivot);
    if (const Data* anchor = fields.Take("anchor"))
        ParsePoint(*anchor, layout.anchorMin);
    // An anchor alone is a point, so "top" puts both corners at (0.5, 1). This has to precede the
    // reading of anchorMax, which may move the second corner.
    layout.anchorMax = layout.anchorMin;
    if (const Data* anchorMax = fields.Take("anchorMax"))
        ParsePoint(*anchorMax, layout.anchorMax);

    // Applied last because it overrides the anchors on its axis: "top" stretched along X ends as
    // (0, 1) to (1, 1).
    Stretch stretch = Stretch::None;
    fields.Read("stretch", stretch);
    for (const int axis : {0, 1}) {
        if (stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::X : Stretch::Y)) {
            layout.anchorMin[axis] = 0.0f;
            layout.anchorMax[axis] = 1.0f;
        }
    }
    return layout;
}

} // namespace

// Works in two passes: the whole tree is made first and only then do the components load, so that
// a path in a component's data can lead to an object built after it. The pending list only
// borrows; the objects own the components and the template owns the data.
Object& Object::BuildHidden(const Template& source, Object* parent) {
    Object& object = Attach(std::unique_ptr<Object>(new Object(source.name)), parent);
    PendingLoads pending;
    object.Build(source, pending);
    for (const auto& [component, data] : pending) {
        // Made anew for each component, so that its destructor reports the leftover keys once Load
        // has returned.
        Fields fields(*data, component->owner_);
        fields.Read("enabled", component->enabled_);
        component->Load(fields);
    }
    return object;
}

// Children are built before the object's own components are queued, so the components of a child
// load before those of its parent.
void Object::Build(const Template& source, PendingLoads& pending) {
    source_ = &source;
    LoadProperties(source.properties);
    for (const Template& child : source.children)
        Attach(std::unique_ptr<Object>(new Object(child.name)), this).Build(child, pending);
    for (const Data& data : source.components) {
        std::unique_ptr<Component> component = Engine::Get().Registry().Make(data.key);
        if (!component) {
            data.Report(fmt::format("unknown component \"{}\"", data.key));
            continue;
        }
        // Must come before the Attach, which empties the unique_ptr.
        pending.emplace_back(component.get(), &data);
        Attach(std::move(component));
    }
}

void Object::LoadProperties(const Data& properties) {
    Fields fields(properties);
    fields.Read("active", active_);
    fields.Read("tag", tag_);
    fields.Read("layer", layer_);
    fields.Read("position", position_);
    fields.Read("scale", scale_);
    if (Vec3 degrees(0.0f); fields.Read("rotation", degrees))
        rotation_ = FromEuler(degrees);
    // Only these three keys bring about a layout. A pivot without them is not taken and ends up
    // reported as an unknown key.
    if (properties.Find("size") || properties.Find("stretch") || properties.Find("anchor"))
        rect_ = ReadLayout(fields);
}

} // namespace lapfield
