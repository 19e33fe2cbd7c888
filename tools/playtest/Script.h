// The command language of playtest: one command a line, with blank lines and those that begin with # left out.
#pragma once

#include <iosfwd>

namespace lapfield {

class Driver;

/// Writes a line for each question asked. A command that fails is logged as an error and the script goes on; a
/// question that fails is answered with "error".
void RunScript(Driver& driver, std::istream& script, std::ostream& answers);

} // namespace lapfield
