// Typed reading of a YAML map. Whatever is malformed, or is never asked for, is reported by file and line.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/templates/Data.h"

#include <type_traits>

namespace lapfield {

class Object;

// Each Parse reports a value it cannot read and leaves `out` as it was. Add an overload beside any type to make it
// readable.
bool Parse(const Data& data, bool& out);
bool Parse(const Data& data, int& out);
bool Parse(const Data& data, float& out);
bool Parse(const Data& data, std::string& out);
bool Parse(const Data& data, Vec2& out);  ///< [x, y], or one number for both.
bool Parse(const Data& data, Vec3& out);  ///< [x, y, z], [x, y] with z kept, or one number for all.
bool Parse(const Data& data, Color& out); ///< RRGGBB or RRGGBBAA.

template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
bool Parse(const Data& data, Enum& out) {
    const std::optional<Enum> member = ParseEnum<Enum>(data.text);
    if (member)
        out = *member;
    else
        data.Report("\"" + data.text + "\" is no " + std::string(TypeName<Enum>()));
    return member.has_value();
}

template <class T>
bool Parse(const Data& data, std::vector<T>& out) {
    if (data.kind != Data::Kind::List) {
        data.Report("expected a list");
        return false;
    }
    std::vector<T> items(data.items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!Parse(data.items[i], items[i]))
            return false;
    }
    out = std::move(items);
    return true;
}

template <class T>
bool Parse(const Data& data, std::optional<T>& out) {
    T value = out.value_or(T{});
    if (!Parse(data, value))
        return false;
    out = std::move(value);
    return true;
}

class Fields {
public:
    /// Paths to objects are relative to `owner`.
    explicit Fields(const Data& map, Object* owner = nullptr);

    /// Reports the keys that nothing asked for.
    ~Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    /// True when the key is there and was read. Otherwise `out` keeps its value, which is therefore the default.
    template <class T>
    bool Read(std::string_view key, T& out) {
        const Data* value = Take(key);
        return value && Parse(*value, out);
    }

    bool Read(std::string_view key, Object*& out);
    bool Read(std::string_view key, std::vector<Object*>& out);

    /// The raw value, or null. A template's data lives as long as the engine.
    const Data* Take(std::string_view key);

    [[nodiscard]] const Data& Source() const { return map_; }

private:
    [[nodiscard]] Object* Resolve(const Data& path) const;

    const Data& map_;
    Object* owner_;
    std::vector<bool> taken_;
};

} // namespace lapfield
