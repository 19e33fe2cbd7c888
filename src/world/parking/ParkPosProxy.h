// Two components that lay objects out on the grid of the car park.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace lapfield {

class ParkGrid : public Component {
protected:
    void Load(Fields& fields) override;

    /// The local position that many steps along x and z from the start.
    [[nodiscard]] Vec3 Cell(int x, int z) const;
    [[nodiscard]] int RowCount() const { return rowCount_; }

private:
    float addPosX_ = -4.0f;
    float addPosZ_ = -8.0f;
    int rowCount_ = 6;
    Vec3 starPos_{7.7f, 0.0f, -25.5f};
};

/// Replaces its first child with copies of it on the ground, row after row.
class ParkPosProxy : public ParkGrid {
protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    int posCount_ = 24;
};

/// Arranges and names the children it has, column after column.
class ParkPosSortProxy : public ParkGrid {
protected:
    void Load(Fields& fields) override;
    void OnCreated() override;

private:
    std::string titleName_ = "CarPos";
};

} // namespace lapfield
