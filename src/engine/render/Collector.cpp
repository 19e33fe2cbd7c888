#include "engine/render/Collector.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <map>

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

/// Unlike std::clamp, this turns NaN into `low`.
float Limit(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

std::uint8_t ToByte(float channel) {
    // Rounds by counting half steps: std::lround would be a library call for each channel of each corner.
    return static_cast<std::uint8_t>((static_cast<int>(Limit(channel, 0.0f, 1.0f) * 510.0f) + 1) / 2);
}

/// A device repeats this in a shader operation for operation, so it is written out: the library's interpolation may
/// take other steps in another library. The light and the fraction are never negative.
Color TowardsWhite(Color light, float fraction) {
    const auto channel = [fraction](float from) { return from + fraction * (1.0f - from); };
    return {channel(light.r), channel(light.g), channel(light.b)};
}

std::array<std::uint8_t, 4> Premultiply(Color color, float groupAlpha, Blend blend) {
    const float alpha = Limit(color.a * groupAlpha, 0.0f, 1.0f);
    const auto channel = [alpha](float value) { return ToByte(std::min(value, 1.0f) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b), ToByte(blend == Blend::Additive ? 0.0f : alpha)};
}

/// The compiler inlines this, which it does not do with the library's product.
inline Vec4 ToClip(const Mat4& matrix, const Vec3& point) {
    return (matrix[0] * point.x + matrix[1] * point.y) + (matrix[2] * point.z + matrix[3]);
}

/// One bit for each side of the view that the point lies beyond.
int Outside(const Vec4& point) {
    return int{point.x < -point.w} | int{point.x > point.w} << 1 | int{point.y < -point.w} << 2 |
           int{point.y > point.w} << 3;
}

bool IsOffScreen(const Mesh& mesh, const Mat4& toClip) {
    int outside = ~0;
    for (int i = 0; i < 8 && outside != 0; ++i) {
        const Vec3 corner = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(i & 1, i & 2, i & 4));
        outside &= Outside(ToClip(toClip, corner));
    }
    return outside != 0;
}

Color ColorOf(const Material& material) {
    const Color sheet = material.color * material.tint;
    return sheet.WithAlpha(1.0f - std::pow(1.0f - sheet.a, static_cast<float>(material.sheets)));
}

/// Gives the corners of one mesh their colours.
class Shader {
public:
    Shader(const Material& material, const Light& light, const Mat4& worldToLocal, float alpha)
        : material_(material), light_(light), color_(ColorOf(material)), alpha_(alpha),
          normalToWorld_(glm::transpose(glm::mat3(worldToLocal))), toSun_(-glm::normalize(light.direction)) {}

    [[nodiscard]] bool IsSolid() const { return material_.blend == Blend::Opaque && alpha_ >= 1.0f; }

    [[nodiscard]] Color LightOn(Vec3 localNormal) const {
        const float sun = Limit(glm::dot(glm::normalize(normalToWorld_ * localNormal), toSun_), 0.0f, 1.0f);
        return {light_.ambient.r + light_.sun.r * sun, light_.ambient.g + light_.sun.g * sun,
                light_.ambient.b + light_.sun.b * sun};
    }

    [[nodiscard]] std::array<std::uint8_t, 4> Shade(const MeshVertex& corner, Color light) const {
        const float emissive = material_.lit ? corner.emissive : 1.0f;
        const Color color = corner.color * color_ * (emissive > 0.0f ? TowardsWhite(light, emissive) : light);
        if (IsSolid())
            return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(emissive)};
        return Premultiply(color, alpha_, material_.blend);
    }

    /// What a device needs to light and project the mesh's corners as Shade and ToClip do.
    [[nodiscard]] MeshDraw ForDevice(const Mesh& mesh, const Mat4& localToClip, Vec4 localEye) const {
        return {&mesh,
                mesh.Version(),
                localToClip,
                normalToWorld_,
                localEye,
                toSun_,
                light_.ambient,
                light_.sun,
                color_,
                alpha_,
                material_.lit,
                IsSolid(),
                material_.blend == Blend::Additive};
    }

private:
    const Material& material_;
    const Light& light_;
    Color color_;
    float alpha_;
    glm::mat3 normalToWorld_;
    Vec3 toSun_;
};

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
    return {*context_, viewpoint_->projection, viewpoint_->rotation, screenSize_, &atlas_, atlas_.Generation()};
}

