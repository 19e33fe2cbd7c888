/*
 * Loads materials from YAML and resolves their names for other data, through the engine's Assets.
 */
#include "engine/render/Material.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/templates/Fields.h"

namespace lapfield {

std::shared_ptr<Material> Material::Load(Assets& assets, std::string_view path) {
    const std::optional<Data> data = assets.ReadYaml(std::string(path) + ".yaml");
    if (!data)
        return nullptr;
    // `tint` is not read here, so it keeps its default.
    auto material = std::make_shared<Material>();
    Fields fields(*data);
    fields.Read("color", material->color);
    fields.Read("blend", material->blend);
    fields.Read("lit", material->lit);
    fields.Read("sheets", material->sheets);
    fields.Read("order", material->order);
    return material;
}

// An unknown name is reported and gives false, leaving `out` as it was, so a caller's earlier
// material survives.
bool Parse(const Data& data, Material*& out) {
    auto* material = Engine::Get().GetAssets().Get<Material>("Materials/" + data.text);
    if (material)
        out = material;
    else
        data.Report("there is no material \"" + data.text + "\"");
    return material != nullptr;
}

} // namespace lapfield
