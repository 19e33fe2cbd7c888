/*
 * Turns the text of a table into maps from column name to cell. LoadTable fetches the text by name
 * and hands it to LoadTableByText, which takes the column names from one line and makes a row of
 * each accepted line below it. Lines and cells are views into that text until NameCells copies
 * them, so the text must outlive the parse, while the rows stand on their own.
 */
#include "framework/tables/D2TableMgr.h"

#include "engine/core/Log.h"
#include "framework/storage/LocalAssetMgr.h"

#include <cctype>
#include <unordered_set>

namespace lapfield::D2TableMgr {
namespace {

using Cells = std::vector<std::string_view>;

// Pairs by position: columns a, b, c with cells 1, 2 give a=1, b=2 and an empty c. Cells beyond
// the last column are dropped.
TableRow NameCells(const Cells& columns, const Cells& cells) {
    TableRow row;
    for (std::size_t i = 0; i < columns.size(); ++i)
        row[std::string(Trim(columns[i]))] = i < cells.size() ? Trim(cells[i]) : "";
    return row;
}

} // namespace

std::vector<TableRow> LoadTable(std::string_view tableName) {
    const std::optional<std::string> text = LocalAssetMgr::Instance().Load_RefData(tableName);
    return text ? LoadTableByText(tableName, *text) : std::vector<TableRow>();
}

std::vector<TableRow> LoadTableByText(std::string_view tableName, std::string_view tableText) {
    std::vector<std::string_view> lines = Split(tableText, '\n');
    // Only lines without a single character go here. A line of blanks keeps its number and is
    // skipped in the loop.
    std::erase(lines, std::string_view());

    std::vector<TableRow> rows;
    Cells columns;
    std::unordered_set<std::string_view> firstCells;
    for (int number = FIELD_LINE; number <= std::ssize(lines); ++number) {
        const std::string_view line = lines[number - 1];
        if (Trim(line).empty())
            continue;
        const Cells cells = Split(line, '\t');
        if (number == FIELD_LINE) {
            columns = cells;
        } else if (columns.empty()) {
            // The field line was blank, so nothing below it can be named. The error follows after
            // the loop.
            break;
        } else if (cells.size() == 1 && columns.size() > 1) {
            Log::Error("这是一个空行,表:{} , 行:{}", tableName, number);
        } else if (!firstCells.insert(cells.front()).second) {
            Log::Error("The table {} repeats the key \"{}\" in line {}", tableName, cells.front(), number);
        } else {
            rows.push_back(NameCells(columns, cells));
        }
    }
    if (columns.empty())
        Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", FIELD_LINE, tableName);
    return rows;
}

std::string TableNameOf(std::string_view rowClass) {
    std::string name(rowClass.substr(std::string_view("Ref").size()));
    // std::tolower is undefined for a negative char, hence the cast to unsigned char.
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

} // namespace lapfield::D2TableMgr
