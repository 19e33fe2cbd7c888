// Typed reading of one table row. A missing column is logged; like an empty cell, it gives the type's zero.
#pragma once

#include "engine/core/Names.h"
#include "framework/tables/D2TableMgr.h"

#include <type_traits>

namespace lapfield {

/// A column of a table by its name, and the member of the row class that holds its cells.
template <class Row, class Value>
struct Column {
    constexpr Column(std::string_view columnName, Value Row::*rowMember) : name(columnName), member(rowMember) {}

    std::string_view name;
    Value Row::*member;
};

class RefLine {
public:
    RefLine(std::string_view rowClass, const TableRow& cells, int line)
        : rowClass_(rowClass), cells_(cells), line_(line) {}

    /// A cell that is no number gives 0 without a message.
    [[nodiscard]] int GetInt(std::string_view key) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    [[nodiscard]] bool GetBool(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key) const;

    /// A member by its name, in any case, or by its number.
    template <class Enum>
    [[nodiscard]] Enum GetEnum(std::string_view key) const {
        const std::string text = GetString(key);
        if (const std::optional<Enum> named = ParseEnum<Enum>(text))
            return *named;
        if (const auto numbered = static_cast<Enum>(ParseNumber<int>(text).value_or(-1)); !EnumName(numbered).empty())
            return numbered;
        if (!text.empty() || !cells_.contains(key))
            ReportEnum(key, TypeName<Enum>(), text);
        return Enum{};
    }

    /// The column's cell as the member's type, with that type's reader.
    template <class Value>
    void Read(std::string_view key, Value& value) const {
        if constexpr (std::is_same_v<Value, int>)
            value = GetInt(key);
        else if constexpr (std::is_same_v<Value, float>)
            value = GetFloat(key);
        else if constexpr (std::is_same_v<Value, bool>)
            value = GetBool(key);
        else if constexpr (std::is_same_v<Value, std::string>)
            value = GetString(key);
        else {
            static_assert(std::is_enum_v<Value>);
            value = GetEnum<Value>(key);
        }
    }

private:
    void ReportColumn(std::string_view key, std::string_view text) const;
    static void ReportEnum(std::string_view key, std::string_view enumName, std::string_view text);

    std::string_view rowClass_;
    const TableRow& cells_;
    int line_;
};

} // namespace lapfield
