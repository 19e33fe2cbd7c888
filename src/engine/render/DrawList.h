// One frame as triangles that are already lit, projected and ordered, so that a device draws it in a handful of calls.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace lapfield {

class Mesh;

struct Vertex {
    Vec4 position; ///< In clip space.
    Vec2 uv;

    /// Premultiplied, so an alpha of 0 adds light. In a solid batch the alpha says how much the surface glows.
    std::array<std::uint8_t, 4> color;
};

enum class Surface {
    Solid,      ///< Replaces what is behind it, and hides what is drawn behind it later.
    SeeThrough, ///< Blended, and hidden by solids in front of it.
    Flat,       ///< Blended over everything.
};

struct DrawState {
    Surface surface = Surface::Solid;
    bool textured = false;
    Rect clip; ///< Screen pixels.

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    int first = 0;
    int count = 0;
    int mesh = -1; ///< Of the draw list's `meshes`, drawn alone in place of vertices.
};

/// A mesh that the device lights and projects itself, corner by corner exactly as the engine would, so that the same
/// bytes and positions come out. What is worked out once for the whole mesh is given here.
struct MeshDraw {
    const Mesh* mesh = nullptr; ///< Read only while the frame it was built for is drawn: it may go before the next.
    std::uint64_t version = 0;  ///< Of the mesh's triangles, when the list was built.
    Mat4 toClip{1.0f};
    glm::mat3 normalToWorld{1.0f};
    Vec4 eye{0.0f};   ///< In the mesh's own space: a triangle that does not face it is left out.
    Vec3 toSun{0.0f}; ///< In world space, of unit length.
    Color ambient;
    Color sun;
    Color color; ///< Of the material, its tint and sheets.
    float alpha = 1.0f;
    bool lit = true;
    bool solid = true; ///< Opaque, and at full alpha: the alpha channel holds the glow.
    bool additive = false;
};

/// A solid of the scene that stands still, as it was drawn. While none of these changes, the still scene looks the
/// same.
struct StillPiece {
    const void* drawable = nullptr; ///< Only compared: it may be gone.
    int call = 0;                   ///< Counts the drawable's meshes in one frame.
    const Mesh* mesh = nullptr;
    std::uint64_t version = 0; ///< Of the mesh's triangles: a mesh that changes in place is no longer the same.
    Material material;
    Mat4 matrix{1.0f};
    Rect clip;

    bool operator==(const StillPiece&) const = default;
};

/// Where one still piece lies in the still scene's vertices, and on the screen.
struct StillSlot {
    StillPiece piece;
    int first = 0;
    int count = 0;
    Rect pixels;      ///< Of the screen, from the bottom left, around all it may cover.
    bool live = true; ///< Once gone, its vertices are left without area.
};

/// The solids that stand still, lit and projected. A device may keep them, and a picture of them, until `generation`
/// changes. Between two generations batches are only added at the end, each new batch standing on its own, and
/// vertices change only in place, beneath the rectangles of `repairs`.
/// Keyed by drawable and call (`StillSlot::piece`): a piece that only changes colour is repainted in place, one that
/// goes is cleared, one that moves is drawn with what moves from then on; a new view, or most pieces gone, rebuilds.
struct StillScene {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::uint64_t generation = 0;

    /// Of the last Build: screen pixels, from the bottom left, where the picture must be drawn again from all batches.
    std::vector<Rect> repairs;

    /// What they were made from.
    std::vector<StillSlot> slots;
    std::vector<StillPiece> drawn; ///< The live pieces, in the order of the last frame.
    Mat4 projection{1.0f};
    Vec4 eye{0.0f};
    Light light;
};

/// What a mesh drawn with what moves was lit and projected from.
struct LitSource {
    const Mesh* mesh = nullptr;
    std::uint64_t version = 0;
    std::size_t triangles = 0;
    Material material;
    Mat4 matrix{1.0f};
    float alpha = 1.0f;
    Mat4 projection{1.0f};
    Vec4 eye{0.0f};
    Light light;
    Vec2 white{0.0f};

