/*
 * Turns YAML text into a tree of Data values, using yaml-cpp only as a source of events. Builder
 * keeps a stack of the lists and maps that are still open; a finished value goes into the
 * innermost one, or becomes the result when none is open. Each value carries its line and a shared
 * file name, so that Report can point at the source long after parsing.
 */
#include "engine/templates/Data.h"

#include "engine/core/Log.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace lapfield {
namespace {

/// Builds the tree straight from the parser's events, which is much faster than going through the library's nodes.
class Builder : public YAML::EventHandler {
public:
    // The result gets its file name at once, because a text without any document raises no event
    // and leaves it as a Null value.
    explicit Builder(std::string_view fileName) : file_(std::make_shared<const std::string>(fileName)) {
        result_.file = file_;
    }

    Data TakeResult() { return std::move(result_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Data::Kind::Null, mark), anchor); }

    // An alias becomes a full copy of the anchored value, and passing no anchor keeps it from
    // being recorded again.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchored_[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data scalar = Make(Data::Kind::Scalar, mark);
        scalar.text = text;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The anchor waits here until the list is closed, since only then is there a complete
        // value to record.
        open_.push_back({Make(Data::Kind::List, mark), anchor, std::nullopt});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({Make(Data::Kind::Map, mark), anchor, std::nullopt});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    // A list or map whose end has not been reached. pendingKey is used by maps only, between a key
    // and its value.
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        std::optional<Data> pendingKey;
    };

    Data Make(Data::Kind kind, const YAML::Mark& mark) const {
        Data data;
        data.kind = kind;
        data.file = file_;
        // The parser counts lines from 0, while reports count from 1.
        data.line = mark.line + 1;
        return data;
    }

    // The value must leave the stack before Add runs, or Add would take it for its own parent.
    void Close() {
        Open closed = std::move(open_.back());
        open_.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    void Add(Data data, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor)
            anchored_[anchor] = data;
        if (open_.empty())
            result_ = std::move(data);
        else if (open_.back().data.kind == Data::Kind::Map)
            AddToMap(open_.back(), std::move(data));
        else
            open_.back().data.items.push_back(std::move(data));
    }

    // Keys and values of a map arrive in turn through the same call. For "size: 3" the first call
    // stores "size" as the pending key, and the second gives the value "3" that key and appends
    // it.
    static void AddToMap(Open& map, Data data) {
        if (!map.pendingKey) {
            map.pendingKey = std::move(data);
            return;
        }
        data.key = std::move(map.pendingKey->text);
        // Reports about a member point at its key, even if the value starts further down.
        data.line = map.pendingKey->line;
        map.pendingKey.reset();
        // The first of two equal keys wins; the later one is reported and dropped.
        if (map.data.Find(data.key))
            data.Report(fmt::format("\"{}\" is given twice", data.key));
        else
            map.data.items.push_back(std::move(data));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Data> anchored_;
    Data result_;
};

} // namespace

std::optional<Data> Data::FromYaml(const std::string& yaml, std::string_view fileName) {
    std::istringstream stream(yaml);
    Builder builder(fileName);
    try {
        // Only the first document of the text is read.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
        return std::nullopt;
    }
    return builder.TakeResult();
}

// The items of a list have empty keys, so the kind is checked as well. The pointer leads into
// items and lasts only until that vector changes.
const Data* Data::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Data::key);
    return kind == Kind::Map && found != items.end() ? &*found : nullptr;
}

void Data::Report(std::string_view problem) const {
    Log::Error("{}:{}: {}", file ? *file : "", line, problem);
}

} // namespace lapfield
