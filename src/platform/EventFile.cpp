/*
 * Each event is turned into one line of JSON and appended to a file that is opened anew for every
 * report. Before a line would take the file past its limit, the file is moved aside and the line
 * starts a new one.
 */
#include "platform/EventFile.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace lapfield {
namespace {

using Json = nlohmann::ordered_json;

const char* NameOf(EventService service) {
    if (service == EventService::Analytics)
        return "analytics";
    return service == EventService::Attribution ? "attribution" : "engine";
}

std::string ToLine(const ReportedEvent& event) {
    Json line{{"to", NameOf(event.to)}, {"event", event.name}};
    if (event.label)
        line["label"] = *event.label;
    if (event.params) {
        Json& params = line["params"] = Json::object();
        for (const auto& [name, value] : *event.params)
            params[name] = value;
    }
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void EventFile::Start(EventService service, const std::string& /*key*/, const std::string& account) {
    Log::Info("Events for {} ({}) go to {}", NameOf(service), account, path_);
}

void EventFile::Report(const ReportedEvent& event) {
    const std::string line = ToLine(event);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // At 999,900 bytes, a line of 200 causes the rename. Where there is no file yet, the size
    // query fails and nothing is renamed.
    if (!error && size + line.size() > MAX_BYTES)
        std::filesystem::rename(path_, path_ + ".1", error);

    std::ofstream file(path_, std::ios::binary | std::ios::app);
    // Flushed so that a failed write shows in the stream's state before it is tested.
    file << line << std::flush;
    if (file)
        unwritable_.Clear(path_);
    else
        unwritable_.Error(path_, "Events cannot be written to {}", path_);
}

} // namespace lapfield
