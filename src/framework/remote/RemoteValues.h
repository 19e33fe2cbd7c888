// Turns the remote document and the cache in the store into the fields of a JsonInfo.
#pragma once

#include <string>

namespace lapfield {

struct JsonInfo;

namespace RemoteValues {

/// Reads back what earlier runs cached.
void Restore(JsonInfo& info);

/// Applies and caches the document's defaults, then the values of the player's A/B test, which is drawn once for each
/// install. False when the text is no JSON object of a sensible size.
[[nodiscard]] bool ReadyJson(const std::string& text, JsonInfo& info);

} // namespace RemoteValues
} // namespace lapfield
