// Loads the configuration tables at start-up.
#pragma once

#include "engine/timing/Routine.h"

namespace lapfield::RefDataMgr {

/// One table a frame. A missing or faulty table is logged and never stops the rest.
Routine Init();

} // namespace lapfield::RefDataMgr
