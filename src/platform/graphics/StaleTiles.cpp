/*
 * Records, in squares of 32 pixels, where a frame drew over the kept picture, so that the next
 * frame copies back only those. Mark passes the corners of triangles or mesh boxes to MarkCorners,
 * which projects them and marks the squares beneath; Runs joins equal neighbours into rectangles.
 * Runs ignores all_, so a caller asks All first.
 */
#include "platform/graphics/StaleTiles.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lapfield {

void StaleTiles::Mark(std::span<const Vertex> vertices, std::span<const Batch> batches,
                      std::span<const MeshDraw> meshes) {
    std::ranges::fill(tiles_, 0);
    all_ = false;
    for (const Batch& batch : batches) {
        // Solids are the surfaces drawn with depth writes on, so only they need their depth copied
        // back too.
        const std::uint8_t mark = batch.state.surface == Surface::Solid ? DEPTH : COLOUR;
        if (batch.mesh >= 0) {
            MarkBox(meshes[static_cast<std::size_t>(batch.mesh)], mark);
            continue;
        }
        for (int i = batch.first; i + 2 < batch.first + batch.count && !all_; i += 3) {
            const auto corner = [&](int at) { return vertices[static_cast<std::size_t>(at)].position; };
            MarkCorners(std::array{corner(i), corner(i + 1), corner(i + 2)}, mark);
        }
    }
}

std::vector<StaleTiles::Run> StaleTiles::Runs() const {
    std::vector<Run> runs;
    for (int row = 0; row < high_; ++row) {
        for (int column = 0; column < wide_;) {
            const std::uint8_t mark = At(column, row);
            if (mark == 0) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < wide_ && At(column, row) == mark)
                ++column;
            const int x = start * SIDE;
            const int y = row * SIDE;
            // The last column and row may be cut short: at a width of 100, a run from x = 96 is 4
            // pixels wide, not 32.
            runs.push_back({x, y, std::min(column * SIDE, width_) - x, std::min(y + SIDE, height_) - y, mark == DEPTH});
        }
    }
    return runs;
}

void StaleTiles::MarkBox(const MeshDraw& draw, std::uint8_t mark) {
    std::array<Vec4, 8> corners{};
    // The bits of i pick the least or greatest value on each axis: 5 takes the greatest x and z
    // and the least y.
    for (int i = 0; i < 8; ++i)
        corners[i] =
            draw.toClip * Vec4(glm::mix(draw.mesh->Min(), draw.mesh->Max(), glm::bvec3(i & 1, i & 2, i & 4)), 1.0f);
    MarkCorners(corners, mark);
}

void StaleTiles::MarkCorners(std::span<const Vec4> corners, std::uint8_t mark) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec4& corner : corners) {
        // A corner behind the eye may throw its triangle anywhere.
        if (!(corner.w > 1e-6f)) {
            all_ = true;
            return;
        }
        const Vec2 pixel = (Vec2(corner) / corner.w + 1.0f) * 0.5f * Vec2(width_, height_);
        if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) {
            all_ = true;
            return;
        }
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const Vec2 size(width_, height_);
    if (high.x < -1.0f || high.y < -1.0f || low.x > size.x + 1.0f || low.y > size.y + 1.0f)
        return;
    // A pixel more on each side, for the samples at the edges.
    const glm::ivec2 first(glm::clamp(low - 1.0f, Vec2(0.0f), size - 1.0f) / static_cast<float>(SIDE));
    // Clamping to size - 1 keeps the indices inside tiles_: at a width of 100, 99 / 32 gives 3,
    // the last of four columns.
    const glm::ivec2 last(glm::clamp(high + 1.0f, Vec2(0.0f), size - 1.0f) / static_cast<float>(SIDE));
    for (int row = first.y; row <= last.y; ++row) {
        // The greater mark wins, so a blended batch over a solid does not lose the depth copy.
        for (int column = first.x; column <= last.x; ++column)
            tiles_[Index(column, row)] = std::max(At(column, row), mark);
    }
}

} // namespace lapfield
