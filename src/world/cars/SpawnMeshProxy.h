// Marks a car's look as one whose mesh the arrival animation can borrow.
#pragma once

#include "engine/scene/Component.h"

namespace lapfield {

class MeshRenderer;

class SpawnMeshProxy : public Component {
public:
    /// That of the first child. Null, with an error, when there is none.
    [[nodiscard]] MeshRenderer* CurMeshFilter() const { return meshFilter_; }

protected:
    void OnCreated() override;

private:
    MeshRenderer* meshFilter_ = nullptr;
};

} // namespace lapfield
