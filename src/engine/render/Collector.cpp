/*
 * Turns what drawables draw into vertices and pieces, and at the end sorts the pieces into
 * batches. For each drawable, MoveTo sets the context that all drawing calls read, and Draw either
 * runs the drawable or copies its output from the last frame. Drawing calls append triangles, and
 * EndPiece closes them into one piece with its sorting key. Meshes that stand still are only
 * noted, and are dealt with in Finish, which must come last.
 */
#include "engine/render/Collector.h"

#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shading.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace lapfield {
namespace {

constexpr float MIN_BRUSH_PIXELS = 16.0f;
constexpr float MAX_BRUSH_PIXELS = 512.0f;
constexpr float STRIP_PIXELS = 128.0f;

/// The range of Resolution, in half octaves from the canvas's own, and how far a picture is enlarged before the next
/// step is taken. The slack lets a window overshoot as it pops without being rasterised again.
constexpr float MIN_RESOLUTION_STEP = -16.0f;
constexpr float MAX_RESOLUTION_STEP = 16.0f;
constexpr float RESOLUTION_SLACK = 0.4f;

/// A plain shape that covers this much of the screen is worth a draw call of its own, to be spared the texture.
constexpr float LARGE_SHAPE = 0.2f;

} // namespace

Collector::Collector(DrawList& list, Atlas& atlas, Vec2 screenSize)
    : list_(list), atlas_(atlas), screenSize_(screenSize), vertices_(&list.unsorted) {
    vertices_->clear();
    list_.meshes.clear();
}

void Collector::MoveTo(const DrawContext& context, const Viewpoint& viewpoint, Drawable& drawable) {
    context_ = &context;
    viewpoint_ = &viewpoint;
    drawable_ = &drawable;
    drawableCalls_ = 0;
    litCalls_ = 0;
    keepable_ = true;
    localToClip_ = viewpoint.projection * context.matrix;

    const auto isUnit = [this](int axis, Vec2 unit) {
        return glm::distance(Vec2(localToClip_[axis]) * screenSize_ * 0.5f * Canvas::WIDTH / screenSize_.x, unit) <
               1e-3f;
    };
    // True when one local unit is one canvas unit along both axes, without turn or scale. Snap
    // relies on this to convert pixels back into local units.
    pixelAligned_ = context.onInterface && isUnit(0, {1.0f, 0.0f}) && isUnit(1, {0.0f, 1.0f});
}

void Collector::Draw() {
    KeptDrawings& kept = list_.kept;
    Look& look = kept.scratch;
    look.Clear();
    // A drawing is kept only when it makes pieces of its own, from the vertices it adds.
    if (!drawable_->Describe(look) || pieceStart_ != vertices_->size()) {
        drawable_->Draw(*this);
        return;
    }
    const KeptSource source = SourceOfDrawing();
    // Moving the node from last to next carries it into the coming frame. Drawings not shown in
    // this frame stay behind in last, and Finish clears them.
    auto node = kept.last.extract(drawable_);
    if (node && node.mapped().source == source && node.mapped().look == look) {
        ShowKept(node.mapped());
        kept.next.insert(std::move(node));
        return;
    }
    // The node of an old drawing is taken again, with its vectors.
    const auto place = node ? kept.next.insert(std::move(node)).position : kept.next.try_emplace(drawable_).first;
    KeptDrawings::Kept& fresh = place->second;
    fresh.source = source;
    fresh.look.Swap(look);
    if (!DrawAndKeep(fresh))
        kept.next.erase(place);
}

KeptSource Collector::SourceOfDrawing() const {
    // All that shapes a drawing from outside the drawable. The viewpoint's light and eye are left
    // out because only meshes and backdrops are lit, and those are never kept.
    return {*context_, viewpoint_->projection, viewpoint_->rotation, screenSize_, &atlas_, atlas_.Generation()};
}

void Collector::ShowKept(const KeptDrawings::Kept& kept) {
    const auto first = static_cast<int>(vertices_->size());
    vertices_->insert(vertices_->end(), kept.vertices.begin(), kept.vertices.end());
    for (SortedPiece piece : kept.pieces) {
        // Kept pieces count from their drawing's own first vertex: one that starts at 6 starts at
        // 306 when 300 vertices are there already.
        piece.batch.first += first;
        pieces_.push_back(piece);
    }
    // Without this, the next EndPiece would take the copied vertices into its own piece.
    pieceStart_ = vertices_->size();
    atlas_.Reuse(kept.pictures);
}

