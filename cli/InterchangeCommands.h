#pragma once

#include <iosfwd>

namespace velmar::cli {

struct CommandLine;

// import, diff, set. Returns the exit code, or -1 when the command is not one of these.
[[nodiscard]] int RunInterchangeCommand(const CommandLine& line, std::ostream& out,
                                        std::ostream& err);

}  // namespace velmar::cli
