/*
 * Reads curves from data and evaluates them as chains of cubic Bézier segments. Parse collects the
 * anchors, and MakeKnots turns them into knots with a position and a tangent, two of them where a
 * corner is rounded. A segment is worked out from two neighbouring knots when asked for, and
 * segments that meet at a knot share its tangent, so the curve has no kink there.
 */
#include "engine/models/Spline.h"

#include "engine/templates/Document.h"
#include "engine/templates/Fields.h"

#include <cmath>

namespace lapfield {
namespace {

constexpr float TINY = 1e-4f;

struct Anchor {
    Vec3 position{0.0f};
    float radius = 0.0f; ///< Above 0, the anchor is a corner that an arc cuts off.
    std::optional<Vec2> marker;
    // For the knot where the arc ends; an anchor without an arc has a single knot, which takes
    // `marker`.
    std::optional<Vec2> exitMarker;
};

Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > TINY ? vector / length : Vec3(0.0f);
}

// Rounding can push the dot product just past 1, where acos gives NaN.
float AngleBetween(Vec3 unitA, Vec3 unitB) {
    return std::acos(glm::clamp(glm::dot(unitA, unitB), -1.0f, 1.0f));
}

/// A single number is a kind without a parameter.
std::optional<Vec2> ReadMarker(Fields& fields, std::string_view key) {
    const Data* data = fields.Take(key);
    Vec2 marker(0.0f);
    if (!data || !(data->kind == Data::Kind::Scalar ? Parse(*data, marker.x) : Parse(*data, marker)))
        return std::nullopt;
    return marker;
}

/// Nested lists are spliced in, so that curves can share a run of anchors through a YAML alias.
void ReadAnchors(const Data& data, float radius, std::vector<Anchor>& anchors) {
    // The first item tells a group from a place: [1, 2] is one anchor, [[1, 2], [3, 4]] is two. A
    // group hands its radius down, and an anchor's own "round" replaces it.
    if (data.kind == Data::Kind::List && !data.items.empty() && data.items[0].kind != Data::Kind::Scalar) {
        for (const Data& item : data.items)
            ReadAnchors(item, radius, anchors);
        return;
    }
    Anchor& anchor = anchors.emplace_back();
    anchor.radius = radius;
    if (data.kind != Data::Kind::Map) {
        ParsePlace(data, anchor.position);
        return;
    }
    Fields fields(data);
    if (const Data* at = fields.Take("at"))
        ParsePlace(*at, anchor.position);
    else
        data.Report("an anchor needs \"at\"");
    fields.Read("round", anchor.radius);
    anchor.marker = ReadMarker(fields, "marker");
    anchor.exitMarker = ReadMarker(fields, "exit");
}

/// The lines that lead to an anchor and away from it.
struct Corner {
    Vec3 in;
    Vec3 out;
    float cut; ///< How far from the anchor its arc would like to begin and end.
};

Corner CornerAt(const std::vector<Anchor>& anchors, std::size_t i, bool closed) {
    const std::size_t count = anchors.size();
    const Vec3 here = anchors[i].position;
    Vec3 in = UnitOrZero(here - anchors[(i + count - 1) % count].position);
    Vec3 out = UnitOrZero(anchors[(i + 1) % count].position - here);
    // An open end has one line, used for both directions. Its bend is then 0, so it is never
    // rounded.
    if (!closed && i == 0)
        in = out;
    if (!closed && i == count - 1)
        out = in;
    constexpr float STRAIGHT = 0.01f; // Radians.
    const float bend = AngleBetween(in, out);
    // An arc touches both lines at radius * tan(bend / 2) from the corner: 2 for a radius of 2 at
    // a right angle. Where the line turns straight back, the tangent is huge and can come out
    // negative, hence abs; MakeKnots limits it to the room.
    return {in, out, bend < STRAIGHT ? 0.0f : anchors[i].radius * std::abs(std::tan(bend * 0.5f))};
}

std::vector<Spline::Knot> MakeKnots(const std::vector<Anchor>& anchors, bool closed) {
    const std::size_t count = anchors.size();
    // All cuts must be known before the first knot, since the room for an arc depends on its
    // neighbours.
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < count; ++i)
        corners.push_back(CornerAt(anchors, i, closed));

