/*
 * Runs a text script against a Driver, one line at a time. Each line splits into a first word and
 * the trimmed rest, and the word is looked up first among the actions, then among the questions.
 * An action only drives the game, while a question also returns a string that goes to the answers.
 * The parsing helpers refuse a bad argument by throwing, and RunLine catches that, so one bad line
 * does not stop the lines after it.
 */
#include "playtest/Script.h"

#include "engine/core/Log.h"
#include "playtest/Driver.h"
#include "playtest/ObjectQuery.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace lapfield {
namespace {

using ObjectQuery::OnOneLine;

/// About three hundred years.
constexpr double MAX_SECONDS = 1e10;

/// Nothing unless the text is exactly that many numbers.
std::optional<std::vector<float>> ParseFloats(const std::string& text, std::size_t count) {
    // "0.5 0.25" with a count of 2 gives two numbers. "0.5" alone and "0.5 panel" both give
    // nothing, which lets Tap take them for paths.
    std::vector<float> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto number = ParseNumber<float>(word);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

double ParseSeconds(const std::string& text) {
    const auto seconds = ParseNumber<double>(text);
    // The cap holds for both signs, and ten billion fits the long long that std::llround makes of
    // it for away and restart.
    if (!seconds || std::abs(*seconds) > MAX_SECONDS)
        throw CommandError("expected a number of seconds");
    return *seconds;
}

const std::string& Required(const std::string& argument) {
    if (argument.empty())
        throw CommandError("expected an argument");
    return argument;
}

// The float 0.1 stored as a double is 0.10000000149011612. It survives the trip through float and
// prints as 0.1. A double with more precision than a float does not, and is printed in full by the
// visit.
std::string Describe(const std::optional<StoredValue>& value) {
    if (!value)
        return "none";
    // The game stores floats; as doubles they would show digits that it never meant.
    if (const auto* real = std::get_if<double>(&*value); real && static_cast<float>(*real) == *real)
        return fmt::to_string(static_cast<float>(*real));
    return OnOneLine(std::visit([](const auto& typed) { return fmt::to_string(typed); }, *value));
}

std::string Describe(const PlayStats& stats) {
    return fmt::format(R"({{"objects":{},"triangles":{},"draw_calls":{},"draw_ms":{:.2f},"step_us":{:.2f}}})",
                       stats.objects, stats.triangles, stats.drawCalls, stats.drawMillis, stats.stepMicros);
}

// Two numbers are taken for a point, anything else for a path. Empty text is not two numbers
// either, so it reaches Required and is refused there.
void Tap(Driver& driver, const std::string& target) {
    if (const auto point = ParseFloats(target, 2))
        driver.Tap((*point)[0], (*point)[1]);
    else
        driver.Tap(Required(target));
}

void Drag(Driver& driver, const std::string& points) {
    const auto numbers = ParseFloats(points, 4);
    if (!numbers)
        throw CommandError("expected X1 Y1 X2 Y2");
    driver.Drag({(*numbers)[0], (*numbers)[1]}, {(*numbers)[2], (*numbers)[3]});
}

using Argument = const std::string&;

// RunLine searches this table first, so a name used here would hide the same name in QUESTIONS.
// The times of away and restart are rounded to whole seconds, 1.5 becoming 2, while wait keeps the
// fraction.
const StringMap<void (*)(Driver&, Argument)> ACTIONS{
    {"wait", [](Driver& driver, Argument seconds) { driver.Wait(ParseSeconds(seconds)); }},
    {"tap", Tap},
    {"drag", Drag},
    {"away", [](Driver& driver, Argument seconds) { driver.Away(std::llround(ParseSeconds(seconds))); }},
    {"restart", [](Driver& driver, Argument seconds) { driver.Restart(std::llround(ParseSeconds(seconds))); }},
    {"open", [](Driver& driver, Argument name) { driver.Open(Required(name)); }},
    {"shot", [](Driver& driver, Argument file) { driver.Shot(Required(file)); }},
};

// Only tree passes on an argument that may be empty, since its path is optional. The entries for
// windows and stats ignore theirs.
const StringMap<std::string (*)(Driver&, Argument)> QUESTIONS{
    {"windows", [](Driver& driver, Argument) { return fmt::format("{}", fmt::join(driver.Windows(), " ")); }},
    {"text", [](Driver& driver, Argument path) { return OnOneLine(driver.Text(Required(path))); }},
    {"tree", [](Driver& driver, Argument path) { return driver.Tree(path); }},
    {"get", [](Driver& driver, Argument key) { return Describe(driver.Stored(Required(key))); }},
    {"stats", [](Driver& driver, Argument) { return Describe(driver.Stats()); }},
};

// The line must be trimmed and not empty. "tap 0.5 0.5" splits into "tap" and "0.5 0.5"; a line
// without a blank is all name and leaves the argument empty.
void RunLine(Driver& driver, std::string_view line, int lineNumber, std::ostream& answers) {
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const std::string argument(Trim(line.substr(name.size())));
    try {
        if (const auto action = ACTIONS.find(name); action != ACTIONS.end())
            action->second(driver, argument);
        else if (const auto question = QUESTIONS.find(name); question != QUESTIONS.end())
            answers << question->second(driver, argument) << std::endl;
        else
            throw CommandError("there is no such command");
    } catch (const std::runtime_error& error) {
        Log::Error("Line {}, \"{}\": {}", lineNumber, line, error.what());
        // A failed question still gets its line, so a reader can match answers to questions by
        // counting. Actions and unknown commands owe no answer. The std::endl flushes, so a
        // program at the other end of a pipe need not wait for later answers.
        if (QUESTIONS.contains(name))
            answers << "error" << std::endl;
    }
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    // Blank lines and remarks count too, so the number in an error is the line's place in the
    // script.
    int lineNumber = 1;
    for (std::string text; std::getline(script, text); ++lineNumber) {
        const std::string_view line = Trim(text);
        if (!line.empty() && !line.starts_with('#'))
            RunLine(driver, line, lineNumber, answers);
    }
}

} // namespace lapfield
