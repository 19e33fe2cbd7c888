/*
 * Turns a part's placement fields into one matrix for each copy. The repeats produce lists of
 * matrices, which ReadPlacements multiplies together before it adds the part's position,
 * variation, turn, scale and mirrors. The order of the result matters: variation goes by a copy's
 * index, and so does the choice of colours and models in AddPart. Chance comes from Noise alone,
 * so the same data gives the same places.
 */
#include "engine/models/Placement.h"

#include "engine/models/Geometry.h"
#include "engine/models/Track.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>

namespace lapfield {
namespace {

using Places = std::vector<Mat4>;

constexpr float MAX_COPIES = 1000.0f;
constexpr std::size_t MAX_COMBINED_COPIES = 10'000;

enum class Mirror { None, X, Z, XZ };

Mat4 Place(Vec3 position, float turn = 0.0f, float scale = 1.0f) {
    return ComposeMatrix(position, FromEuler(UP * turn), Vec3(scale));
}

int CountOf(float number) {
    // The number is clamped while it is still a float, because converting one beyond the range of
    // int is undefined. Fractions are cut off: 2.9 gives 2.
    return static_cast<int>(glm::clamp(number, 0.0f, MAX_COPIES));
}

/// The numbers of a list, of which the last may be left out and then take their defaults.
template <std::size_t Count>
std::array<float, Count> Numbers(const Data& data, std::size_t needed, std::array<float, Count> numbers) {
    // A list of the wrong length is reported and leaves all the defaults in place.
    if (data.kind != Data::Kind::List || data.items.size() < needed || data.items.size() > Count) {
        data.Report("expected a list of " + std::to_string(needed) + " to " + std::to_string(Count) + " numbers");
        return numbers;
    }
    for (std::size_t i = 0; i < data.items.size(); ++i)
        Parse(data.items[i], numbers[i]);
    return numbers;
}

Places Each(const Data& data) {
    Places places;
    for (const Data& item : data.items) {
        const auto [x, z, turn, scale] = Numbers<4>(item, 2, {0.0f, 0.0f, 0.0f, 1.0f});
        places.push_back(Place({x, 0.0f, z}, turn, scale));
    }
    return places;
}

Places Row(const Data& data) {
    const auto [count, x, y, z] = Numbers<4>(data, 2, {});
    const Vec3 step{x, y, z};
    // The row is centred in x and z but climbs from 0 in y. Three copies with a step of (2, 1, 0)
    // stand at x = -2, 0, 2 and y = 0, 1, 2.
    const Vec3 first = Vec3(x, 0.0f, z) * (1.0f - count) * 0.5f;
    Places places;
    for (int i = 0; i < CountOf(count); ++i)
        places.push_back(Place(first + step * static_cast<float>(i)));
    return places;
}

Places Grid(const Data& data) {
    const auto [columns, rows, x, z] = Numbers<4>(data, 4, {});
    Places places;
    // The second condition keeps the body from dividing by zero columns. The limit on copies
    // applies to the whole grid.
    for (int i = 0; i < CountOf(columns * rows) && CountOf(columns) > 0; ++i) {
        // In a grid of 3 columns and 2 rows, copy 4 is in column 1 of row 1, which gives the cell
        // (0, 0.5) from the centre.
        const Vec2 cell = Vec2(i % CountOf(columns), i / CountOf(columns)) - (Vec2(columns, rows) - 1.0f) * 0.5f;
        places.push_back(Place({cell.x * x, 0.0f, cell.y * z}));
    }
    return places;
}

Places Ring(const Data& data) {
    const auto [count, radius, arc] = Numbers<3>(data, 2, {0.0f, 0.0f, 360.0f});
    // A single copy counts as a whole ring, since an arc divides by count - 1.
    const bool isWhole = arc >= 360.0f || count < 2.0f;
    Places places;
    for (int i = 0; i < CountOf(count); ++i) {
        const auto index = static_cast<float>(i);
        // A whole ring of 4 turns by 0, 90, 180 and 270, leaving out 360, which would meet the
        // first. An arc of 90 with 3 copies includes both ends: -45, 0 and 45.
        const float turn = isWhole ? 360.0f * index / count : arc * (index / (count - 1.0f) - 0.5f);
        // The copy is moved forward first and then swung about the centre, so it faces outwards.
        places.push_back(Place(Vec3(0.0f), turn) * Place(FORWARD * radius));
    }
    return places;
}

std::optional<Track> ReadPath(Fields& fields) {
    if (const Data* path = fields.Take("path"))
        return Track::Read(*path, fields);
    fields.Source().Report("\"path\" is missing");
    return std::nullopt;
}

Places Along(const Data& data) {
    Fields fields(data);
    const std::optional<Track> track = ReadPath(fields);
    float every = 10.0f;
    float offset = 0.0f;
    bool both = false;
    Vec2 marker(0.0f);
    fields.Read("every", every);
    fields.Read("offset", offset);
    fields.Read("both", both);
    const bool atMarkers = fields.Read("marker", marker);
    if (!track)
        return {};

    std::vector<Track::Stop> stops = track->Marked(marker);
    if (!atMarkers) {
        stops.clear();
        const float length = track->To() - track->From();
        // The distance is adjusted to fit a whole number of gaps, with a copy at both ends. A
        // length of 47 with one every 10 makes 5 gaps of 9.4 and 6 copies. A very short track has
        // no gaps and gets one copy at its start.
        const int gaps = CountOf(std::round(length / std::max(every, 0.1f)));
        for (int i = 0; i <= gaps; ++i)
            stops.push_back(
                track->At(track->From() + length * static_cast<float>(i) / static_cast<float>(std::max(gaps, 1))));
    }
    Places places;
    for (const Track::Stop& stop : stops) {
        // The tangent is flattened so that copies stay upright on a slope.
        const Mat4 onTrack = ComposeMatrix(stop.position, LookRotation(stop.tangent * Vec3(1, 0, 1)), Vec3(1.0f));
        places.push_back(onTrack * Place(RIGHT * offset));
        // The copy on the other side is a mirror image, not a turned one.
        if (both)
            places.push_back(onTrack * ComposeMatrix(RIGHT * -offset, NO_ROTATION, {-1.0f, 1.0f, 1.0f}));
    }
    return places;
}

Rect AreaOf(const Data& data) {
    const auto [x1, z1, x2, z2] = Numbers<4>(data, 4, {});
    // Any two opposite corners will do, in either order.
    return {glm::min(Vec2(x1, z1), Vec2(x2, z2)), glm::max(Vec2(x1, z1), Vec2(x2, z2))};
}

/// The rectangles, and the strips along splines, that scattered things keep out of.
class KeepOut {
public:
    void Add(const Data& data) {
        // A map is a strip along a path, a list of lists or maps holds several things to avoid,
        // and anything else is read as one rectangle.
        if (data.kind == Data::Kind::Map) {
            AddStrip(data);
        } else if (!data.items.empty() && data.items[0].kind != Data::Kind::Scalar) {
            for (const Data& item : data.items)
                Add(item);
        } else {
            areas_.push_back(AreaOf(data));
        }
    }