    std::vector<Spline::Knot> knots;
    for (std::size_t i = 0; i < count; ++i) {
        const Anchor& anchor = anchors[i];
        const Corner& corner = corners[i];
        const auto index = static_cast<int>(i);
        if (corner.cut <= 0.0f) {
            knots.push_back({anchor.position, UnitOrZero(corner.in + corner.out), anchor.marker, index});
            continue;
        }
        // Arcs that do not both fit between two anchors share the room.
        float cut = corner.cut;
        for (const std::size_t other : {(i + count - 1) % count, (i + 1) % count}) {
            const float room = glm::distance(anchor.position, anchors[other].position);
            // Anchors 4 apart that want 3 and 5 get 1.5 and 2.5. A neighbour without an arc leaves
            // all the room.
            cut = std::min(cut, room * corner.cut / (corner.cut + corners[other].cut));
        }
        knots.push_back({anchor.position - corner.in * cut, corner.in, anchor.marker, index});
        knots.push_back({anchor.position + corner.out * cut, corner.out, anchor.exitMarker, index});
    }
    return knots;
}

} // namespace

Vec3 SplineSegment::PointAt(float t) const {
    const float s = 1.0f - t;
    return s * s * s * start + 3.0f * s * s * t * startHandle + 3.0f * s * t * t * endHandle + t * t * t * end;
}

// The factor 3 of the derivative is left out, as the result is brought to length 1 anyway.
Vec3 SplineSegment::TangentAt(float t) const {
    const float s = 1.0f - t;
    return UnitOrZero(s * s * (startHandle - start) + 2.0f * s * t * (endHandle - startHandle) +
                      t * t * (end - endHandle));
}

// The true length lies between the chord and the control polygon, so their mean is a cheap guess.
float SplineSegment::EstimateLength() const {
    const float hull =
        glm::distance(start, startHandle) + glm::distance(startHandle, endHandle) + glm::distance(endHandle, end);
    return (glm::distance(start, end) + hull) * 0.5f;
}

// A closed curve also runs from the last knot to the first: 4 knots make 4 segments, or 3 when
// open.
int Spline::SegmentCount() const {
    return static_cast<int>(knots.size()) - (closed || knots.empty() ? 0 : 1);
}

SplineSegment Spline::Segment(int index) const {
    const Knot& from = knots[index];
    const Knot& to = knots[(index + 1) % knots.size()];
    const float cosine = std::cos(AngleBetween(from.tangent, to.tangent) * 0.25f);
    // On a circular arc this equals the usual 4/3 * radius * tan(turn / 4): a quarter of a unit
    // circle gives 1.414 / (3 * 0.854) = 0.552. Without a turn it is a third of the distance.
    const float handle = glm::distance(from.position, to.position) / (3.0f * cosine * cosine);
    return {from.position, from.position + from.tangent * handle, to.position - to.tangent * handle, to.position};
}

// `out` is written last, so a failure leaves it as it was. A bare list gives an open curve without
// a shared radius.
bool Parse(const Data& data, Spline& out) {
    const Data* source = data.kind == Data::Kind::Scalar ? Document::EntryOf(data) : &data;
    if (!source)
        return false;
    float radius = 0.0f;
    bool closed = false;
    const Data* list = source;
    if (source->kind == Data::Kind::Map) {
        Fields fields(*source);
        fields.Read("round", radius);
        fields.Read("closed", closed);
        list = fields.Take("anchors");
    }
    std::vector<Anchor> anchors;
    if (list)
        ReadAnchors(*list, radius, anchors);
    if (anchors.size() < 2) {
        source->Report("a curve needs two anchors or more");
        return false;
    }
    out = {MakeKnots(anchors, closed), closed};
    return true;
}

bool ParsePlace(const Data& data, Vec3& out) {
    if (data.kind != Data::Kind::List) {
        data.Report("expected [x, z] or [x, y, z]");
        return false;
    }
    Vec3 place(0.0f);
    if (!Parse(data, place))
        return false;
    // Two numbers land in x and y, so the second moves to z: [3, 5] becomes (3, 0, 5).
    out = data.items.size() == 2 ? Vec3(place.x, 0.0f, place.y) : place;
    return true;
}

} // namespace lapfield
