/*
 * Turns the one primitive that a part's fields name into coloured faces. A table picks the builder
 * method, which reads its size from the value under that name and its options from the same
 * fields. Solid bodies are an outline in the xz plane and a stack of tiers that scale and lift it;
 * Solid joins the tiers with quads and closes them with caps. Flat shapes, shadows and ribbons do
 * without tiers. Outlines are kept running in one direction, because the facing of the triangles
 * rests on it.
 */
#include "engine/models/Shapes.h"

#include "engine/models/Palette.h"
#include "engine/models/Track.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

constexpr float PI = glm::pi<float>();
// Also the stride between tiers in Roughened: up to this many points, tiers do not share their own
// part of the noise.
constexpr int MAX_SIDES = 64;
constexpr float MAX_DASHES = 2000.0f;

/// One level of a solid: its outline, scaled about the middle and moved.
struct Tier {
    Vec2 scale{1.0f};
    // y is the height of the tier; x and z move it sideways, as in a wedge.
    Vec3 offset{0.0f};
    // The lowest tier has no band below it, so its colour is not used.
    std::optional<Color> color; ///< Of the band below it.
};

// Parses over a copy of the default and returns it whether or not Parse succeeds, so a builder
// goes on after a bad value.
template <class T>
T ValueOf(const Data& data, T value) {
    Parse(data, value);
    return value;
}