void Collector::ShowKept(const KeptDrawings::Kept& kept) {
    const auto first = static_cast<int>(vertices_->size());
    vertices_->insert(vertices_->end(), kept.vertices.begin(), kept.vertices.end());
    for (SortedPiece piece : kept.pieces) {
        piece.batch.first += first;
        pieces_.push_back(piece);
    }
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
    if (!keepable_ || pieceStart_ != vertices_->size() || atlas_.Generation() != kept.source.atlasGeneration)
        return false;
    kept.vertices.assign(vertices_->begin() + static_cast<std::ptrdiff_t>(first), vertices_->end());
    kept.pieces.assign(pieces_.begin() + static_cast<std::ptrdiff_t>(firstPiece), pieces_.end());
    for (SortedPiece& piece : kept.pieces)
        piece.batch.first -= static_cast<int>(first);
    return true;
}

void Collector::Finish() {
    UpdateStillScene();
    list_.lit.last.swap(list_.lit.next);
    list_.lit.next.clear();
    list_.kept.last.swap(list_.kept.next);
    list_.kept.next.clear();
    std::ranges::stable_sort(
        pieces_, {}, [](const SortedPiece& piece) { return std::tuple(piece.stage, piece.order, -piece.distance); });
    list_.vertices.clear();
    list_.scene.clear();
    list_.overlay.clear();
    for (const auto& [stage, order, distance, batch] : pieces_) {
        std::vector<Batch>& batches = stage < SortStage::Label ? list_.scene : list_.overlay;
        if (batch.mesh >= 0 || batches.empty() || batches.back().mesh >= 0 || batches.back().state != batch.state)
            batches.push_back({batch.state, static_cast<int>(list_.vertices.size()), 0, batch.mesh});
        batches.back().count += batch.count;
        const auto first = vertices_->begin() + batch.first;
        list_.vertices.insert(list_.vertices.end(), first, first + batch.count);
    }
}

void Collector::DrawMesh(const Mesh& mesh, const Material& material) {
    keepable_ = false;
    if (glm::determinant(Matrix()) == 0.0f)
        return;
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

void Collector::AddLitMesh(const Mesh& mesh, const Material& material) {
    LitMeshes& lit = list_.lit;
    const LitMeshes::Key key(drawable_, litCalls_++);
    const LitSource source{
        &mesh,   mesh.Version(),         mesh.Triangles().size(), material,          Matrix(),
        Alpha(), viewpoint_->projection, viewpoint_->eye,         viewpoint_->light, atlas_.WhiteTexel()};
    auto kept = lit.last.extract(key);
    if (kept && kept.mapped().source == source) {
        const std::vector<Vertex>& vertices = kept.mapped().vertices;
        vertices_->insert(vertices_->end(), vertices.begin(), vertices.end());
        lit.next.insert(std::move(kept));
        return;
    }
    const std::size_t first = vertices_->size();
    AddMesh(mesh, material, Matrix(), Alpha());
    LitMeshes::Lit& fresh = lit.next[key];
    fresh.source = source;
    fresh.vertices.assign(vertices_->begin() + static_cast<std::ptrdiff_t>(first), vertices_->end());
}

void Collector::AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, float alpha) {
    const Mat4 localToClip = viewpoint_->projection * matrix;
    const Mat4 worldToLocal = glm::inverse(matrix);
    const Vec4 eye = worldToLocal * viewpoint_->eye;
    const Shader shader(material, viewpoint_->light, worldToLocal, alpha);
    const Vec2 white = atlas_.WhiteTexel();
    for (const Triangle& triangle : mesh.Triangles()) {
        if (glm::dot(triangle.normal, Vec3(eye) - triangle.corners[0].position * eye.w) <= 0.0f)
            continue;
        const Color light = shader.LightOn(triangle.normal);
        const MeshVertex& first = triangle.corners[0];
        const auto firstColor = shader.Shade(first, light);
        const auto vertex = [&](const MeshVertex& corner) {
            const bool alike = corner.color == first.color && corner.emissive == first.emissive;
            return Vertex{ToClip(localToClip, corner.position), white,
                          alike ? firstColor : shader.Shade(corner, light)};
        };
        AddTriangle(vertex(first), vertex(triangle.corners[1]), vertex(triangle.corners[2]));
    }
}

void Collector::AddMeshDraw(const Mesh& mesh, const Material& material, const Mat4& matrix, float alpha) {
    const Mat4 worldToLocal = glm::inverse(matrix);
    const Shader shader(material, viewpoint_->light, worldToLocal, alpha);
    meshDraw_ = static_cast<int>(list_.meshes.size());
    list_.meshes.push_back(shader.ForDevice(mesh, viewpoint_->projection * matrix, worldToLocal * viewpoint_->eye));
}

bool Collector::MayStandStill(const Material& material) const {
    return list_.keepStill && !context_->onInterface && !context_->moving && !drawable_->HasMoved() &&
           material.blend == Blend::Opaque && Alpha() >= 1.0f;
}

