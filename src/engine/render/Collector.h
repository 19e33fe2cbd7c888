// The Painter behind a draw list: it lights, projects and culls what is drawn, and then sorts it into batches.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Painter.h"

namespace lapfield {

/// A camera as one frame sees it.
struct Viewpoint {
    Mat4 projection{1.0f};
    Quat rotation = NO_ROTATION;

    /// With w = 1, the camera's position; with w = 0, the direction towards an orthographic camera.
    Vec4 eye{0.0f, 0.0f, -1.0f, 0.0f};
    Light light;
};

class Drawable;

class Collector : public Painter {
public:
    /// The list is filled by Finish.
    Collector(DrawList& list, Atlas& atlas, Vec2 screenSize);

    /// All must last until Finish.
    void MoveTo(const DrawContext& context, const Viewpoint& viewpoint, Drawable& drawable);
    /// Draws the drawable moved to, or gives what it drew in the last frame if nothing that drawing came from changed.
    void Draw();
    void Finish();

    /// The lit colour of the last backdrop drawn, if any: the scene is cleared to it.
    [[nodiscard]] std::optional<Color> Backdrop() const { return backdrop_; }

    [[nodiscard]] const Mat4& Matrix() const override { return context_->matrix; }
    [[nodiscard]] float Alpha() const override { return context_->alpha; }
    [[nodiscard]] Vec3 CameraRight() const override { return viewpoint_->rotation * RIGHT; }
    [[nodiscard]] Vec3 CameraUp() const override { return viewpoint_->rotation * UP; }
    [[nodiscard]] Vec3 CameraForward() const override { return viewpoint_->rotation * FORWARD; }
    void DrawMesh(const Mesh& mesh, const Material& material) override;
    void FillBackdrop(const Mesh& mesh, const Material& material) override;
    void DrawQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, const Brush& brush) override;
    void DrawStrip(std::span<const StripPoint> points, const Brush& brush) override;
    void DrawShape(std::span<const ShapeCorner> corners, Color color, bool textured) override;
    [[nodiscard]] Atlas& GetAtlas() const override { return atlas_; }
    [[nodiscard]] float Resolution() const override;
    [[nodiscard]] Vec2 Snap(Vec2 localPoint) const override;

private:
    [[nodiscard]] KeptSource SourceOfDrawing() const;
    /// Gives the vertices and pieces kept, and tells the atlas that their pictures are in use.
    void ShowKept(const KeptDrawings::Kept& kept);
    /// Draws and keeps what was drawn; false if the drawing cannot be given again as it was.
    [[nodiscard]] bool DrawAndKeep(KeptDrawings::Kept& kept);

    /// As AddMesh, or by copying what the same mesh gave in the last frame.
    void AddLitMesh(const Mesh& mesh, const Material& material);
    /// Lights and projects a mesh into the vertices; false if none of it faces the camera.
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, float alpha);
    /// Leaves the lighting and projecting of a mesh to the device, as one draw of the next piece.
    void AddMeshDraw(const Mesh& mesh, const Material& material, const Mat4& matrix, float alpha);
    [[nodiscard]] bool MayStandStill(const Material& material) const;

    /// Brings the still scene up to date with the pieces drawn this frame. Those that changed are drawn with what
    /// moves from now on.
    void UpdateStillScene();
    void RebuildStillScene();
    void AddStillPieces(std::span<const StillPiece> pieces);
    /// False if the new colours would not cover the same triangles.
    [[nodiscard]] bool RepaintStillPiece(StillSlot& slot, const Material& material);
    void RemoveStillPiece(StillSlot& slot);
    void AddMovingPiece(const StillPiece& piece);
    [[nodiscard]] Rect PixelsAround(const StillPiece& piece) const;

    [[nodiscard]] Vec4 Project(Vec3 worldPoint) const { return viewpoint_->projection * Vec4(worldPoint, 1.0f); }
    [[nodiscard]] Vec2 ToPixels(Vec4 clipPoint) const;

    /// How many pixels a length at that point covers when it faces the camera.
    [[nodiscard]] float PixelLength(Vec3 worldPoint, Vec3 length) const;
    [[nodiscard]] std::optional<Rect> Picture(const Brush& brush, float pixelsWide) const;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Makes one piece of the triangles added since the last.
    void EndPiece(Surface surface, bool textured, int order, Vec3 centre);

    DrawList& list_;
    Atlas& atlas_;
    Vec2 screenSize_;
    const DrawContext* context_ = nullptr;
    const Viewpoint* viewpoint_ = nullptr;
    Drawable* drawable_ = nullptr;
    int drawableCalls_ = 0;
    int litCalls_ = 0;     ///< Of the drawable's meshes drawn with what moves.
    bool keepable_ = true; ///< While the drawable neither drew meshes nor filled the backdrop.
    Mat4 localToClip_{1.0f};
    bool pixelAligned_ = false;
    std::vector<Vertex>* vertices_;
    std::size_t pieceStart_ = 0;
    int meshDraw_ = -1; ///< Of the next piece, if the device draws it.
    std::vector<SortedPiece> pieces_;
    std::optional<Color> backdrop_;

    std::vector<StillPiece> stillPieces_;
    std::vector<Drawable*> stillDrawables_; ///< Beside the pieces.
    const Viewpoint* sceneViewpoint_ = nullptr;
};

} // namespace lapfield
