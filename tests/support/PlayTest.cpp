/*
 * Sets up private data and asset folders for a run of the game, then reads results back from its
 * managers, save and event file. Seeding writes straight to the save, and a remote document
 * becomes a local file whose URL goes into `config`, so both belong before the start. The typed
 * readers share one filter, and Events parses one JSON object per line.
 */
#include "support/PlayTest.h"

#include "economy/currency/CurrencyMgr.h"
#include "economy/hud/MainWindow.h"
#include "engine/core/Time.h"
#include "engine/core/Url.h"
#include "framework/windows/WindowMgr.h"
#include "platform/save/SqliteSave.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

namespace lapfield {
namespace {

// Tab-separated rows under a title and a header line. Rows 1 and 2 share level 1; after that the
// level is the index less one, so row 14 has level 13.
constexpr const char* TUTORIAL = "A step for each car\n"
                                 "TeachIndex\tLevel\tTime\tDes\n"
                                 "1\t1\t0.5\tTeach_Car\n"
                                 "2\t1\t0\tTeach_Upgrade\n"
                                 "3\t2\t1\tTeach_Bottom\n"
                                 "4\t3\t10\tTeach_FlyBonus\n"
                                 "5\t4\t2\tTeach_Facilities\n"
                                 "6\t5\t5\tTeach_Skin\n"
                                 "7\t6\t5\tTeach_Bonus\n"
                                 "8\t7\t2\tTeach_Refit\n"
                                 "9\t8\t2\tTeach_World\n"
                                 "10\t9\t2\tTeach_Boost\n"
                                 "11\t10\t2\tTeach_Spin\n"
                                 "12\t11\t2\tTeach_Order\n"
                                 "13\t12\t2\tTeach_Manager\n"
                                 "14\t13\t2\tTeach_Ultra\n";

// Nothing is converted: an integer asked for as a double gives nothing, just like a missing key.
template <class T>
std::optional<T> As(const std::optional<StoredValue>& value) {
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? std::optional(*typed) : std::nullopt;
}

// Throws on a malformed line, an unknown service, or a missing "to" or "event". The ordered JSON
// type keeps the parameters as they were written.
ReportedEvent ParseEvent(std::string_view line) {
    const auto json = nlohmann::ordered_json::parse(line);
    ReportedEvent event{ParseEnum<EventService>(json.at("to").get<std::string>()).value(), json.at("event")};
    if (json.contains("label"))
        event.label = json["label"];
    if (json.contains("params")) {
        // Comes before the loop so that an empty "params" object gives an empty list, not an
        // absent one.
        event.params.emplace();
        for (const auto& param : json["params"].items())
            event.params->emplace_back(param.key(), param.value());
    }
    return event;
}

} // namespace

PlayTest::PlayTest() {
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed TZ here, for the whole process.
    tzset();
    config.dataDir = data.Path();
    config.assetOverrides = assets.Path();
    assets.Write("refdata/teach.tsv", TUTORIAL);
}

PlayTest::~PlayTest() {
    // Runs before the members are destroyed, so the game stops while its folders still exist.
    Quit();
}

void PlayTest::Seed(StoredValues values) {
    SqliteSave(data.Path()).Commit({.values = std::move(values)});
}

void PlayTest::SeedNumber(const std::string& key, double mantissa, int units) {
    // A mantissa of 1.5 with 2 units is stored as the text "1.5" and the integer 2, which is
    // 1,500,000.
    Seed({{"NUMBER_KEY" + key, fmt::format("{}", mantissa)}, {"UNITS_KEY" + key, units}});
}

void PlayTest::SetRemoteValues(std::string_view members) {
    // Doubled braces are literal ones: `"a": 1` becomes {"DefaultValues": {"a": 1}}.
    SetRemoteDocument(fmt::format(R"({{"DefaultValues": {{{}}}}})", members));
}

void PlayTest::SetRemoteDocument(std::string_view document) {
    data.Write("remote.json", document);
    config.remoteConfigUrl = FileUrl(data.Path() + "/remote.json");
}

bool PlayTest::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (int steps = 0; !condition(); ++steps) {
        // Time is counted in steps, not on a clock. A condition that already holds costs no step.
        if (steps >= maxSeconds * Time::STEPS_PER_SECOND)
            return false;
        Step();
    }
    return true;
}

bool PlayTest::IsOpen(std::string_view window) {
    return std::ranges::count(Windows(), window) > 0;
}

void PlayTest::OpenHud() {
    WindowMgr::Instance().OpenWindow<MainWindow>();
}

void PlayTest::CloseHud() {
    WindowMgr::Instance().CloseWindow<MainWindow>();
}

double PlayTest::Gold() {
    return BigNumber(CurrencyMgr::Instance().CurrentGold()).TurnToDoble();
}

double PlayTest::Diamonds() {
    return BigNumber(CurrencyMgr::Instance().SuperGold()).TurnToDoble();
}

void PlayTest::SetGold(const BigNumber& gold) {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // Takes away the whole balance first, so that the result is `gold` and not a sum.
    currency.MinusGold(BigNumber(currency.CurrentGold()), GoldType::Gold);
    currency.AddGold(gold, GoldType::Gold);
}

std::optional<std::int64_t> PlayTest::StoredInt(std::string_view key) {
    return As<std::int64_t>(Stored(key));
}

std::optional<double> PlayTest::StoredFloat(std::string_view key) {
    return As<double>(Stored(key));
}

std::optional<std::string> PlayTest::StoredText(std::string_view key) {
    return As<std::string>(Stored(key));
}

std::vector<ReportedEvent> PlayTest::Events(std::string_view name) const {
    const std::string file = data.Read("events.jsonl");
    std::vector<ReportedEvent> events;
    for (const std::string_view line : Split(file, '\n')) {
        // The newline that ends the file leaves an empty piece, which would not parse.
        if (!line.empty())
            events.push_back(ParseEvent(line));
    }
    std::erase_if(events, [name](const ReportedEvent& event) { return !name.empty() && event.name != name; });
    return events;
}

} // namespace lapfield
