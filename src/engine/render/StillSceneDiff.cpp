/*
 * Keeps the vertices of what stands still from frame to frame and changes only what differs.
 * UpdateStillScene compares this frame's stillPieces_ with the slots kept in list_.still: a new
 * view rebuilds everything, while under the same view pieces are repainted, removed or added one
 * by one. Each slot records its piece's range of vertices and the pixels around it, and a change
 * in place puts those pixels on the repairs list. Pieces found to have moved leave the still scene
 * and join pieces_. The helpers share vertices_, which names the buffer that AddMesh fills and has
 * to point back at list_.unsorted after each use.
 */
#include "engine/core/Log.h"
#include "engine/render/Collector.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shading.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <map>

namespace lapfield {

void Collector::UpdateStillScene() {
    StillScene& still = list_.still;
    still.repairs.clear();
    if (!sceneViewpoint_) {
        // Without a viewpoint the scene is emptied once; later frames find no slots or batches and
        // leave the generation alone.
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

    // A piece is recognised by its drawable and the number of its call. Dead slots stay out, or a
    // removed piece could be matched again.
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
        // The null marks the slot as matched, and whatever is not null after this loop has gone
        // from the scene. A drawable and call pair may therefore occur only once in stillPieces_.
        StillSlot& slot = *std::exchange(found->second, nullptr);
        if (slot.piece == piece)
            continue;
        // With the new material put into the old piece, equality means that nothing but the
        // material changed.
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
    // Dead slots stay in the list until a rebuild, so this also counts those that earlier frames
    // left behind.
    for (const StillSlot& slot : still.slots)
        gone += slot.live ? 0 : 1;

    // The next frame compares against this list, so it must hold just the pieces that remain
    // still. It is also what a rebuild below starts from.
    still.drawn.clear();
    for (std::size_t i = 0; i < stillPieces_.size(); ++i) {
        if (stillDrawables_[i]->HasMoved())
            AddMovingPiece(stillPieces_[i]);
        else
            still.drawn.push_back(stillPieces_[i]);
    }
    // The loop above has already added these as moving pieces; keeping them here would draw them
    // twice.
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
    // The new number marks that earlier vertex ranges and batches no longer hold, which the
    // emptied repairs list cannot tell.
    ++still.generation;
    AddStillPieces(still.drawn);
}

void Collector::AddStillPieces(std::span<const StillPiece> pieces) {
    StillScene& still = list_.still;
    const std::size_t firstNew = still.batches.size();
    vertices_ = &still.vertices;
    for (const StillPiece& piece : pieces) {
        const auto first = static_cast<int>(still.vertices.size());
        // A piece off the screen still gets a slot, with a count of 0, so that the next comparison
        // finds it and does not take it for a newcomer.
        if (!IsOffScreen(*piece.mesh, viewpoint_->projection * piece.matrix))
            AddMesh(*piece.mesh, piece.material, piece.matrix, 1.0f);
        const int count = static_cast<int>(still.vertices.size()) - first;
        still.slots.push_back({piece, first, count, PixelsAround(piece)});
        const DrawState state{Surface::Solid, false, piece.clip};
        if (count == 0)
            continue;
        // Vertices are appended in order, so neighbours with the same state form one range: pieces
        // of 30, 0 and 60 vertices become one batch of 90. Batches from before this call are not
        // extended.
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
        // The mesh goes into a scratch buffer first, so a mismatch leaves the kept vertices
        // untouched and the caller can remove the piece and add it anew.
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
    // Triangles whose corners coincide cover no pixels. Overwriting the range instead of erasing
    // it keeps the `first` of later slots and batches valid.
    std::fill_n(still.vertices.begin() + slot.first, slot.count, Vertex{{0.0f, 0.0f, 0.0f, 1.0f}, {}, {}});
    still.repairs.push_back(slot.pixels);
}

Rect Collector::PixelsAround(const StillPiece& piece) const {
    const Mat4 toClip = viewpoint_->projection * piece.matrix;
    // The rectangle starts inside out, so that the first corner replaces both ends wherever it
    // lies on the screen. Corners from 10.3 to 20.2 end up as 9 to 22.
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
    // The piece begins where the last one ended: with pieceStart_ at 120 and 150 vertices now,
    // `first` is 120, `count` is 30 and the next piece starts at 150. Resetting meshDraw_ keeps
    // the next piece from inheriting this mesh.
    const auto first = static_cast<int>(std::exchange(pieceStart_, vertices_->size()));
    const int count = static_cast<int>(pieceStart_) - first;
    const int mesh = std::exchange(meshDraw_, -1);
    if (count > 0 || mesh >= 0)
        pieces_.push_back({SortStage::Solid, 0, 0.0f, {{Surface::Solid, false, piece.clip}, first, count, mesh}});
}

} // namespace lapfield
