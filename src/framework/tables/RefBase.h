// The base of every row class of the configuration tables: it loads the table and keeps its rows for the whole run.
#pragma once

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"
#include "framework/tables/RefLine.h"

#include <map>
#include <tuple>

namespace lapfield {

/// `Row` lists its columns in `COLUMNS`, a tuple of `Column`s with the key column first. `Key` is int or std::string.
template <class Row, class Key = int>
class RefBase {
public:
    /// In file order.
    [[nodiscard]] static const std::vector<Row>& Rows() { return Table::Instance().rows; }

    /// Null, with an error in the log, when the table has no such row.
    [[nodiscard]] static const Row* GetRef(const Key& key) {
        const Row* row = Find(key);
        if (!row)
            Log::Error("error {} key:{}", Row::LogName(), key);
        return row;
    }

    /// Reads the file named after the row class. Of two rows with one key, the later takes the place of the earlier.
    static void LoadTable() {
        const std::string name = D2TableMgr::TableNameOf(TypeName<Row>());
        int line = D2TableMgr::CONTENT_LINE;
        for (const TableRow& cells : D2TableMgr::LoadTable(name)) {
            if (const std::optional<Key> key = KeyOf(cells))
                ReadColumns(RowFor(*key, line), RefLine(TypeName<Row>(), cells, line));
            else
                Log::Error("No column {}: {}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", KeyName(), name,
                           line);
            ++line;
        }
        Log::Info("LoadTable:<{}> end !!! cnt:{}", name, Rows().size());
    }

    [[nodiscard]] static std::string_view LogName() { return TypeName<Row>(); }

    /// The file and line that a row of this table came from, for an error about what the row names.
    [[nodiscard]] static std::string Where(const Row& row) {
        const Table& table = Table::Instance();
        const auto index = static_cast<std::size_t>(&row - table.rows.data());
        return fmt::format("refdata/{}.tsv line {}", D2TableMgr::TableNameOf(TypeName<Row>()),
                           index < table.lines.size() ? table.lines[index] : 0);
    }

protected:
    template <class KeyLike>
    [[nodiscard]] static const Row* Find(const KeyLike& key) {
        const Table& table = Table::Instance();
        const auto place = table.places.find(key);
        return place == table.places.end() ? nullptr : &table.rows[place->second];
    }

private:
    struct Table : Singleton<Table> {
        std::vector<Row> rows;
        std::vector<int> lines; ///< Of each row, in the file.
        std::map<Key, std::size_t, std::less<>> places;
    };

    static constexpr std::string_view KeyName() { return std::get<0>(Row::COLUMNS).name; }

    /// In the order of the list, so that their errors are logged in that order.
    static void ReadColumns(Row& row, const RefLine& line) {
        std::apply([&](const auto&... column) { (line.Read(column.name, row.*column.member), ...); }, Row::COLUMNS);
    }

    static std::optional<Key> KeyOf(const TableRow& cells) {
        const auto cell = cells.find(KeyName());
        if constexpr (std::is_same_v<Key, int>)
            return cell == cells.end() ? 0 : ParseNumber<int>(cell->second).value_or(0);
        else
            return cell == cells.end() ? std::nullopt : std::optional(cell->second);
    }

    static Row& RowFor(const Key& key, int line) {
        Table& table = Table::Instance();
        const auto [place, isNew] = table.places.try_emplace(key, table.rows.size());
        if (isNew)
            table.lines.push_back(line);
        else
            table.lines[place->second] = line;
        return isNew ? table.rows.emplace_back() : table.rows[place->second];
    }
};

} // namespace lapfield
