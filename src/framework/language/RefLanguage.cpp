/*
 * Finds texts by their English key in the current language, which a singleton holds. FormatWith
 * builds on GetValue and fills in the arguments.
 */
#include "framework/language/RefLanguage.h"

#include "framework/core/Send.h"

#include <fmt/format.h>

namespace lapfield {
namespace {

// Singletons::TearDown drops this too, so the language is then English again.
struct CurrentLanguage : Singleton<CurrentLanguage> {
    SystemLanguage value = SystemLanguage::English;
};

const std::string& TextOf(const RefLanguage& row, SystemLanguage language) {
    if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified)
        return row.CN;
    return language == SystemLanguage::Korean ? row.KR : row.Key;
}

std::string WithLineBreaks(std::string text) {
    // Turns a backslash followed by an "n" into one real line break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, 1, '\n');
    return text;
}

} // namespace

SystemLanguage RefLanguage::CurLang() {
    return CurrentLanguage::Instance().value;
}

void RefLanguage::SetCurLang(SystemLanguage language) {
    // Set before the message goes out, because its listeners translate again with CurLang.
    CurrentLanguage::Instance().value = language;
    Send::SendMsg<SendType::LangChange>();
}

std::string RefLanguage::GetValue(std::string_view key) {
    if (key.empty())
        return "";
    const RefLanguage* row = Find(key);
    if (!row) {
        Log::Info("error RefLanguage key:{}", key);
        return std::string(key);
    }
    const std::string& text = TextOf(*row, CurLang());
    return WithLineBreaks(text.empty() ? row->Key : text);
}

std::string RefLanguage::FormatWith(std::string_view key, fmt::format_args args) {
    // The translation is tried first, then the key itself. If both fail, the key is returned with
    // its placeholders unfilled.
    for (const std::string& text : {GetValue(key), WithLineBreaks(std::string(key))}) {
        try {
            return fmt::vformat(text, args);
        } catch (const fmt::format_error& error) {
            Log::Error("Cannot fill in the text \"{}\": {}", text, error.what());
        }
    }
    return std::string(key);
}

} // namespace lapfield