bool Collector::DrawAndKeep(KeptDrawings::Kept& kept) {
    const std::size_t first = vertices_->size();
    const std::size_t firstPiece = pieces_.size();
    kept.pictures.clear();
    atlas_.NoteUses(&kept.pictures);
    drawable_->Draw(*this);
    atlas_.NoteUses(nullptr);
    // Vertices without a piece could not be given again, and a new atlas generation during the
    // drawing may have moved pictures already used.
    if (!keepable_ || pieceStart_ != vertices_->size() || atlas_.Generation() != kept.source.atlasGeneration)
        return false;
    kept.vertices.assign(vertices_->begin() + static_cast<std::ptrdiff_t>(first), vertices_->end());
    kept.pieces.assign(pieces_.begin() + static_cast<std::ptrdiff_t>(firstPiece), pieces_.end());
    for (SortedPiece& piece : kept.pieces)
        piece.batch.first -= static_cast<int>(first);
    return true;
}

void Collector::Finish() {
    // Comes before the sorting, as still pieces that changed are added to those that move.
    UpdateStillScene();
    list_.lit.last.swap(list_.lit.next);
    list_.lit.next.clear();
    list_.kept.last.swap(list_.kept.next);
    list_.kept.next.clear();
    // Within a stage and order the farthest piece comes first, so that nearer ones blend over it.
    // Equal pieces must keep the order they were drawn in, hence the stable sort.
    std::ranges::stable_sort(
        pieces_, {}, [](const SortedPiece& piece) { return std::tuple(piece.stage, piece.order, -piece.distance); });
    list_.vertices.clear();
    list_.scene.clear();
    list_.overlay.clear();
    for (const auto& [stage, order, distance, batch] : pieces_) {
        std::vector<Batch>& batches = stage < SortStage::Label ? list_.scene : list_.overlay;
        // Neighbours with equal state merge: pieces of 6, 3 and 6 vertices become one batch of 15.
        // A mesh drawn by the device has a batch to itself.
        if (batch.mesh >= 0 || batches.empty() || batches.back().mesh >= 0 || batches.back().state != batch.state)
            batches.push_back({batch.state, static_cast<int>(list_.vertices.size()), 0, batch.mesh});
        batches.back().count += batch.count;
        const auto first = vertices_->begin() + batch.first;
        list_.vertices.insert(list_.vertices.end(), first, first + batch.count);
    }
}

void Collector::DrawMesh(const Mesh& mesh, const Material& material) {
    keepable_ = false;
    // A matrix that flattens the mesh has no inverse, which lighting needs.
    if (glm::determinant(Matrix()) == 0.0f)
        return;
    // Noted before the off-screen test, so a still mesh stays on record while the camera looks
    // elsewhere. The call number tells apart several meshes of one drawable.
    if (MayStandStill(material)) {
        stillPieces_.push_back(
            {drawable_, drawableCalls_++, &mesh, mesh.Version(), material, Matrix(), context_->clip});
        stillDrawables_.push_back(drawable_);
        sceneViewpoint_ = viewpoint_;
        return;
    }
    if (IsOffScreen(mesh, localToClip_))
        return;
    if (list_.meshesOnDevice)
        AddMeshDraw(mesh, material, Matrix(), Alpha());
    else
        AddLitMesh(mesh, material);
    // See-through meshes count as textured so that they share batches with the particles sorted between them.
    const bool solid = material.blend == Blend::Opaque && Alpha() >= 1.0f;
    EndPiece(solid ? Surface::Solid : Surface::SeeThrough, !solid, material.order,
             TransformPoint(Matrix(), (mesh.Min() + mesh.Max()) * 0.5f));
}

bool Collector::MayStandStill(const Material& material) const {
    return list_.keepStill && !context_->onInterface && !context_->moving && !drawable_->HasMoved() &&
           material.blend == Blend::Opaque && Alpha() >= 1.0f;
}

