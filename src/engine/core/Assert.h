// Checks of what the code assumes. A failed check stops a debug or sanitizer build, naming the file, the line and the
// expression; a release build (NDEBUG) neither checks nor evaluates the expression.
#pragma once

namespace lapfield {

/// Logs the failed check and aborts.
[[noreturn]] void FailAssertion(const char* expression, const char* file, int line);

} // namespace lapfield

#ifdef NDEBUG
#define LAPFIELD_ASSERT(expression) static_cast<void>(sizeof((expression) ? true : false))
#else
#define LAPFIELD_ASSERT(expression)                                                                                    \
    ((expression) ? static_cast<void>(0) : ::lapfield::FailAssertion(#expression, __FILE__, __LINE__))
#endif
