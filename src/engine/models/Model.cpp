/*
 * Turns template data into a solid and a see-through mesh. AddParts sorts by kind: references go
 * through AddReferenced, maps through AddSubstituted to AddPart, and lists are walked item by
 * item. AddPart builds a shape or goes back to AddParts for inner parts, then appends its result
 * at every placement. Model::Build starts this, adds the shadows, applies the matrix, drops hidden
 * faces and splits the others by alpha.
 */
#include "engine/models/Model.h"

#include "engine/models/Palette.h"
#include "engine/models/Placement.h"
#include "engine/models/Shapes.h"
#include "engine/render/Lighting.h"
#include "engine/templates/Document.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace lapfield {
namespace {

/// Several times what a whole frame may show.
constexpr std::uint64_t MAX_FACES = 200'000;

/// What a part inherits from the parts around it.
struct Context {
    // Refers to a scope on the stack of the calling function, so a context must not outlive that
    // call.
    const PaletteScope& palette;
    Paint paint;
    std::vector<const Data*> inUse{}; ///< The entries that references led through to get here.
};

void AddParts(const Data& source, const Context& context, Geometry& out);

/// The copies of a part take the entries of a list in turn.
std::span<const Data> ChoicesOf(const Data* data) {
    if (!data)
        return {};
    return data->kind == Data::Kind::List ? std::span(data->items) : std::span(data, 1);
}

std::vector<Vec3> PointsOf(const Geometry& geometry) {
    std::vector<Vec3> points;
    for (const Geometry::Face& face : geometry.faces) {
        for (const MeshVertex& corner : face.corners) {
            // See-through corners throw no shadow.
            if (corner.color.a >= 1.0f)
                points.push_back(corner.position);
        }
    }
    return points;
}

void AddPart(const Data& part, const Context& outer, Geometry& out) {
    Fields fields(part);
    PaletteScope palette(&outer.palette);
    if (const Data* entries = fields.Take("palette"))
        palette.Set(*entries);
    // The paint is a copy: colour and glow pass on to inner parts but not to the parts beside this
    // one.
    Context context{palette, outer.paint, outer.inUse};
    bool casts = false;
    fields.Read("glow", context.paint.glow);
    fields.Read("cast", casts);
    const std::span<const Data> colors = ChoicesOf(fields.Take("color"));
    const std::span<const Data> models = ChoicesOf(fields.Take("use"));
    const Data* parts = fields.Take("parts");

    // Copy i takes colour i % colours and model i % models. Two colours and three models pair up
    // differently for six copies before they repeat, so six variants are enough.
    std::vector<Geometry> variants(
        std::lcm(std::max<std::size_t>(colors.size(), 1), std::max<std::size_t>(models.size(), 1)));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (!colors.empty())
            palette.ReadColor(colors[i % colors.size()], context.paint.color);
        if (parts || !models.empty())
            AddParts(parts ? *parts : models[i % models.size()], context, variants[i]);
        else if (!BuildShape(fields, palette, context.paint, variants[i]))
            part.Report("a part needs a shape, \"parts\" or \"use\"");
        // The points are noted before the part is placed. Append carries them along, so each copy
        // throws a shadow of its own.
        if (casts)
            variants[i].casters.push_back(PointsOf(variants[i]));
    }
    const std::vector<Mat4> places = ReadPlacements(fields);
    // The product is taken in 64 bits and checked before anything is appended, so a refused part
    // leaves `out` as it was. With `out` empty, 1000 faces in 200 places just pass and 201 places
    // do not.
    if (out.faces.size() + std::uint64_t{variants.front().faces.size()} * places.size() > MAX_FACES) {
        part.Report("this part makes the model too large");
        return;
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        out.Append(variants[i % variants.size()], places[i]);
}

/// Inner parts and palettes are left for later: they may give the names another meaning.
void AddSubstituted(const Data& part, const Context& context, Geometry& out) {
    const auto isOpen = [](const Data& field) {
        return field.key != "parts" && field.key != "palette" && PaletteScope::NeedsSubstitution(field);
    };
    if (std::ranges::none_of(part.items, isOpen)) {
        AddPart(part, context, out);
        return;
    }
    // Names are replaced in a copy, because the template's data is shared by everything that uses
    // it.
    Data substituted = part;
    for (Data& field : substituted.items) {
        if (isOpen(field))
            context.palette.Substitute(field);
    }
    AddPart(substituted, context, out);
}

void AddReferenced(Data reference, const Context& context, Geometry& out) {
    context.palette.Substitute(reference);
    const Data* file = Document::FileOf(reference);
    const Data* entry = file ? Document::EntryOf(reference) : nullptr;
    // A reference to a whole file stands for the `parts` in it.
    if (entry && entry == file)
        entry = file->Find("parts");
    if (!entry) {
        reference.Report("\"" + reference.text + "\" is no model");
        return;
    }
    // Only the entries on the way to this one are listed, so a model may be used twice side by
    // side but not inside itself.
    if (std::ranges::count(context.inUse, entry) > 0) {
        reference.Report("this model uses itself");
        return;
    }
    PaletteScope palette(&context.palette);
    // The file's palette is offered, not set, so that names set by the model's user win.
    palette.Offer(*file);
    Context inner{palette, context.paint, context.inUse};
    inner.inUse.push_back(entry);
    AddParts(*entry, inner, out);
}

void AddParts(const Data& source, const Context& context, Geometry& out) {
    if (source.kind == Data::Kind::Scalar) {
        AddReferenced(source, context, out);
    } else if (source.kind == Data::Kind::Map) {
        AddSubstituted(source, context, out);
    } else {
        for (const Data& part : source.items)
            AddParts(part, context, out);
    }
}

/// A soft patch under the outermost of the points, as the default sun throws them on the ground.
void CastShadow(const std::vector<Vec3>& points, Geometry& out) {
    constexpr int DIRECTIONS = 8;
    constexpr float BLUR = 0.45f;
    const Vec3 sun = Light().direction;
    std::vector<Vec2> thrown;
    for (const Vec3 point : points) {
        // Follows the light's direction until y is 0. With a direction of (1, -2, 0), a point at
        // height 4 lands 2 further along x. Points below the ground stay where they are.
        const Vec3 onGround = point - sun * (std::max(point.y, 0.0f) / sun.y);
        thrown.emplace_back(onGround.x, onGround.z);
    }
    Outline inner;
    Outline outer;
    // With no points both outlines stay empty, and the patch adds no faces.
    for (int i = 0; i < DIRECTIONS && !thrown.empty(); ++i) {
        const float angle = std::atan2(sun.x, sun.z) + glm::two_pi<float>() * static_cast<float>(i) / DIRECTIONS;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // The furthest point may be the same for several directions. AddTriangle drops the empty
        // triangles that come of it.
        inner.push_back(std::ranges::max(thrown, {}, [direction](Vec2 point) { return glm::dot(point, direction); }));
        outer.push_back(inner.back() + direction * BLUR);
    }
    out.AddSoftPatch(inner, outer, {UP * SHADOW_HEIGHT, SHADOW_COLOR});
}

bool IsHidden(const Geometry::Face& face, std::span<const Vec3> viewpoints) {
    const auto& [a, b, c] = face.corners;
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    // Comparing with the length saves normalizing. The limit of 0.99 lets a base lean about 8
    // degrees before it is kept.
    if (face.isBase && normal.y < -0.99f * glm::length(normal))
        return true;
    // A viewpoint sees a face when it lies in front of the face's plane. Other faces in between
    // are not considered.
    const auto sees = [normal, point = a.position](Vec3 viewpoint) {
        return glm::dot(normal, viewpoint - point) > 0.0f;
    };
    return !viewpoints.empty() && std::ranges::none_of(viewpoints, sees);
}

} // namespace

Model Model::Build(const Data& source, const PaletteScope& palette, const Mat4& matrix,
                   std::span<const Vec3> viewpoints) {
    Geometry authored;
    AddParts(source, {palette, {}}, authored);
    // Shadows are thrown before the matrix is applied, so the ground is y = 0 in the space the
    // model was written in.
    for (const std::vector<Vec3>& caster : std::exchange(authored.casters, {}))
        CastShadow(caster, authored);
    Geometry placed;
    placed.Append(authored, matrix);

    Model model;
    for (const Geometry::Face& face : placed.faces) {
        const auto& [a, b, c] = face.corners;
        // One corner with an alpha below 1 is enough to make the whole face see-through.
        if (!IsHidden(face, viewpoints))
            (std::min({a.color.a, b.color.a, c.color.a}) < 1.0f ? model.seeThrough : model.solid).AddTriangle(a, b, c);
    }
    // Models are kept for the whole run.
    model.solid.Trim();
    model.seeThrough.Trim();
    return model;
}

} // namespace lapfield
