#pragma once

#include <iosfwd>

namespace velmar::cli {

struct CommandLine;

// report, compare, find, similar. Returns the exit code (0 done, 1 the file did not load,
// 2 wrong usage), or -1 when the command is not one of these.
[[nodiscard]] int RunAnalysisCommand(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace velmar::cli
