// Draws a model on its object. The model is built when it is first needed, once for all copies of a template.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace lapfield {

class Mesh;
struct Data;
struct Material;
struct Model;

class MeshRenderer : public Drawable {
public:
    void Draw(Painter& painter) override;

    /// Null without a model. The meshes of models live as long as the engine.
    [[nodiscard]] const Mesh* GetMesh();

    /// Draws this mesh, which must outlive its use here, instead of the model.
    void SetMesh(const Mesh* mesh);

    /// Null stands for the plain opaque material.
    [[nodiscard]] Material* GetMaterial() const { return material_; }
    void SetMaterial(Material* material) { material_ = material; }

    /// Of the mesh and of the model's see-through parts together.
    [[nodiscard]] int TriangleCount();

protected:
    void Load(Fields& fields) override;

private:
    [[nodiscard]] Model BuildModel() const;

    const Data* source_ = nullptr; ///< Null once the model is built.
    const Data* palette_ = nullptr;
    Mat4 fromModel_{1.0f};
    std::vector<Vec3> viewpoints_; ///< In the object's space.
    const Mesh* mesh_ = nullptr;
    const Mesh* seeThrough_ = nullptr;
    Material* material_ = nullptr;
    bool isBackdrop_ = false; ///< See Painter::FillBackdrop.
};

} // namespace lapfield
