// Loads the game's assets by name, each kind from its own folder. What is missing is logged and gives nothing.
#pragma once

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"

#include <optional>
#include <string>

namespace lapfield {

struct Material;
struct Sprite;
struct Template;

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    /// The text of a configuration table.
    [[nodiscard]] std::optional<std::string> Load_RefData(std::string_view name) const;

    /// The template of the window of that class.
    [[nodiscard]] const Template* Load_UI(std::string_view name) const;

    /// The name is a group and an object, as in "Particles/coin".
    [[nodiscard]] const Template* Load_Template(std::string_view name) const;
    [[nodiscard]] const Template* Load_UITemplate(std::string_view name) const;

    [[nodiscard]] const Sprite* Load_UISprite(std::string_view pack, std::string_view name) const;

    /// Shared by everything that uses it.
    [[nodiscard]] Material* Load_Material(std::string_view name) const;

    /// The clip's file, for the audio device.
    [[nodiscard]] std::optional<std::string> Load_Music(std::string_view name) const;

private:
    template <class Asset>
    Asset Reported(Asset asset, std::string_view loader, const std::string& path) const;

    /// By path. What is asked for on every frame, such as a pooled trail, is logged once while it stays missing.
    mutable Log::Latch missing_;
};

} // namespace lapfield
