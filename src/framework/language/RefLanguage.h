// The language table and the current language. The English text is the key of every text that a player sees.
#pragma once

#include "engine/device/System.h"
#include "framework/tables/RefBase.h"

namespace lapfield {

struct RefLanguage : RefBase<RefLanguage, std::string> {
    [[nodiscard]] static SystemLanguage CurLang();

    /// Sends LangChange.
    static void SetCurLang(SystemLanguage language);

    /// The text in the current language; the key itself where there is no translation.
    [[nodiscard]] static std::string GetValue(std::string_view key);

    /// Translates, then fills in "{0}", "{1}" and so on. A translation with faulty braces is logged and gives way to
    /// the English text.
    template <class... Args>
    [[nodiscard]] static std::string Format(std::string_view key, const Args&... args) {
        return FormatWith(key, fmt::make_format_args(args...));
    }

    std::string Key;
    std::string CN;
    std::string KR;

    static constexpr std::tuple COLUMNS{
        Column{"Key", &RefLanguage::Key},
        Column{"CN", &RefLanguage::CN},
        Column{"KR", &RefLanguage::KR},
    };

private:
    [[nodiscard]] static std::string FormatWith(std::string_view key, fmt::format_args args);
};

} // namespace lapfield
