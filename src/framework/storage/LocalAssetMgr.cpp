/*
 * The loaders build a path for their kind of asset, ask the engine's Assets for it and tell
 * missing_ how it went. A success clears the path there and a failure logs an error under it. The
 * result is passed on as it is, so a failure reaches the caller as null or an empty optional,
 * which it has to check.
 */
#include "framework/storage/LocalAssetMgr.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace lapfield {
namespace {

Assets& GameAssets() {
    return Engine::Get().GetAssets();
}

} // namespace

// Serves pointers and optionals alike, since both test as false when they hold nothing. A text
// that was read but is empty still counts as loaded.
template <class Asset>
Asset LocalAssetMgr::Reported(Asset asset, std::string_view loader, const std::string& path) const {
    if (asset)
        missing_.Clear(path);
    else
        missing_.Error(path, "Failed {} from {}", loader, path);
    return asset;
}

// The extension is added for the read alone: "RefUnits" is read from refdata/RefUnits.tsv but
// reported as refdata/RefUnits.
std::optional<std::string> LocalAssetMgr::Load_RefData(std::string_view name) const {
    const std::string path = fmt::format("refdata/{}", name);
    return Reported(GameAssets().ReadText(path + ".tsv"), "Load_RefData", path);
}

const Template* LocalAssetMgr::Load_UI(std::string_view name) const {
    const std::string path = fmt::format("ui/Win_{}", name);
    return Reported(GameAssets().Get<Template>(path), "UIPrb_Local", path);
}

// The name may hold folders: ObjectPool passes "Particles/light", which gives
// Templates/Particles/light.
const Template* LocalAssetMgr::Load_Template(std::string_view name) const {
    const std::string path = fmt::format("Templates/{}", name);
    return Reported(GameAssets().Get<Template>(path), "Load_Template", path);
}

const Template* LocalAssetMgr::Load_UITemplate(std::string_view name) const {
    const std::string path = fmt::format("ui/Templates/{}", name);
    return Reported(GameAssets().Get<Template>(path), "Load_UITemplate", path);
}

// Follows the same rule as Reported, written out here because its message has a different form.
const Sprite* LocalAssetMgr::Load_UISprite(std::string_view pack, std::string_view name) const {
    const std::string path = fmt::format("Atlas/{}/{}", pack, name);
    const Sprite* sprite = GameAssets().Get<Sprite>(path);
    if (sprite)
        missing_.Clear(path);
    else
        missing_.Error(path, "Load_UISprite: sprite = {}, failed!", path);
    return sprite;
}

Material* LocalAssetMgr::Load_Material(std::string_view name) const {
    const std::string path = fmt::format("Materials/{}", name);
    return Reported(GameAssets().Get<Material>(path), "Load_Material", path);
}

// The string is what Locate gives for the .wav and not the sound's data; SoundMgr hands it to the
// audio device.
std::optional<std::string> LocalAssetMgr::Load_Music(std::string_view name) const {
    const std::string path = fmt::format("Sound/{}", name);
    return Reported(GameAssets().Locate(path + ".wav"), "Load_Music", path);
}

} // namespace lapfield