void Collector::UpdateStillScene() {
    StillScene& still = list_.still;
    still.repairs.clear();
    if (!sceneViewpoint_) {
        if (!still.slots.empty() || !still.batches.empty()) {
            still.drawn.clear();
            RebuildStillScene();
        }
        return;
    }
    viewpoint_ = sceneViewpoint_;
    const bool sameView =
        still.projection == viewpoint_->projection && still.eye == viewpoint_->eye && still.light == viewpoint_->light;
    if (sameView && stillPieces_ == still.drawn)
        return;
    still.projection = viewpoint_->projection;
    still.eye = viewpoint_->eye;
    still.light = viewpoint_->light;
    if (!sameView) {
        still.drawn = stillPieces_;
        RebuildStillScene();
        return;
    }

    std::map<std::pair<const void*, int>, StillSlot*> slots;
    for (StillSlot& slot : still.slots) {
        if (slot.live)
            slots.emplace(std::pair(slot.piece.drawable, slot.piece.call), &slot);
    }
    std::vector<StillPiece> newcomers;
    for (std::size_t i = 0; i < stillPieces_.size(); ++i) {
        const StillPiece& piece = stillPieces_[i];
        const auto found = slots.find(std::pair(piece.drawable, piece.call));
        if (found == slots.end()) {
            newcomers.push_back(piece);
            continue;
        }
        StillSlot& slot = *std::exchange(found->second, nullptr);
        if (slot.piece == piece)
            continue;
        StillPiece recoloured = slot.piece;
        recoloured.material = piece.material;
        if (recoloured == piece) {
            if (!RepaintStillPiece(slot, piece.material)) {
                RemoveStillPiece(slot);
                newcomers.push_back(piece);
            }
            continue;
        }
        // Something that moves once moves again: it is drawn each frame from now on, and its next move costs nothing.
        Log::Info("\"{}\" moved or changed while it stood still: it is drawn with what moves from now on",
                  stillDrawables_[i]->Owner().Name());
        stillDrawables_[i]->SetMoved();
        RemoveStillPiece(slot);
    }
    int gone = 0;
    for (auto& [key, slot] : slots) {
        if (slot)
            RemoveStillPiece(*slot);
    }
    for (const StillSlot& slot : still.slots)
        gone += slot.live ? 0 : 1;

    still.drawn.clear();
    for (std::size_t i = 0; i < stillPieces_.size(); ++i) {
        if (stillDrawables_[i]->HasMoved())
            AddMovingPiece(stillPieces_[i]);
        else
            still.drawn.push_back(stillPieces_[i]);
    }
    std::erase_if(newcomers,
                  [](const StillPiece& piece) { return static_cast<const Drawable*>(piece.drawable)->HasMoved(); });
    // Once most of what was kept is gone, as when the world changes, it is cheaper to start again.
    if (2 * gone > static_cast<int>(still.slots.size())) {
        RebuildStillScene();
        return;
    }
    AddStillPieces(newcomers);
}

void Collector::RebuildStillScene() {
    StillScene& still = list_.still;
    still.vertices.clear();
    still.batches.clear();
    still.slots.clear();
    still.repairs.clear();
    ++still.generation;
    AddStillPieces(still.drawn);
}

void Collector::AddStillPieces(std::span<const StillPiece> pieces) {
    StillScene& still = list_.still;
    const std::size_t firstNew = still.batches.size();
    vertices_ = &still.vertices;
    for (const StillPiece& piece : pieces) {
        const auto first = static_cast<int>(still.vertices.size());
        if (!IsOffScreen(*piece.mesh, viewpoint_->projection * piece.matrix))
            AddMesh(*piece.mesh, piece.material, piece.matrix, 1.0f);
        const int count = static_cast<int>(still.vertices.size()) - first;
        still.slots.push_back({piece, first, count, PixelsAround(piece)});
        const DrawState state{Surface::Solid, false, piece.clip};
        if (count == 0)
            continue;
        if (still.batches.size() > firstNew && still.batches.back().state == state)
            still.batches.back().count += count;
        else
            still.batches.push_back({state, first, count});
    }
    vertices_ = &list_.unsorted;
}

bool Collector::RepaintStillPiece(StillSlot& slot, const Material& material) {
    StillScene& still = list_.still;
    std::vector<Vertex> repainted;
    if (slot.count > 0) {
        vertices_ = &repainted;
        AddMesh(*slot.piece.mesh, material, slot.piece.matrix, 1.0f);
        vertices_ = &list_.unsorted;
    }
    // Colours do not change which triangles face the camera; a different count would mean the mesh changed in place.
    if (static_cast<int>(repainted.size()) != slot.count)
        return false;
    slot.piece.material = material;
    std::ranges::copy(repainted, still.vertices.begin() + slot.first);
    if (slot.count > 0)
        still.repairs.push_back(slot.pixels);
    return true;
}

