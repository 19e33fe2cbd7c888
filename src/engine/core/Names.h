// The names of classes and of enumeration members, taken from the compiler so that no list has to repeat them.
#pragma once

#include "engine/core/Strings.h"

#include <array>
#include <utility>

namespace lapfield {
namespace detail {

/// Cuts "Name" out of a signature that ends in "= scope::Name]". A value without a name ends in "(Type)7]".
constexpr std::string_view ArgumentName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::size_t start = signature.find_last_of(": )");
    return signature[start] == ')' || signature[start + 1] <= '9' ? std::string_view() : signature.substr(start + 1);
}

template <class T>
constexpr auto NameOfType() {
    return ArgumentName(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto NameOfValue() {
    return ArgumentName(__PRETTY_FUNCTION__);
}

template <class Enum, int... Values>
constexpr auto NamesOfValues(std::integer_sequence<int, Values...>) {
    return std::array{NameOfValue<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto MEMBER_NAMES = NamesOfValues<Enum>(std::make_integer_sequence<int, 24>());

} // namespace detail

/// The name of a class or enumeration, without its namespace.
template <class T>
[[nodiscard]] constexpr std::string_view TypeName() {
    return detail::NameOfType<T>();
}

/// Serves scoped enumerations with values from 0 to 23. Empty for a value that is no member.
template <class Enum>
[[nodiscard]] constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::MEMBER_NAMES<Enum>.size() ? detail::MEMBER_NAMES<Enum>[index] : std::string_view();
}

/// The member of that name, in any case.
template <class Enum>
[[nodiscard]] std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = detail::MEMBER_NAMES<Enum>;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!name.empty() && EqualsIgnoringCase(names[i], name))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace lapfield
