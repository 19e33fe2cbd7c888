/*
 * Converts parsed YAML values into typed ones and tracks which keys of a map were used. The Parse
 * overloads report bad values and leave the target alone, so a caller sets its default beforehand.
 * Fields passes each lookup through Take, which marks the key, and its destructor reports the keys
 * left unmarked.
 */
#include "engine/templates/Fields.h"

#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace lapfield {
namespace {

// The common ending of the simple parsers: stores the value, or reports what was expected.
template <class T>
bool Accept(const Data& data, const std::optional<T>& value, T& out, std::string_view expected) {
    if (value)
        out = *value;
    else
        data.Report(fmt::format("expected {}", expected));
    return value.has_value();
}

template <class Vector>
bool ParseVector(const Data& data, Vector& out) {
    if (data.kind == Data::Kind::Scalar) {
        float all = 0.0f;
        if (!Parse(data, all))
            return false;
        out = Vector(all);
        return true;
    }
    const auto count = static_cast<int>(data.items.size());
    if (data.kind != Data::Kind::List || count < 2 || count > Vector::length()) {
        data.Report(fmt::format("expected a list of {} numbers", Vector::length()));
        return false;
    }
    // Works on a copy, so a bad number halfway leaves out untouched. Starting from the old value
    // lets a short list keep the rest: [4, 5] read into (1, 1, 1) gives (4, 5, 1).
    Vector value = out;
    for (int i = 0; i < count; ++i) {
        if (!Parse(data.items[i], value[i]))
            return false;
    }
    out = value;
    return true;
}

} // namespace

bool Parse(const Data& data, bool& out) {
    return Accept(data, ParseBool(data.text), out, "true or false");
}

bool Parse(const Data& data, int& out) {
    return Accept(data, ParseNumber<int>(data.text), out, "a whole number");
}

bool Parse(const Data& data, float& out) {
    return Accept(data, ParseNumber<float>(data.text), out, "a number");
}

bool Parse(const Data& data, std::string& out) {
    // The kind is tested because an empty text is valid, and a list or map has an empty text too.
    return Accept(data, data.kind == Data::Kind::Scalar ? std::optional(data.text) : std::nullopt, out, "a text");
}

bool Parse(const Data& data, Vec2& out) {
    return ParseVector(data, out);
}

bool Parse(const Data& data, Vec3& out) {
    return ParseVector(data, out);
}

bool Parse(const Data& data, Color& out) {
    return Accept(data, Color::FromHex(data.text), out, "a colour as RRGGBB or RRGGBBAA");
}

// A Null value counts as an empty map, as when a key has nothing after it. With any other kind
// each lookup finds nothing, so the defaults stay.
Fields::Fields(const Data& map, Object* owner) : map_(map), owner_(owner) {
    if (map.kind == Data::Kind::Map)
        taken_.resize(map.items.size());
    else if (map.kind != Data::Kind::Null)
        map.Report("expected a map");
}

// A key counts as taken even when its value was malformed, so one mistake is not reported twice.
Fields::~Fields() {
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        if (!taken_[i])
            map_.items[i].Report(fmt::format("unknown key \"{}\"", map_.items[i].key));
    }
}

bool Fields::Read(std::string_view key, Object*& out) {
    const Data* path = Take(key);
    Object* object = path ? Resolve(*path) : nullptr;
    if (object)
        out = object;
    return object != nullptr;
}

bool Fields::Read(std::string_view key, std::vector<Object*>& out) {
    const Data* paths = Take(key);
    if (!paths)
        return false;
    if (paths->kind != Data::Kind::List) {
        paths->Report("expected a list of paths");
        return false;
    }
    // Paths that lead nowhere are reported and left out, so the result can be shorter than the
    // list and positions may shift.
    out.clear();
    for (const Data& path : paths->items) {
        if (Object* object = Resolve(path))
            out.push_back(object);
    }
    return true;
}

const Data* Fields::Take(std::string_view key) {
    const Data* value = map_.Find(key);
    // Find returns a pointer into map_.items, so its distance from the start is the index of the
    // key's mark.
    if (value)
        taken_[value - map_.items.data()] = true;
    return value;
}

// Without an owner no path can be resolved, and each one is reported.
Object* Fields::Resolve(const Data& path) const {
    Object* object = owner_ && path.kind == Data::Kind::Scalar ? owner_->Find(path.text) : nullptr;
    if (!object)
        path.Report(fmt::format("there is no object \"{}\"", path.text));
    return object;
}

} // namespace lapfield
