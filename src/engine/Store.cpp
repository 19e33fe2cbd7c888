/*
 * Loads the whole save file once and from then on serves reads from memory. Set changes the entry
 * and lists it in changed_, at most once between commits. Commit turns that list into one set of
 * changes for the save file, so several writes to a key send just the last value. After
 * WipeAndSeal, Set does nothing, which keeps later commits empty.
 */
#include "engine/Store.h"

#include "engine/core/Log.h"

#include <cmath>
#include <limits>
#include <utility>

namespace lapfield {
namespace {

template <class T>
T Unusable(std::string_view key, std::string_view wanted, T fallback) {
    Log::Error("The stored value of \"{}\" is not {}; using its default", key, wanted);
    return fallback;
}

} // namespace

Store::Store(SaveFile& file) : file_(file) {
    for (auto& [key, value] : file.Load())
        entries_.emplace(key, Entry{std::move(value)});
}

int Store::GetInt(std::string_view key, int fallback) const {
    const StoredValue* value = Find(key);
    if (!value)
        return fallback;
    const auto* whole = std::get_if<std::int64_t>(value);
    // A whole number outside the range of int is refused, not cut: a stored 3000000000 gives the
    // fallback where int has 32 bits.
    return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : Unusable(key, "an integer", fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const StoredValue* value = Find(key);
    if (!value)
        return fallback;
    // Whole numbers are accepted too, so a value saved as 2 reads as 2.0.
    if (const auto* whole = std::get_if<std::int64_t>(value))
        return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(value);
    // NaN and infinity fail this comparison as well and give the fallback.
    const bool fits = real && std::abs(*real) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(*real) : Unusable(key, "a number", fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const StoredValue* value = Find(key);
    if (!value)
        return std::string(fallback);
    const auto* text = std::get_if<std::string>(value);
    return text ? *text : Unusable(key, "a text", std::string(fallback));
}

const StoredValue* Store::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.value;
}

void Store::Set(std::string_view key, StoredValue value) {
    if (sealed_)
        return;
    auto found = entries_.find(key);
    // A new key skips the comparison with the old value, so it is saved even if its value equals a
    // blank entry's.
    if (found == entries_.end())
        found = entries_.emplace(key, Entry()).first;
    else if (found->second.value == value)
        return;
    found->second.value = std::move(value);
    // The list holds pointers into entries_, so the map must keep its entries in place as it
    // grows. The flag prevents listing an entry twice.
    if (!std::exchange(found->second.changed, true))
        changed_.push_back(&*found);
}

void Store::WipeAndSeal() {
    // Cleared together with entries_, as its pointers would otherwise dangle.
    changed_.clear();
    entries_.clear();
    sealed_ = true;
    file_.Commit({.deleteAllFirst = true, .values = {}});
}

void Store::Commit() {
    if (changed_.empty())
        return;
    SaveChanges changes;
    // The exchange leaves changed_ empty, and the flags are reset with it, so the next Set of a
    // key lists it again.
    for (auto* entry : std::exchange(changed_, {})) {
        changes.values.emplace(entry->first, entry->second.value);
        entry->second.changed = false;
    }
    file_.Commit(std::move(changes));
}

void Store::Flush() {
    Commit();
    file_.Flush();
}

} // namespace lapfield
