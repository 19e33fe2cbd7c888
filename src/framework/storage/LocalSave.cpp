#include "framework/storage/LocalSave.h"

#include "engine/Engine.h"
#include "engine/Store.h"

namespace lapfield::LocalSave {

int GetInt(std::string_view key, int defaultValue) {
    return Engine::Get().GetStore().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Engine::Get().GetStore().Set(key, std::int64_t{value});
}

float GetFloat(std::string_view key, float defaultValue) {
    return Engine::Get().GetStore().GetFloat(key, defaultValue);
}

void SetFloat(std::string_view key, float value) {
    Engine::Get().GetStore().Set(key, double{value});
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::Get().GetStore().GetString(key, defaultValue);
}

void SetString(std::string_view key, std::string value) {
    Engine::Get().GetStore().Set(key, std::move(value));
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

} // namespace lapfield::LocalSave
