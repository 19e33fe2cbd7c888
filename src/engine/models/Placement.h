// Where a model's part stands, and where its copies do.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace lapfield {

class Fields;

/// One matrix for each copy: scaled, turned, repeated, moved to `at` and mirrored, in this order.
[[nodiscard]] std::vector<Mat4> ReadPlacements(Fields& fields);

} // namespace lapfield
