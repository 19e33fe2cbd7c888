/*
 * Registers the shared options on a CLI11 app and ties them to a GameOptions, which is filled in
 * later, when the app is parsed. The folder, the address and the debug flag are bound straight to
 * their fields, while size and language pass through a parser that turns text into a value or
 * throws CLI::ValidationError. In main, CLI11_PARSE catches that error, prints it and ends the
 * program before a Game is built. Since the fields are bound by reference, the GameOptions must
 * live at least until parsing is over.
 */
#include "app/CommandLine.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace lapfield {
namespace {

constexpr int MIN_SIDE = 100;
constexpr int MAX_SIDE = 4096;

// Text that is no number becomes 0, which the lower limit then refuses, so one check covers both
// cases. "800x600" gives 800 and 600 and passes.
glm::ivec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // The count has to be checked as well: "800" has a single part that is both front and back, so
    // it would otherwise pass as 800 by 800, and "800x5x600" would pass as 800 by 600. Both limits
    // are inclusive.
    if (sides.size() == 2 && std::min(size.x, size.y) >= MIN_SIDE && std::max(size.x, size.y) <= MAX_SIDE)
        return size;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", MIN_SIDE, MAX_SIDE));
}

SystemLanguage ParseLanguage(const std::string& code) {
    if (code == "en")
        return SystemLanguage::English;
    if (code == "zh")
        return SystemLanguage::ChineseSimplified;
    if (code == "ko")
        return SystemLanguage::Korean;
    throw CLI::ValidationError("--language", "expected en, zh or ko");
}

} // namespace

void AddGameOptions(CLI::App& commandLine, GameOptions& options) {
    // The callbacks run only when their option is given. Without it the optional stays empty, and
    // main falls back on its own choice, such as PreferredLanguage().
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    const auto setLanguage = [&options](const std::string& code) { options.language = ParseLanguage(code); };

    // LAPFIELD_VERSION has to be a string literal, because it is joined to the text before it at
    // compile time.
    commandLine.set_version_flag("--version", "Lapfield " LAPFIELD_VERSION);
    commandLine.add_option("--data-dir", options.dataDir, "Folder of the save and the event file")->type_name("DIR");
    commandLine
        .add_option("--remote-config", options.remoteConfigUrl, "http, https or file address of the remote values")
        ->type_name("URL");
    commandLine.add_option_function<std::string>("--size", setSize, "Size of the screen in pixels")->type_name("WxH");
    commandLine.add_option_function<std::string>("--language", setLanguage, "In place of the system's language")
        ->type_name("en|zh|ko");
    commandLine.add_flag("--debug", options.debug, "Turn on the debugging aids");
}

} // namespace lapfield
