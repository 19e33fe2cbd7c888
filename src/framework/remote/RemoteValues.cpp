/*
 * Maps the names in a JSON document to the fields of JsonInfo through one table, and keeps the
 * text of each accepted value in LocalSave. Restore sends that cached text through the same parser
 * as a download. ReadyJson applies "DefaultValues" first and the section of the joined test after
 * it, so the test wins where both name a field. The test's name is stored as well, so later runs
 * return to it without a new draw.
 */
#include "framework/remote/RemoteValues.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/analytics/GameAnalytics.h"
#include "framework/remote/JsonInfo.h"
#include "framework/storage/LocalSave.h"
#include "framework/util/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace lapfield::RemoteValues {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* JOIN_AB_NAME_KEY = "JoinABName";
// Stored in place of a test's path for a player who was not let in, which differs from having
// nothing stored yet.
constexpr const char* LEFT_OUT = "Null";
constexpr const char* TEST_PATH = "ABtests.";
// The key of a test's weight in the draw. It is not a field: DrawTest reads it and CoverAll passes
// it over.
constexpr const char* PANEL_SIZE = "panel_size";

/// What a field holds at the start of a run.
enum class Start { Cached, Default };

// The name serves both the document and the cache key. The variant keeps the member's type, so
// std::visit picks the matching TextOf and ParseInto.
struct Field {
    std::string_view name;
    std::variant<bool JsonInfo::*, float JsonInfo::*> member;
    // Default makes Restore skip the field, which then begins each run with its built-in value. A
    // download still sets and caches it.
    Start start = Start::Cached;
};

// A new remote value needs a row here as well as a member in JsonInfo, since CoverAll logs and
// ignores a name that it does not find.
constexpr Field FIELDS[] = {
    {"interstitials_levelup", &JsonInfo::interstitials_levelup},
    {"interstitials_fly", &JsonInfo::interstitials_fly},
    {"interstitials_achieve", &JsonInfo::interstitials_achieve},
    {"interstitials_time", &JsonInfo::interstitials_time},
    {"more_game_frequency", &JsonInfo::more_game_frequency},
    {"station_money_enabled", &JsonInfo::station_money_enabled},
    {"station_money_frequency", &JsonInfo::station_money_frequency},
    {"station_money_multiplier", &JsonInfo::station_money_multiplier},
    {"world_cost_multiplier", &JsonInfo::world_cost_multiplier, Start::Default},
    {"spin_enabled", &JsonInfo::spin_enabled},
    {"new_refit_enable", &JsonInfo::new_refit_enable},
    {"super_manager_enable", &JsonInfo::super_manager_enable},
    {"super_manager_free_time", &JsonInfo::super_manager_free_time, Start::Default},
    {"super_manager_time", &JsonInfo::super_manager_time},
    {"super_manager_cost", &JsonInfo::super_manager_cost},
    {"ultra_enable", &JsonInfo::ultra_enable},
    {"ultra_free_time", &JsonInfo::ultra_free_time, Start::Default},
    {"ultra_time", &JsonInfo::ultra_time},
    {"ultra_cost", &JsonInfo::ultra_cost},
    {"sign_enable", &JsonInfo::sign_enable},
    {"saboteur_enable", &JsonInfo::saboteur_enable},
    {"saboteur_frequency", &JsonInfo::saboteur_frequency},
    {"saboteur_level", &JsonInfo::saboteur_level},
    {"saboteur_movetime", &JsonInfo::saboteur_movetime},
    {"saboteur_countdown", &JsonInfo::saboteur_countdown},
    {"saboteur_slowspeed", &JsonInfo::saboteur_slowspeed},
    {"saboteur_slowtime", &JsonInfo::saboteur_slowtime},
    {"super_upgrade_enable", &JsonInfo::super_upgrade_enable, Start::Default},
    {"free_fly_enbale", &JsonInfo::free_fly_enbale},
    {"free_fly_probability", &JsonInfo::free_fly_probability},
    {"free_fly_min_frequency", &JsonInfo::free_fly_min_frequency},
    {"free_fly_max_frequency", &JsonInfo::free_fly_max_frequency},
    {"free_fly_multiplier", &JsonInfo::free_fly_multiplier},
    {"order_enable", &JsonInfo::order_enable},
    {"order_cost_multiplier", &JsonInfo::order_cost_multiplier},
    {"order_reward_multiplier", &JsonInfo::order_reward_multiplier},
    {"AB_test_users", &JsonInfo::AB_test_users},
};

// Test values are cached under the same keys as the defaults, so the last value applied is what a
// restart reads back, whichever section it came from.
std::string CacheKey(std::string_view name) {
    return fmt::format("JSON_SAVE_KEY_DefaultValues.{}", name);
}

std::string TextOf(bool flag) {
    return flag ? "True" : "False";
}

std::string TextOf(float number) {
    return fmt::format("{}", number);
}

// A string loses its quotes, so "5" and 5 give the same text and can set the same number. An array
// or object gives just the name of its type.
std::string TextOf(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return value.is_primitive() ? value.dump() : value.type_name();
}

// On failure value_or writes the old value back, so the flag keeps its state and the result tells
// the caller not to cache the text.
bool ParseInto(bool& flag, std::string_view text) {
    const std::optional<bool> parsed = ParseBool(text);
    flag = parsed.value_or(flag);
    return parsed.has_value();
}

bool ParseInto(float& number, std::string_view text) {
    const std::optional<float> parsed = ParseNumber<float>(text);
    number = parsed.value_or(number);
    return parsed.has_value();
}