// Needs at least one point; ReadOutline never returns fewer than three.
Rect BoundsOf(const Outline& outline) {
    Rect bounds{outline.front(), outline.front()};
    for (const Vec2 point : outline)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

// The middle is that of the bounding box, so many points crowded on one side do not pull it over.
Outline Scaled(Outline outline, Vec2 scale) {
    const Vec2 centre = BoundsOf(outline).Centre();
    for (Vec2& point : outline)
        point = centre + (point - centre) * scale;
    return outline;
}

/// With a flat side towards -z.
Outline Ellipse(Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first and last points level in z: with 4 sides and radii of 1
        // they are (-0.71, -0.71) and (0.71, -0.71).
        const float angle = PI + PI * static_cast<float>(2 * i + 1) / static_cast<float>(sides);
        outline.push_back(radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

/// Each corner is an arc of `steps` straight pieces; without steps it is sharp.
Outline Rectangle(Vec2 size, float radius, int steps) {
    // Beyond half the shorter side, neighbouring arcs would overlap: a 2 by 6 rectangle with a
    // radius of 3 gets 1.
    radius = steps > 0 ? std::min({radius, size.x * 0.5f, size.y * 0.5f}) : 0.0f;
    Outline outline;
    float quarter = 0.0f;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        // Both ends of the arc count, so a corner gives steps + 1 points, even where the radius is
        // 0. Shadow relies on that.
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                PI * 0.5f * (quarter + static_cast<float>(step) / static_cast<float>(std::max(steps, 1)));
            outline.push_back(corner * (size * 0.5f - radius) + radius * Vec2(std::sin(angle), std::cos(angle)));
        }
        quarter += 1.0f;
    }
    return outline;
}

// Holds references to the fields, the palette and the output, so it must not outlive them. Panel
// and Beam make further builders on the same fields with a geometry of their own, so that a piece
// can be turned before it joins out_.
class ShapeBuilder {
public:
    ShapeBuilder(Fields& fields, const PaletteScope& palette, Paint paint, Geometry& out)
        : fields_(fields), palette_(palette), paint_(paint), out_(out) {}

    void Box(const Data& data) { Block(data, Vec2(1.0f), 0.0f); }
    // By default the top has no depth and moves back by half of it: [2, 1, 4] ends in an edge at z
    // = -2, over an upright back and a slope towards +z.
    void Wedge(const Data& data) { Block(data, {1.0f, 0.0f}, -0.5f); }
    // The top has no width, which leaves a ridge along z.
    void Roof(const Data& data) { Block(data, {0.0f, 1.0f}, 0.0f); }
    void Cylinder(const Data& data) { Column(data, 1.0f); }
    void Cone(const Data& data) { Column(data, 0.0f); }
    void Sphere(const Data& data) { Ball(data, -0.5f); }
    void Dome(const Data& data) { Ball(data, 0.0f); }
    // The outline has a radius of 1, so the scale of a tier is its radius.
    void Lathe(const Data& data) { Solid(Round(Vec2(1.0f)), ReadTiers(data)); }
    void Disc(const Data& data) { Flat(Round(ValueOf(data, Vec2(1.0f)), 12)); }
    void FlatRect(const Data& data) { Flat(Cornered(ValueOf(data, Vec2(1.0f)))); }
    void Polygon(const Data& data) { Flat(ReadOutline(data)); }

    // The points need not surround the origin, so the tiers scale about the middle of the outline;
    // otherwise a taper would also pull it sideways.
    void Extrude(const Data& data) {
        const Outline outline = ReadOutline(data);
        Solid(outline, Rise(outline, Field("height", 1.0f), Vec2(1.0f), Vec2(0.0f)), BoundsOf(outline).Centre());
    }

    void Panel(const Data& data) {
        Geometry lying;
        ShapeBuilder(fields_, palette_, paint_, lying).FlatRect(data);
        out_.Append(lying, glm::mat4_cast(FromEuler({90.0f, 0.0f, 0.0f})));
    }

    /// A side view as (z, y) points, given a width along x.
    void Profile(const Data& data) {
        const Outline outline = ReadOutline(data);
        const Rect bounds = BoundsOf(outline);
        const float half = Field("width", 1.0f) * 0.5f;
        const float bevel = Field("bevel", 0.0f);
        const float taper = Field("taper", 1.0f);
        // Solid stacks upwards, so the width is built as a height first, from -half to half. A
        // width of 2 with a bevel of 0.25 gives tiers at -1, -0.75, 0.75 and 1.
        std::vector<Tier> tiers{{Vec2(1.0f), UP * (bevel - half), {}}, {Vec2(1.0f), UP * (half - bevel), {}}};
        if (bevel > 0.0f) {
            tiers.insert(tiers.begin(), {Inset(outline, bevel), UP * -half, {}});
            tiers.push_back({Inset(outline, bevel), UP * half, {}});
        }
        Solid(outline, tiers, bounds.Centre());
        // Goes through all of out_, not just what Solid added, so out_ must be empty when a
        // profile begins. The former bottom cap is now a side, so no face stays marked as a base.
        for (Geometry::Face& face : out_.faces) {
            face.isBase = false;
            for (MeshVertex& corner : face.corners) {
                const Vec3 lying = corner.position;
                const float height = (lying.z - bounds.min.y) / std::max(bounds.Size().y, 0.001f);
                // Swapping the axes in a cycle is a rotation, so the triangles keep their facing.
                // The taper narrows x with height: with a width of 2 and a taper of 0.5, x reaches
                // 1 at the foot and 0.5 at the top.
                corner.position = {lying.y * glm::mix(1.0f, taper, height), lying.z, lying.x};
            }
        }
    }

    void Beam(const Data& data) {
        // A four-sided Round has its corners at 0.71 of the radii along each axis, and this factor
        // makes up for it: a width of 0.3 gives corners 0.15 to either side.
        const Outline section = Round(Field("width", Vec2(0.3f)) * glm::one_over_root_two<float>(), 4);
        // ParsePlace writes nothing when it fails, so a bad point stays at the origin.
        std::vector<Vec3> points(data.items.size(), Vec3(0.0f));
        for (std::size_t i = 0; i < points.size(); ++i)
            ParsePlace(data.items[i], points[i]);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec3 step = points[i] - points[i - 1];
            Geometry piece;
            ShapeBuilder(fields_, palette_, paint_, piece)
                .Solid(section, {{}, {Vec2(1.0f), UP * glm::length(step), {}}});
            // The piece rises from the origin along UP; the quarter turn lays it along z, and
            // LookRotation then turns it along the step. Pieces end square, with no mitre at the
            // joints.
            out_.Append(piece,
                        ComposeMatrix(points[i - 1], LookRotation(step) * FromEuler({90.0f, 0.0f, 0.0f}), Vec3(1.0f)));
        }
    }

    void Shadow(const Data& data) {
        constexpr float SMALL = 2.5f; // Up to this radius, a blob is a plain fan.
        constexpr float BLUR = 0.8f;
        const Vec2 size = ValueOf(data, Vec2(1.0f));
        // The paint may be inherited from an outer part, so it counts only when these fields name
        // a colour themselves.
        MeshVertex look{UP * SHADOW_HEIGHT, fields_.Source().Find("color") ? paint_.color : SHADOW_COLOR};
        if (data.kind != Data::Kind::Scalar) {
            // The fade straddles the edge: for [4, 2] the inner outline is 3.2 by 1.2 and the
            // outer 4.8 by 2.8. One step gives both 8 points, although the inner corners are
            // sharp.
            out_.AddSoftPatch(Rectangle(glm::max(size - BLUR, 0.0f), 0.0f, 1), Rectangle(size + BLUR, BLUR, 1), look);
            return;
        }
        const bool isSmall = size.x <= SMALL;
        const Outline rim = Round(size, isSmall ? 6 : 8);
        // A fan has no solid middle and would look paler; the default alpha of 0.32 becomes 0.58
        // here.
        look.color.a = std::min(1.0f, look.color.a * (isSmall ? 1.8f : 1.0f));
        out_.AddSoftPatch(Scaled(rim, Vec2(isSmall ? 0.0f : 0.65f)), rim, look);
    }

    void Ribbon(const Data& data) {
        const std::optional<Track> track = Track::Read(data, fields_);
        const Vec2 size{Field("width", 1.0f), Field("height", 0.0f)};
        const Vec2 dash = Field("dash", Vec2(0.0f));
        const std::optional<Color> stripes = ColorField("stripes");
        const float offset = Field("offset", 0.0f);
        const bool both = Field("both", false);
        if (!track)
            return;
        // Dashes are stretched a little, so that the ribbon begins and ends with a whole one.
        const float length = track->To() - track->From();
        const float period = dash.x > 0.1f && dash.y >= 0.0f ? dash.x + dash.y : 0.0f;
        // n dashes have n - 1 gaps, hence the extra gap in the length: 10 with dashes of [2, 1]
        // gives 11 / 3, rounded to 4.
        const float count = period > 0.0f ? std::clamp(std::round((length + dash.y) / period), 1.0f, MAX_DASHES) : 1.0f;
        // Makes the last dash end with the track: 10 / (4 - 1/3) is 2.73, a dash is 1.82 long, and
        // the fourth runs from 8.18 to 10.
        const float pitch = period > 0.0f ? length / (count - dash.y / period) : length;
        const float drawn = period > 0.0f ? pitch * dash.x / period : length;
        for (int side = 0; side < (both ? 2 : 1); ++side) {
            const float across = side == 0 ? offset : -offset;
            for (float i = 0.0f; i < count; i += 1.0f) {
                const float start = track->From() + i * pitch;
                Strip(track->Between(start, start + drawn), across, size, paint_.color);
                if (stripes && i + 1.0f < count)
                    Strip(track->Between(start + drawn, start + pitch), across, size, *stripes);
            }
        }
    }

private:
    // The type of the default decides how the field is read, so it must be written as the type
    // wanted.
    template <class T>
    T Field(std::string_view key, T value) {
        fields_.Read(key, value);
        return value;
    }

    std::optional<Color> ColorField(std::string_view key) {
        const Data* data = fields_.Take(key);
        Color color;
        return data && palette_.ReadColor(*data, color) ? std::optional(color) : std::nullopt;
    }

    // A "sides" field overrides the default; below 3 there would be no area.
    Outline Round(Vec2 radii, int sides = 8) { return Ellipse(radii, std::clamp(Field("sides", sides), 3, MAX_SIDES)); }

    // A round wins over a bevel. Rise reads the same "bevel" for the upper edge, so a bevelled box
    // is cut along both.
    Outline Cornered(Vec2 size) {
        if (const float radius = Field("round", 0.0f); radius > 0.0f)
            return Rectangle(size, radius, radius < 1.0f ? 2 : 3);
        const float bevel = Field("bevel", 0.0f);
        return Rectangle(size, bevel, bevel > 0.0f ? 1 : 0);
    }

    /// A list of points as they are, or a closed spline given as a map or by reference.
    Outline ReadOutline(const Data& data) {
        Outline outline;
        if (data.kind == Data::Kind::List) {
            Parse(data, outline);
        } else if (const std::optional<Track> track = Track::Read(data, fields_)) {
            for (const Track::Stop& stop : track->Between(track->From(), track->To()))
                outline.emplace_back(stop.position.x, stop.position.z);
            // Outlines close by themselves, so a repeated first point would add a side of no
            // length.
            if (glm::distance(outline.front(), outline.back()) < 0.1f)
                outline.pop_back();
        }
        if (outline.size() < 3) {
            data.Report("an outline needs three points or more");
            // Callers take the bounds and the first point, so they get a triangle to go on with.
            return Ellipse(Vec2(1.0f), 3);
        }
        // Twice the signed area, positive for the direction of Ellipse and Rectangle: (1, 1), (1,
        // -1), (-1, -1), (-1, 1) gives 8. Points listed the other way are reversed, or the faces
        // would be turned inwards.
        float facing = 0.0f;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 next = outline[(i + 1) % outline.size()];
            facing += outline[i].y * next.x - outline[i].x * next.y;
        }
        if (facing < 0.0f)
            std::ranges::reverse(outline);
        return outline;
    }

    /// Each is [scale, y] or [scale, y, colour].
    std::vector<Tier> ReadTiers(const Data& data) {
        // A bad entry is left out and its neighbours are joined directly. The order stays as
        // written and should go from bottom to top.
        std::vector<Tier> tiers;
        for (const Data& item : data.items) {
            if (item.items.size() < 2 || item.items.size() > 3) {
                item.Report("expected [scale, y] or [scale, y, colour]");
                continue;
            }
            Tier& tier = tiers.emplace_back();
            Parse(item.items[0], tier.scale);
            Parse(item.items[1], tier.offset.y);
            if (Color color; item.items.size() == 3 && palette_.ReadColor(item.items[2], color))
                tier.color = color;
        }
        return tiers;
    }

    // The scale that moves the sides of the bounds inwards by `by`: 0.5 on a width of 4 gives
    // 0.75, which leaves 3.
    static Vec2 Inset(const Outline& outline, float by) {
        return 2.0f * -by / glm::max(BoundsOf(outline).Size(), 0.001f) + 1.0f;
    }

    // The taper and shift of the caller are defaults that fields can replace, while "tiers"
    // replaces the whole stack, height and bevel included.
    std::vector<Tier> Rise(const Outline& outline, float height, Vec2 taper, Vec2 shift) {
        if (const Data* tiers = fields_.Take("tiers"))
            return ReadTiers(*tiers);
        shift = Field("shift", shift);
        Tier top{Field("taper", taper), {shift.x, height, shift.y}, {}};
        const float bevel = Field("bevel", 0.0f);
        if (bevel <= 0.0f || height <= 0.0f)
            return {{}, top};
        // The shoulder lies on the line from base to top, so a tapered side stays straight up to
        // the bevel. At a height of 2, a bevel of 0.5 puts it at 1.5.
        const float share = std::max(0.0f, 1.0f - bevel / height);
        const Tier shoulder{glm::mix(Vec2(1.0f), top.scale, share), top.offset * share, {}};
        // Subtracts the inset instead of multiplying by it, so the bevel keeps its width under a
        // taper. The limit of 0 stops a small top from turning inside out.
        top.scale = glm::max(top.scale + Inset(outline, bevel) - 1.0f, 0.0f);
        return {{}, shoulder, top};
    }

    void Block(const Data& data, Vec2 taper, float lean) {
        const Vec3 size = ValueOf(data, Vec3(1.0f));
        const Outline outline = Cornered({size.x, size.z});
        Solid(outline, Rise(outline, size.y, taper, {0.0f, size.z * lean}));
    }

    void Column(const Data& data, float taper) {
        const Vec2 size = ValueOf(data, Vec2(1.0f));
        const Outline outline = Round(Vec2(size.x));
        Solid(outline, Rise(outline, size.y, Vec2(taper), Vec2(0.0f)));
    }

    /// From a latitude, in half turns, up to the pole.
    void Ball(const Data& data, float lowest) {
        const Vec3 radii = ValueOf(data, Vec3(1.0f));
        const Outline outline = Round({radii.x, radii.z});
        const float range = 0.5f - lowest;
        // Follows the number of sides: with 8, a sphere gets round(4.8) = 5 bands and a dome
        // round(2.4) = 2.
        const int bands = std::max(2, static_cast<int>(std::round(static_cast<float>(outline.size()) * range * 0.6f)));
        std::vector<Tier> tiers;
        for (int i = 0; i <= bands; ++i) {
            const float latitude = PI * (lowest + range * static_cast<float>(i) / static_cast<float>(bands));
            const float scale = std::cos(latitude);
            // At a pole the cosine comes out as a tiny number, even a negative one; setting it to
            // 0 makes the ring a true point.
            tiers.push_back({Vec2(scale < 0.001f ? 0.0f : scale), UP * radii.y * std::sin(latitude), {}});
        }
        Solid(outline, tiers);
    }

    // Moves points towards or away from the origin, so Solid calls it before adding the centre.
    // The larger share of the noise depends on the point alone and lines the bumps up between
    // tiers.
    Outline Roughened(Outline outline, int tier) {
        const float rough = Field("rough", 0.0f);
        const int seed = Field("seed", 0);
        for (int i = 0; rough > 0.0f && i < static_cast<int>(outline.size()); ++i)
            outline[i] *= 1.0f + rough * (0.7f * Noise(seed, i) + 0.3f * Noise(seed, i + MAX_SIDES * (tier + 1)));
        return outline;
    }

    [[nodiscard]] std::vector<MeshVertex> Loop(const Outline& outline, Vec3 offset, Color color) const {
        std::vector<MeshVertex> loop;
        for (const Vec2 point : outline)
            loop.push_back({offset + Vec3(point.x, 0.0f, point.y), color, paint_.glow});
        return loop;
    }

    /// The tiers scale the outline about `centre`.
    void Solid(const Outline& outline, const std::vector<Tier>& tiers, Vec2 centre = Vec2(0.0f)) {
        const std::optional<Color> cap = ColorField("cap");
        const std::optional<Color> stripes = ColorField("stripes");
        const bool isOpen = Field("open", false);
        // A tier between two bands is built twice, as the upper rim of one and the lower rim of
        // the other. Both must give the same points, or the bands would part.
        const auto loopAt = [&](std::size_t tier, Color color) {
            Outline points = outline;
            for (Vec2& point : points)
                point = (point - centre) * tiers[tier].scale;
            return Loop(Roughened(points, static_cast<int>(tier)), tiers[tier].offset + Vec3(centre.x, 0.0f, centre.y),
                        color);
        };
        Color color = paint_.color;
        for (std::size_t tier = 1; tier < tiers.size(); ++tier) {
            // Outlives the loop because the top cap falls back on the colour of the highest band;
            // the bottom cap falls back on the paint.
            color = tiers[tier].color.value_or(paint_.color);
            const std::vector<MeshVertex> lower = loopAt(tier - 1, color);
            const std::vector<MeshVertex> upper = loopAt(tier, color);
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const std::size_t next = (i + 1) % outline.size();
                const bool isStripe = stripes && i % 2 == 1 && !tiers[tier].color;
                Quad({lower[i].position, lower[next].position, upper[next].position, upper[i].position},
                     isStripe ? *stripes : color);
            }
        }
        // One tier has no body to close, and with none the index of the top tier would wrap round.
        if (isOpen || tiers.size() < 2)
            return;
        out_.AddCap(outline, loopAt(0, cap.value_or(paint_.color)), true);
        out_.AddCap(outline, loopAt(tiers.size() - 1, cap.value_or(color)));
    }

    // Roughens once and scales the result, so the inner outline of a soft edge follows the bumps
    // of the outer one.
    void Flat(const Outline& smooth) {
        const Outline outline = Roughened(smooth, 0);
        if (const float soft = Field("soft", 0.0f); soft > 0.0f)
            out_.AddSoftPatch(Scaled(outline, Vec2(1.0f - soft)), outline, {Vec3(0.0f), paint_.color, paint_.glow});
        else
            out_.AddCap(outline, Loop(outline, Vec3(0.0f), paint_.color));
    }

    // The points must go round the quad in order; their direction decides which way it faces.
    void Quad(const std::array<Vec3, 4>& points, Color color) {
        const auto corner = [&](int i) { return MeshVertex{points[i], color, paint_.glow}; };
        out_.AddTriangle(corner(0), corner(1), corner(2));
        out_.AddTriangle(corner(0), corner(2), corner(3));
    }

    /// `size` is the width and the height; without a height the two walls and the ends have no area.
    void Strip(const std::vector<Track::Stop>& stops, float offset, Vec2 size, Color color) {
        std::vector<std::array<Vec3, 4>> sections;
        for (const Track::Stop& stop : stops) {
            const Vec3 left = stop.Beside(offset - size.x * 0.5f);
            const Vec3 right = stop.Beside(offset + size.x * 0.5f);
            // Neighbours in this order make the left wall, the top and the right wall. No
            // underside is built.
            sections.push_back({left, left + UP * size.y, right + UP * size.y, right});
        }
        for (std::size_t i = 1; i < sections.size(); ++i) {
            for (std::size_t side = 0; side < 3; ++side)
                Quad({sections[i - 1][side], sections[i][side], sections[i][side + 1], sections[i - 1][side + 1]},
                     color);
        }
        // Needs at least one stop. The far end is reversed because it faces the opposite way along
        // the track.
        Quad(sections.front(), color);
        std::ranges::reverse(sections.back());
        Quad(sections.back(), color);
    }

    Fields& fields_;
    const PaletteScope& palette_;
    Paint paint_;
    Geometry& out_;
};