    bool operator==(const LitSource&) const = default;
};

/// The vertices of the meshes drawn with what moves in the last frame, by drawable and its count of meshes: one that
/// neither moved nor changed, such as a car that waits or a shadow beside a still tree, is not lit again.
/// An entry is copied only while its whole `LitSource` is equal, and lasts one frame unless drawn again.
struct LitMeshes {
    struct Lit {
        LitSource source;
        std::vector<Vertex> vertices;
    };
    using Key = std::pair<const void*, int>; ///< The drawable is only compared: it may be gone.

    std::map<Key, Lit> last;
    std::map<Key, Lit> next; ///< Filled while a list is built.
};

/// Where a run of vertices goes when a list is sorted.
enum class SortStage { Solid, SeeThrough, Label, Canvas, OverCanvas };

struct SortedPiece {
    SortStage stage = SortStage::Solid;
    int order = 0;
    float distance = 0.0f;
    Batch batch;
};

/// What an object's place in the tree means for drawing it.
struct DrawContext {
    Mat4 matrix{1.0f};
    float alpha = 1.0f;
    Rect clip;
    bool onInterface = false;
    bool onCanvas = false;
    bool onBillboard = false;
    bool moving = false; ///< Below a Moving component or an animator.

    /// Of the outermost billboard or rectangle above. Its images and texts sort as one, and so keep their order.
    std::optional<Vec3> groupOrigin;

    bool operator==(const DrawContext&) const = default;
};

/// What a drawing that describes its look was made from, besides that look.
struct KeptSource {
    DrawContext context;
    Mat4 projection{1.0f};
    Quat rotation = NO_ROTATION;
    Vec2 screenSize{0.0f};
    const Atlas* atlas = nullptr;
    std::uint64_t atlasGeneration = 0;

    bool operator==(const KeptSource&) const = default;
};

/// The drawings of the last frame that describe their look, such as images, labels and sprites, by drawable: one whose
/// look, place and atlas are as they were is given again as it was, and not laid out or asked of the atlas again.
/// Only a drawing that drew no mesh or backdrop, and made pieces of its own, is kept; an entry is given again only
/// while its `KeptSource` and `Look` are equal (the atlas's generation with them), and lasts one frame unless drawn.
struct KeptDrawings {
    struct Kept {
        KeptSource source;
        Look look;
        std::vector<Vertex> vertices;
        std::vector<SortedPiece> pieces; ///< Counting vertices from the drawing's first.
        std::vector<PictureUse> pictures;
    };
    using Key = const void*; ///< The drawable is only compared: it may be gone.

    std::map<Key, Kept> last;
    std::map<Key, Kept> next; ///< Filled while a list is built.
    Look scratch;             ///< The look being compared, kept so that a frame need not allocate it.
};

struct DrawList {
    /// Replaces the contents with what the running engine shows now. Still solids go to `still` when it is kept.
    void Build(Atlas& atlas);

    /// Off, every solid is drawn anew into `scene` each frame.
    bool keepStill = false;
    /// On, the meshes that are drawn with what moves go to `meshes` instead of being lit and projected here.
    bool meshesOnDevice = false;
    StillScene still;

    std::vector<Vertex> vertices; ///< Three to a triangle.
    Color background;
    std::vector<Batch> scene; ///< What moves, and all that is see-through; drawn over the still scene.
    std::vector<MeshDraw> meshes;
    float glow = 0.0f;

    /// Labels and the interface. They come after the glow, and their edges need no multisampling.
    std::vector<Batch> overlay;

    /// Where Build gathers the vertices. It is kept so that a frame need not allocate megabytes.
    std::vector<Vertex> unsorted;
    LitMeshes lit;
    KeptDrawings kept;
};

} // namespace lapfield