/// A text that does not parse leaves both the field and its cache as they are.
void CoverData(JsonInfo& info, const Field& field, const std::string& text) {
    if (std::visit([&](auto member) { return ParseInto(info.*member, text); }, field.member))
        LocalSave::SetString(CacheKey(field.name), text);
}

void CoverAll(JsonInfo& info, const Json& values) {
    if (!values.is_object())
        return;
    for (const auto& [name, value] : values.items()) {
        // The skip covers each name that contains the weight's key, so a weight is not logged as
        // an unknown field.
        if (name.find(PANEL_SIZE) != std::string::npos)
            continue;
        const Field* field = std::ranges::find(FIELDS, name, &Field::name);
        if (field != std::end(FIELDS))
            CoverData(info, *field, TextOf(value));
        else
            Log::Error("FiledInfo is null DefaultValues.{}_{}", Log::Cut(name), Log::Cut(TextOf(value)));
    }
}

/// The name of a test, drawn by weight from those that have one.
std::optional<std::string> DrawTest(const Json& tests) {
    // Each entry pairs a test with the sum of the weights up to its own: weights of 30, 20 and 50
    // give 30, 50 and 100.
    std::vector<std::pair<std::string, int>> runningSums;
    std::int64_t sum = 0;
    for (const auto& [name, test] : tests.items()) {
        // contains is false for a value that is no object, so such a test is passed over before it
        // could be indexed.
        const auto weight = test.contains(PANEL_SIZE) ? ParseNumber<int>(TextOf(test[PANEL_SIZE])) : std::nullopt;
        if (!weight)
            continue;
        // The sum is taken in 64 bits and clamped at each step, so large weights cannot overflow
        // it, and the ceiling leaves room for the + 1 in the draw below.
        sum = std::clamp<std::int64_t>(sum + *weight, 0, std::numeric_limits<int>::max() - 1);
        runningSums.emplace_back(name, static_cast<int>(sum));
    }
    if (runningSums.empty())
        return std::nullopt;
    const int draw = Random::Range(0, runningSums.back().second + 1);
    // Takes the first sum that reaches the draw: with 30, 50 and 100, a draw of 30 gives the first
    // test and 31 the second. The draw must not exceed the last sum, or there would be no entry to
    // read.
    return std::ranges::find_if(runningSums, [draw](const auto& test) { return test.second >= draw; })->first;
}

/// The path of the test that the player has joined, or empty when none can be drawn.
std::string JoinTest(const Json& tests) {
    const std::optional<std::string> name = DrawTest(tests);
    // Nothing is stored in this case, so the next run decides again, beginning with the
    // percentage.
    if (!name)
        return "";
    // Stored with its prefix, the form that CoverTest compares: a test named "A" is kept as
    // "ABtests.A".
    std::string path = TEST_PATH + *name;
    LocalSave::SetString(JOIN_AB_NAME_KEY, path);
    GameAnalytics::Instance().LogToBoth("JoinPanel", {{"Panel", *name}});
    Log::Info("【JoinPanel_{}_Panel】", Log::Cut(path));
    return path;
}

// The store decides the course: LEFT_OUT ends it here, a path goes straight to that test's values,
// and with nothing stored the player first has to pass the percentage and then draws a test.
void CoverTest(JsonInfo& info, const Json& document) {
    std::string joined = LocalSave::GetString(JOIN_AB_NAME_KEY);
    if (joined == LEFT_OUT)
        return;
    // With AB_test_users at 30, a number of 30 goes on and 31 is left out. The + 1 keeps the
    // number above zero, so a percentage of 0 admits nobody.
    if (joined.empty() && info.AB_test_users < static_cast<float>(Random::Range(0, 100) + 1)) {
        LocalSave::SetString(JOIN_AB_NAME_KEY, LEFT_OUT);
        Log::Info("【JsonMgr】can't Join ABT");
        return;
    }
    const auto tests = document.find("ABtests");
    if (tests == document.end() || !tests->is_object()) {
        Log::Warning("JToken is null!");
        return;
    }
    if (joined.empty())
        joined = JoinTest(*tests);
    // A joined test that the document no longer holds matches nothing, and then the defaults alone
    // apply.
    for (const auto& [name, test] : tests->items()) {
        if (TEST_PATH + name == joined)
            CoverAll(info, test);
    }
}

} // namespace

void Restore(JsonInfo& info) {
    for (const Field& field : FIELDS) {
        if (field.start == Start::Default)
            continue;
        const std::string current = std::visit([&info](auto member) { return TextOf(info.*member); }, field.member);
        // Without a cached text the current value stands in, parses to itself and is cached. From
        // then on a changed built-in default no longer reaches this install, except for fields
        // marked Start::Default.
        CoverData(info, field, LocalSave::GetString(CacheKey(field.name), current));
    }
}

bool ReadyJson(const std::string& text, JsonInfo& info) {
    Log::Info("【JsonMgr】Read");
    // The limits are checked before the parser sees the text. With exceptions off a syntax error
    // gives a discarded value, which is no object and leaves by the same exit as the empty Json.
    const Json document = IsWithinJsonLimits(text) ? Json::parse(text, nullptr, /*allow_exceptions=*/false) : Json();
    if (!document.is_object()) {
        Log::Error("JObject is null!");
        return false;
    }
    const auto defaults = document.find("DefaultValues");
    if (defaults == document.end() || !defaults->is_object()) {
        Log::Error("jTokDefaultValue is null!");
        // Still true, since the document itself was readable: JsonMgr may finish without waiting
        // for the time limit, though no value was applied.
        return true;
    }
    // The defaults must go first, because they may set AB_test_users, which CoverTest reads, and
    // because the test's values have to replace them.
    CoverAll(info, *defaults);
    CoverTest(info, document);
    return true;
}

} // namespace lapfield::RemoteValues