void Collector::RemoveStillPiece(StillSlot& slot) {
    StillScene& still = list_.still;
    slot.live = false;
    if (slot.count == 0)
        return;
    std::fill_n(still.vertices.begin() + slot.first, slot.count, Vertex{{0.0f, 0.0f, 0.0f, 1.0f}, {}, {}});
    still.repairs.push_back(slot.pixels);
}

Rect Collector::PixelsAround(const StillPiece& piece) const {
    const Mat4 toClip = viewpoint_->projection * piece.matrix;
    Rect around{screenSize_, Vec2(0.0f)};
    for (int i = 0; i < 8; ++i) {
        const Vec4 corner =
            ToClip(toClip, glm::mix(piece.mesh->Min(), piece.mesh->Max(), glm::bvec3(i & 1, i & 2, i & 4)));
        // Behind the camera, a corner has no place on the screen.
        if (corner.w < 1e-3f)
            return {Vec2(0.0f), screenSize_};
        const Vec2 pixel = ToPixels(corner);
        around = {glm::min(around.min, pixel), glm::max(around.max, pixel)};
    }
    // A pixel more on each side, for the samples at the edges.
    return {glm::clamp(glm::floor(around.min) - 1.0f, Vec2(0.0f), screenSize_),
            glm::clamp(glm::ceil(around.max) + 1.0f, Vec2(0.0f), screenSize_)};
}

void Collector::AddMovingPiece(const StillPiece& piece) {
    if (IsOffScreen(*piece.mesh, viewpoint_->projection * piece.matrix))
        return;
    if (list_.meshesOnDevice)
        AddMeshDraw(*piece.mesh, piece.material, piece.matrix, 1.0f);
    else
        AddMesh(*piece.mesh, piece.material, piece.matrix, 1.0f);
    const auto first = static_cast<int>(std::exchange(pieceStart_, vertices_->size()));
    const int count = static_cast<int>(pieceStart_) - first;
    const int mesh = std::exchange(meshDraw_, -1);
    if (count > 0 || mesh >= 0)
        pieces_.push_back({SortStage::Solid, 0, 0.0f, {{Surface::Solid, false, piece.clip}, first, count, mesh}});
}

void Collector::FillBackdrop(const Mesh& mesh, const Material& material) {
    keepable_ = false;
    if (glm::determinant(Matrix()) == 0.0f)
        return;
    const Shader shader(material, viewpoint_->light, glm::inverse(Matrix()), Alpha());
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
    for (std::size_t i = 2; i < corners.size(); ++i)
        AddTriangle(vertex(0), vertex(i - 1), vertex(i));

    const Vec2 span = (ToPixels(vertex(2).position) - ToPixels(vertex(0).position)) / screenSize_;
    const bool onTop = context_->onInterface || context_->onBillboard;
    EndPiece(onTop ? Surface::Flat : Surface::SeeThrough, textured || std::abs(span.x * span.y) < LARGE_SHAPE, 0,
             context_->groupOrigin.value_or(Vec3(Matrix()[3])));
}

float Collector::Resolution() const {
    const Vec3 origin(Matrix()[3]);
    const float actual = std::max(PixelLength(origin, Vec3(Matrix()[0])), PixelLength(origin, Vec3(Matrix()[1])));
    const float ofCanvas = screenSize_.x / Canvas::WIDTH;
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
    const float powerOfTwo = std::exp2(std::ceil(std::log2(Limit(pixelsWide, MIN_BRUSH_PIXELS, MAX_BRUSH_PIXELS))));
    return atlas_.SpritePicture(*brush.sprite, powerOfTwo);
}

void Collector::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if ((Outside(a.position) & Outside(b.position) & Outside(c.position)) == 0)
        vertices_->insert(vertices_->end(), {a, b, c});
}

void Collector::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Collector::EndPiece(Surface surface, bool textured, int order, Vec3 centre) {
    const auto first = static_cast<int>(std::exchange(pieceStart_, vertices_->size()));
    const Batch batch{{surface, textured, context_->clip},
                      first,
                      static_cast<int>(pieceStart_) - first,
                      std::exchange(meshDraw_, -1)};
    if (batch.count == 0 && batch.mesh < 0)
        return;
    if (context_->onCanvas) {
        pieces_.push_back({SortStage::Canvas, 0, 0.0f, batch});
    } else if (context_->onInterface) {
        pieces_.push_back({SortStage::OverCanvas, order, 0.0f, batch});
    } else if (surface == Surface::Solid) {
        pieces_.push_back({SortStage::Solid, 0, 0.0f, batch});
    } else {
        const float distance = Limit(Project(centre).w, 0.0f, std::numeric_limits<float>::max());
        pieces_.push_back(
            {surface == Surface::Flat ? SortStage::Label : SortStage::SeeThrough, order, distance, batch});
    }
}

} // namespace lapfield
