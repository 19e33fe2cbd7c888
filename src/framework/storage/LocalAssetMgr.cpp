#include "framework/storage/LocalAssetMgr.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace lapfield {
namespace {

Assets& GameAssets() {
    return Engine::Get().GetAssets();
}

template <class Asset>
Asset Reported(Asset asset, std::string_view loader, std::string_view path) {
    if (!asset)
        Log::Error("Failed {} from {}", loader, path);
    return asset;
}

template <class T>
T* LoadResource(std::string_view loader, const std::string& path) {
    return Reported(GameAssets().Get<T>(path), loader, path);
}

} // namespace

std::optional<std::string> LocalAssetMgr::Load_RefData(std::string_view name) const {
    const std::string path = fmt::format("refdata/{}", name);
    return Reported(GameAssets().ReadText(path + ".tsv"), "Load_RefData", path);
}

const Template* LocalAssetMgr::Load_UI(std::string_view name) const {
    return LoadResource<Template>("UIPrb_Local", fmt::format("ui/Win_{}", name));
}

const Template* LocalAssetMgr::Load_Template(std::string_view name) const {
    return LoadResource<Template>("Load_Template", fmt::format("Templates/{}", name));
}

const Template* LocalAssetMgr::Load_UITemplate(std::string_view name) const {
    return LoadResource<Template>("Load_UITemplate", fmt::format("ui/Templates/{}", name));
}

const Sprite* LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) const {
    const std::string path = fmt::format("Atlas/{}/{}", pack, name);
    const Sprite* sprite = GameAssets().Get<Sprite>(path);
    if (!sprite)
        Log::Error("Load_UISprite: sprite = {}, failed!", path);
    return sprite;
}

Material* LocalAssetMgr::Load_Material(std::string_view name) const {
    return LoadResource<Material>("Load_Material", fmt::format("Materials/{}", name));
}

std::optional<std::string> LocalAssetMgr::Load_Music(std::string_view name) const {
    const std::string path = fmt::format("Sound/{}", name);
    return Reported(GameAssets().Locate(path + ".wav"), "Load_Music", path);
}

} // namespace lapfield