    [[nodiscard]] bool Covers(Vec3 point) const {
        return std::ranges::any_of(areas_,
                                   [&](const Rect& area) {
                                       return area.Contains({point.x, point.z});
                                   }) ||
               std::ranges::any_of(strips_,
                                   [&](const auto& strip) { return strip.first.DistanceTo(point) < strip.second; });
    }

private:
    void AddStrip(const Data& data) {
        Fields fields(data);
        float by = 0.0f;
        fields.Read("by", by);
        if (std::optional<Track> track = ReadPath(fields))
            strips_.emplace_back(std::move(*track), by);
    }

    std::vector<Rect> areas_;
    std::vector<std::pair<Track, float>> strips_;
};

Places Scatter(const Data& data) {
    constexpr int TRIES_PER_COPY = 30;
    Fields fields(data);
    float count = 0.0f;
    float apart = 0.0f;
    int seed = 0;
    fields.Read("count", count);
    fields.Read("apart", apart);
    fields.Read("seed", seed);
    const Data* corners = fields.Take("area");
    const Rect area = AreaOf(corners ? *corners : data);
    KeepOut keepOut;
    if (const Data* avoid = fields.Take("avoid"))
        keepOut.Add(*avoid);

    Places places;
    // The tries are limited, so a crowded area ends up with fewer copies instead of looping for
    // ever. Ten copies get 300 tries between them.
    for (int i = 0; i < CountOf(count) * TRIES_PER_COPY && std::ssize(places) < CountOf(count); ++i) {
        // Each try uses two indices of its own. Noise runs from -1 to 1, so half the size reaches
        // from the centre to the edges.
        const Vec2 spot = area.Centre() + area.Size() * 0.5f * Vec2(Noise(seed, 2 * i), Noise(seed, 2 * i + 1));
        const Vec3 point{spot.x, 0.0f, spot.y};
        // The fourth column of a matrix holds its position.
        const auto isNear = [&](const Mat4& place) { return glm::distance(Vec3(place[3]), point) < apart; };
        if (std::ranges::none_of(places, isNear) && !keepOut.Covers(point))
            places.push_back(Place(point));
    }
    return places;
}

/// Innermost first: a row may be set in a ring, and the ring at each of several points.
constexpr std::pair<std::string_view, Places (*)(const Data&)> REPEATS[] = {
    {"row", Row}, {"grid", Grid}, {"ring", Ring}, {"along", Along}, {"each", Each}, {"scatter", Scatter},
};

// The inner matrix acts on the part first. All inner places of the first outer one come first: 2
// outer and 3 inner places give 6, of which the first 3 belong together.
Places Combine(const Places& outer, const Places& inner) {
    Places places;
    for (const Mat4& first : outer) {
        for (const Mat4& second : inner)
            places.push_back(first * second);
    }
    return places;
}

/// A single number turns about y.
Quat ReadTurn(Fields& fields) {
    const Data* turn = fields.Take("turn");
    Vec3 degrees(0.0f);
    if (!turn || !Parse(*turn, degrees))
        return NO_ROTATION;
    return FromEuler(turn->kind == Data::Kind::Scalar ? degrees * UP : degrees);
}

Places ReadMirrors(Fields& fields) {
    Mirror mirror = Mirror::None;
    fields.Read("mirror", mirror);
    const auto flipped = [](Vec3 scale) { return Places{Mat4(1.0f), ComposeMatrix(Vec3(0.0f), NO_ROTATION, scale)}; };
    Places places{Mat4(1.0f)};
    // The unflipped copies stay in front. With both axes the order is original, X, Z, then both.
    if (mirror == Mirror::X || mirror == Mirror::XZ)
        places = Combine(flipped({-1.0f, 1.0f, 1.0f}), places);
    if (mirror == Mirror::Z || mirror == Mirror::XZ)
        places = Combine(flipped({1.0f, 1.0f, -1.0f}), places);
    return places;
}

} // namespace

std::vector<Mat4> ReadPlacements(Fields& fields) {
    Places places{Mat4(1.0f)};
    // The order of this table decides how repeats nest, not the order in which a part lists them.
    for (const auto& [name, repeat] : REPEATS) {
        const Data* data = fields.Take(name);
        if (!data)
            continue;
        const Places outer = repeat(*data);
        // A repeat that goes too far is skipped, and the places made so far remain. 200 places of
        // 60 would be 12,000, above the limit.
        if (outer.size() * places.size() > MAX_COMBINED_COPIES)
            data->Report("this makes too many copies");
        else
            places = Combine(outer, places);
    }
    Vec3 at(0.0f);
    Vec3 scale(1.0f);
    Vec2 vary(0.0f);
    if (const Data* place = fields.Take("at"))
        ParsePlace(*place, at);
    fields.Read("scale", scale);
    fields.Read("vary", vary);
    const Mat4 own = ComposeMatrix(Vec3(0.0f), ReadTurn(fields), scale);
    for (int i = 0; i < std::ssize(places); ++i) {
        // Separate seeds keep turn and size independent. A `vary` of (10, 0.2) turns a copy by up
        // to 10 degrees either way and scales it by 0.8 to 1.2.
        const Mat4 variation = Place(Vec3(0.0f), vary.x * Noise(1, i), 1.0f + vary.y * Noise(2, i));
        // This works from right to left: the part's own scale and turn, the variation about its
        // own origin, its place in the repeats, and last the shift of the whole group.
        places[i] = Place(at) * places[i] * variation * own;
    }
    // Mirroring comes after `at`, so a part at x = 3 gets its twin at -3. The twin shares the
    // variation of its original.
    return Combine(ReadMirrors(fields), places);
}

} // namespace lapfield
