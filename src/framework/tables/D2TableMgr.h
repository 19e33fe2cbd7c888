// Cuts the tab-separated text of a configuration table into rows of named cells.
#pragma once

#include "engine/core/Strings.h"

namespace lapfield {

/// Column name to trimmed cell text.
using TableRow = StringMap<std::string>;

namespace D2TableMgr {

/// Lines are counted from 1, without the empty ones.
inline constexpr int FIELD_LINE = 2;
inline constexpr int CONTENT_LINE = 3;

/// The rows of "refdata/<tableName>" in file order; none when the file is missing.
[[nodiscard]] std::vector<TableRow> LoadTable(std::string_view tableName);

/// A row that cannot be read, or repeats the first cell of an earlier one, is logged and dropped.
[[nodiscard]] std::vector<TableRow> LoadTableByText(std::string_view tableName, std::string_view tableText);

/// "teach" for "RefTeach".
[[nodiscard]] std::string TableNameOf(std::string_view rowClass);

} // namespace D2TableMgr
} // namespace lapfield
