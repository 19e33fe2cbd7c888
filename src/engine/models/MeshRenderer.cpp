/*
 * Draws a mesh that was handed over, or a model built from template data when first needed. Load
 * only notes the source and how to build it. GetMesh finds or builds the model in a map shared
 * through the engine's assets, then keeps pointers to its two meshes.
 */
#include "engine/models/MeshRenderer.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/models/Model.h"
#include "engine/models/Palette.h"
#include "engine/render/Painter.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

namespace lapfield {
namespace {

const Material PLAIN;
const Material SEE_THROUGH{.color = {}, .tint = {}, .blend = Blend::Transparent, .order = -1};

/// Every model built so far, by its place in a template.
struct BuiltModels {
    static std::unique_ptr<BuiltModels> Load(Assets& /*assets*/, std::string_view /*path*/) {
        return std::make_unique<BuiltModels>();
    }

    // Entries of a std::map do not move when others are added, so renderers can keep pointers to
    // the meshes inside.
    std::map<const Data*, Model> bySource;
};

// The parents come first, so the palette nearest to the object is set last and wins.
void SetPalettesDownTo(const Object& object, PaletteScope& scope) {
    if (object.Parent())
        SetPalettesDownTo(*object.Parent(), scope);
    if (const Palette* palette = object.Get<Palette>(); palette && palette->Entries())
        scope.Set(*palette->Entries());
}

} // namespace

void MeshRenderer::Draw(Painter& painter) {
    // GetMesh must run before `seeThrough_` is read, because it also fills that in.
    if (const Mesh* mesh = GetMesh(); mesh && !mesh->Triangles().empty()) {
        const Material& material = material_ ? *material_ : PLAIN;
        if (isBackdrop_)
            painter.FillBackdrop(*mesh, material);
        else
            painter.DrawMesh(*mesh, material);
    }
    // An opaque material is not used here, since it would make the soft shadows solid.
    if (seeThrough_ && !seeThrough_->Triangles().empty())
        painter.DrawMesh(*seeThrough_, material_ && material_->blend != Blend::Opaque ? *material_ : SEE_THROUGH);
}

const Mesh* MeshRenderer::GetMesh() {
    if (!source_)
        return mesh_;
    std::map<const Data*, Model>& built = Engine::Get().GetAssets().Get<BuiltModels>("")->bySource;
    auto found = built.find(source_);
    // The first object to ask builds the model with its own palettes, matrix and viewpoints, and
    // later copies share the result.
    if (found == built.end())
        found = built.emplace(source_, BuildModel()).first;
    // SetMesh clears `source_` and `seeThrough_`, so the source must have been used before this
    // call and the see-through mesh set after it.
    SetMesh(&found->second.solid);
    seeThrough_ = &found->second.seeThrough;
    return mesh_;
}

void MeshRenderer::SetMesh(const Mesh* mesh) {
    source_ = nullptr;
    mesh_ = mesh;
    seeThrough_ = nullptr;
}

int MeshRenderer::TriangleCount() {
    const auto count = [](const Mesh* mesh) { return mesh ? static_cast<int>(mesh->Triangles().size()) : 0; };
    const int solid = count(GetMesh());
    return solid + count(seeThrough_);
}

void MeshRenderer::Load(Fields& fields) {
    source_ = fields.Take("model");
    palette_ = fields.Take("palette");
    fields.Read("material", material_);
    fields.Read("backdrop", isBackdrop_);
    // The inverse cancels the object's own placement. With the object at x = 5, a part written at
    // x = 7 is kept at 2 and appears at 7.
    if (bool inWorld = false; fields.Read("inWorld", inWorld) && inWorld)
        fromModel_ = glm::inverse(Owner().WorldMatrix());
    fields.Read("seenFrom", viewpoints_);
    for (Vec3& viewpoint : viewpoints_)
        viewpoint = Owner().ToLocal(viewpoint);
}

Model MeshRenderer::BuildModel() const {
    PaletteScope scope;
    SetPalettesDownTo(Owner(), scope);
    if (palette_)
        scope.Set(*palette_);
    return Model::Build(*source_, scope, fromModel_, viewpoints_);
}

} // namespace lapfield
