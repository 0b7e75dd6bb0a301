#pragma once

#include <iosfwd>

namespace vevizir::drive {

class Driver;

// Runs a script, one command a line (docs/driver.md). Throws a Failure that names the first line that fails.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace vevizir::drive