void Collector::FillBackdrop(const Mesh& mesh, const Material& material) {
    keepable_ = false;
    if (glm::determinant(Matrix()) == 0.0f)
        return;
    const Shader shader(material, viewpoint_->light, glm::inverse(Matrix()), Alpha());
    // One corner gives the colour for the whole backdrop, so the mesh needs at least one triangle.
    const Triangle& triangle = mesh.Triangles().front();
    const auto bytes = shader.Shade(triangle.corners[0], shader.LightOn(triangle.normal));
    // The scene is cleared opaque and without glow: a faded or glowing backdrop must be drawn.
    if (!shader.IsSolid() || bytes[3] != 0) {
        DrawMesh(mesh, material);
        return;
    }
    backdrop_ = Color{static_cast<float>(bytes[0]) / 255.0f, static_cast<float>(bytes[1]) / 255.0f,
                      static_cast<float>(bytes[2]) / 255.0f};
}

void Collector::DrawQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, const Brush& brush) {
    // Right and up reach from the centre to the edges, so the quad is twice as wide as right is
    // long.
    const std::optional<Rect> uv = Picture(brush, 2.0f * PixelLength(centre, right));
    if (!uv)
        return;
    const auto bytes = Premultiply(color, Alpha(), brush.blend);
    AddQuad(
        {Project(centre - right - up), uv->min, bytes}, {Project(centre - right + up), {uv->min.x, uv->max.y}, bytes},
        {Project(centre + right + up), uv->max, bytes}, {Project(centre + right - up), {uv->max.x, uv->min.y}, bytes});
    EndPiece(context_->onInterface ? Surface::Flat : Surface::SeeThrough, true, brush.order, centre);
}

void Collector::DrawStrip(std::span<const StripPoint> points, const Brush& brush) {
    const std::optional<Rect> uv = Picture(brush, STRIP_PIXELS);
    if (!uv || points.empty())
        return;
    const auto section = [&](const StripPoint& point) {
        const auto bytes = Premultiply(point.color, Alpha(), brush.blend);
        // Keeping u within 0 and 1 stops the strip from running into neighbouring pictures of the
        // atlas.
        const float u = glm::mix(uv->min.x, uv->max.x, Limit(point.u, 0.0f, 1.0f));
        return std::pair<Vertex, Vertex>({Project(point.left), {u, uv->max.y}, bytes},
                                         {Project(point.right), {u, uv->min.y}, bytes});
    };
    auto from = section(points.front());
    for (const StripPoint& point : points.subspan(1)) {
        const auto to = section(point);
        AddQuad(from.first, to.first, to.second, from.second);
        from = to;
    }
    EndPiece(context_->onInterface ? Surface::Flat : Surface::SeeThrough, true, brush.order,
             points[points.size() / 2].left);
}

void Collector::DrawShape(std::span<const ShapeCorner> corners, Color color, bool textured) {
    const auto bytes = Premultiply(color, Alpha(), Blend::Transparent);
    if (corners.size() < 3 || bytes[3] == 0)
        return;
    const auto vertex = [&](std::size_t i) {
        return Vertex{localToClip_ * Vec4(corners[i].position, 0.0f, 1.0f),
                      textured ? corners[i].uv : atlas_.WhiteTexel(), bytes};
    };
    // A fan around the first corner, which covers the shape properly only if it is convex.
    for (std::size_t i = 2; i < corners.size(); ++i)
        AddTriangle(vertex(0), vertex(i - 1), vertex(i));

    // The diagonal from corner 0 to corner 2 gives the share of the screen: half the width by half
    // the height is 0.25, enough to go untextured. Smaller plain shapes count as textured and use
    // the white texel, so they can share batches with pictures.
    const Vec2 span = (ToPixels(vertex(2).position) - ToPixels(vertex(0).position)) / screenSize_;
    const bool onTop = context_->onInterface || context_->onBillboard;
    // Shapes of one group share an origin and so a distance, which leaves them in the order they
    // were drawn.
    EndPiece(onTop ? Surface::Flat : Surface::SeeThrough, textured || std::abs(span.x * span.y) < LARGE_SHAPE, 0,
             context_->groupOrigin.value_or(Vec3(Matrix()[3])));
}

