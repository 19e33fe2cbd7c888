/*
 * Logs the place and text of a failed check before aborting, as nothing runs afterwards.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace lapfield {

void FailAssertion(const char* expression, const char* file, int line) {
    Log::Error("{}:{}: the assumption `{}` does not hold", file, line, expression);
    std::abort();
}

} // namespace lapfield
