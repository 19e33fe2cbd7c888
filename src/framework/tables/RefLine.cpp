/*
 * Finds a cell by its column name and converts its text; the number and flag readers all start
 * from GetString, which does the lookup and logs a missing column.
 */
#include "framework/tables/RefLine.h"

#include "engine/core/Log.h"

namespace lapfield {

int RefLine::GetInt(std::string_view key) const {
    return ParseNumber<int>(GetString(key)).value_or(0);
}

float RefLine::GetFloat(std::string_view key) const {
    return ParseNumber<float>(GetString(key)).value_or(0.0f);
}

bool RefLine::GetBool(std::string_view key) const {
    const std::string text = GetString(key);
    const std::optional<bool> flag = ParseBool(text);
    // Empty text passes without a message: it is either an empty cell, which means false, or a
    // missing column that GetString has just logged.
    if (!flag && !text.empty())
        ReportColumn(key, text);
    return flag.value_or(false);
}

std::string RefLine::GetString(std::string_view key) const {
    if (const auto cell = cells_.find(key); cell != cells_.end())
        return cell->second;
    ReportColumn(key, "");
    return "";
}

void RefLine::ReportColumn(std::string_view key, std::string_view text) const {
    Log::Error("表\"{}\"：第{}行第{}列数据填写错误: {}", rowClass_, line_, key, text);
}

void RefLine::ReportEnum(std::string_view key, std::string_view enumName, std::string_view text) {
    Log::Error("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值", key, enumName, text);
}

} // namespace lapfield