float Collector::Resolution() const {
    const Vec3 origin(Matrix()[3]);
    const float actual = std::max(PixelLength(origin, Vec3(Matrix()[0])), PixelLength(origin, Vec3(Matrix()[1])));
    const float ofCanvas = screenSize_.x / Canvas::WIDTH;
    // At 1.5 times the canvas's own size, 2 * log2(1.5) - 0.4 is 0.77, so the step is 1 and the
    // resolution 1.41 times as high. At 1.1 times it stays at step 0.
    float step = std::ceil(2.0f * std::log2(actual / ofCanvas) - RESOLUTION_SLACK);
    // A window that pops up passes through every smaller size, with all its letters: it takes whole octaves.
    if (context_->onCanvas && step < 0.0f)
        step = 2.0f * std::ceil(std::log2(actual / ofCanvas));
    return ofCanvas * std::exp2(Limit(step, MIN_RESOLUTION_STEP, MAX_RESOLUTION_STEP) * 0.5f);
}

Vec2 Collector::Snap(Vec2 localPoint) const {
    if (!pixelAligned_)
        return localPoint;
    // Layouts often put an edge on the very middle of a pixel, where rounding errors would pick the side.
    const Vec2 pixel = ToPixels(localToClip_ * Vec4(localPoint, 0.0f, 1.0f));
    // A point at 10.5 goes to 11, and so does one that rounding left at 10.495.
    return localPoint + (glm::floor(pixel + 0.51f) - pixel) * Canvas::WIDTH / screenSize_.x;
}

Vec2 Collector::ToPixels(Vec4 clipPoint) const {
    return (Vec2(clipPoint) / clipPoint.w + 1.0f) * 0.5f * screenSize_;
}

float Collector::PixelLength(Vec3 worldPoint, Vec3 length) const {
    const Vec3 end = worldPoint + CameraRight() * glm::length(length);
    return glm::distance(ToPixels(Project(worldPoint)), ToPixels(Project(end)));
}

std::optional<Rect> Collector::Picture(const Brush& brush, float pixelsWide) const {
    if (!brush.sprite)
        return Rect{atlas_.WhiteTexel(), atlas_.WhiteTexel()};
    // Whole powers of two keep a sprite that changes size from asking for a new picture each
    // frame: 100 pixels ask for 128.
    const float powerOfTwo = std::exp2(std::ceil(std::log2(Limit(pixelsWide, MIN_BRUSH_PIXELS, MAX_BRUSH_PIXELS))));
    return atlas_.SpritePicture(*brush.sprite, powerOfTwo);
}

void Collector::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // A triangle is dropped only if all three corners lie beyond the same side of the view; one
    // that spans a corner of the screen stays.
    if ((Outside(a.position) & Outside(b.position) & Outside(c.position)) == 0)
        vertices_->insert(vertices_->end(), {a, b, c});
}

void Collector::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Collector::EndPiece(Surface surface, bool textured, int order, Vec3 centre) {
    const auto first = static_cast<int>(std::exchange(pieceStart_, vertices_->size()));
    // The mesh draw is handed over and reset to -1, so that the next piece does not inherit it.
    const Batch batch{{surface, textured, context_->clip},
                      first,
                      static_cast<int>(pieceStart_) - first,
                      std::exchange(meshDraw_, -1)};
    // Everything in the piece was culled.
    if (batch.count == 0 && batch.mesh < 0)
        return;
    if (context_->onCanvas) {
        // Canvas pieces all get the same key and ignore the order given, so they lie over each
        // other just as they were drawn.
        pieces_.push_back({SortStage::Canvas, 0, 0.0f, batch});
    } else if (context_->onInterface) {
        pieces_.push_back({SortStage::OverCanvas, order, 0.0f, batch});
    } else if (surface == Surface::Solid) {
        pieces_.push_back({SortStage::Solid, 0, 0.0f, batch});
    } else {
        // In perspective, w is the depth in front of the camera; points behind it count as 0.
        const float distance = Limit(Project(centre).w, 0.0f, std::numeric_limits<float>::max());
        pieces_.push_back(
            {surface == Surface::Flat ? SortStage::Label : SortStage::SeeThrough, order, distance, batch});
    }
}

} // namespace lapfield