// The order matters where the fields hold several of these names: the first in the table is built
// and the rest are not looked up.
constexpr std::pair<std::string_view, void (ShapeBuilder::*)(const Data&)> SHAPES[] = {
    {"box", &ShapeBuilder::Box},           {"wedge", &ShapeBuilder::Wedge},     {"roof", &ShapeBuilder::Roof},
    {"cylinder", &ShapeBuilder::Cylinder}, {"cone", &ShapeBuilder::Cone},       {"sphere", &ShapeBuilder::Sphere},
    {"dome", &ShapeBuilder::Dome},         {"lathe", &ShapeBuilder::Lathe},     {"extrude", &ShapeBuilder::Extrude},
    {"profile", &ShapeBuilder::Profile},   {"beam", &ShapeBuilder::Beam},       {"disc", &ShapeBuilder::Disc},
    {"rect", &ShapeBuilder::FlatRect},     {"polygon", &ShapeBuilder::Polygon}, {"panel", &ShapeBuilder::Panel},
    {"ribbon", &ShapeBuilder::Ribbon},     {"shadow", &ShapeBuilder::Shadow},
};

} // namespace

// True means that a name was found, not that faces were added: a ribbon without a readable track
// still gives true.
bool BuildShape(Fields& fields, const PaletteScope& palette, Paint paint, Geometry& out) {
    for (const auto& [name, build] : SHAPES) {
        if (const Data* size = fields.Take(name)) {
            ShapeBuilder builder(fields, palette, paint, out);
            (builder.*build)(*size);
            return true;
        }
    }
    return false;
}

} // namespace lapfield
