// Where the scene's multisampled target may differ from the kept picture of the still scene, in squares of the screen.
#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lapfield {

class StaleTiles {
public:
    static constexpr int SIDE = 32; ///< Pixels.
    static constexpr std::uint8_t COLOUR = 1;
    static constexpr std::uint8_t DEPTH = 2; ///< And colour.

    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        wide_ = (width + SIDE - 1) / SIDE;
        high_ = (height + SIDE - 1) / SIDE;
        tiles_.assign(static_cast<std::size_t>(wide_) * static_cast<std::size_t>(high_), 0);
        all_ = true;
    }

    void MarkAll() { all_ = true; }
    [[nodiscard]] bool All() const { return all_; }

    /// Replaces the marks with the squares that the triangles of these batches touch: COLOUR where they leave the
    /// depth as it was, DEPTH too where solids wrote it.
    void Mark(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const MeshDraw> meshes);

    struct Run {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool depth = false; ///< Whether the depth changed too.
    };

    /// Runs of squares with the same mark, one row of squares high, in pixels from the bottom left.
    [[nodiscard]] std::vector<Run> Runs() const;

private:
    /// The box around a mesh holds all its triangles, and so does its picture while all of it lies before the eye.
    void MarkBox(const MeshDraw& draw, std::uint8_t mark);

    /// Marks the squares under the rectangle around the corners, given in clip space.
    void MarkCorners(std::span<const Vec4> corners, std::uint8_t mark);

    [[nodiscard]] std::uint8_t At(int column, int row) const { return tiles_[Index(column, row)]; }

    [[nodiscard]] std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(wide_) + static_cast<std::size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    int wide_ = 0;
    int high_ = 0;
    std::vector<std::uint8_t> tiles_;
    bool all_ = true;
};

} // namespace lapfield
