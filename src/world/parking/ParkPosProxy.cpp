/*
 * Reads grid settings from the fields, then places child objects on the cells when the component
 * is created. Both components get positions from ParkGrid::Cell, but one counts along x first and
 * the other along z.
 */
#include "world/parking/ParkPosProxy.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

#include <algorithm>

namespace lapfield {
namespace {

void Place(Object& object, std::string name, Vec3 position) {
    object.SetName(std::move(name));
    object.SetLocalPosition(position);
    object.SetActive(true);
}

} // namespace

void ParkGrid::Load(Fields& fields) {
    fields.Read("addPosX", addPosX_);
    fields.Read("addPosZ", addPosZ_);
    fields.Read("RowCount", rowCount_);
    fields.Read("starPos", starPos_);
    // Both components divide by the row count, so 0 or a negative value becomes 1.
    rowCount_ = std::max(rowCount_, 1);
}

Vec3 ParkGrid::Cell(int x, int z) const {
    return starPos_ + Vec3(addPosX_ * static_cast<float>(x), 0.0f, addPosZ_ * static_cast<float>(z));
}

void ParkPosProxy::Load(Fields& fields) {
    ParkGrid::Load(fields);
    fields.Read("posCount", posCount_);
}

void ParkPosProxy::OnCreated() {
    if (Owner().ChildCount() == 0) {
        Log::Error("{} has no child to copy", Owner().Path());
        return;
    }
    Object& original = Owner().Child(0);
    original.SetActive(false);
    for (int i = 0; i < posCount_; ++i) {
        // With 6 to a row, copy 8 stands 2 steps along x and 1 along z. Its height is 0, whatever
        // starPos_ holds.
        const Vec3 cell = Cell(i % RowCount(), i / RowCount());
        Place(original.Clone(&Owner()), fmt::format("ParkPos_{}", i), {cell.x, 0.0f, cell.z});
    }
    original.Destroy();
}

void ParkPosSortProxy::Load(Fields& fields) {
    ParkGrid::Load(fields);
    fields.Read("titleName", titleName_);
}

void ParkPosSortProxy::OnCreated() {
    // With a row count of 6, child 8 stands 1 step along x and 2 along z, at the height of
    // starPos_.
    for (int i = 0; i < Owner().ChildCount(); ++i)
        Place(Owner().Child(i), fmt::format("{}_{}", titleName_, i), Cell(i / RowCount(), i % RowCount()));
}

} // namespace lapfield
