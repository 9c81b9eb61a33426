#pragma once

#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Carries out one line of a script, and answers with one line of JSON that holds "ok".
std::string runCommand(Driver& driver, std::string_view line);

/// A line for each command, for --help.
std::string describeCommands();

} // namespace drive
