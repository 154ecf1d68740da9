#pragma once

#include <iosfwd>

namespace velmar::cli {

struct CommandLine;

// lists, slots, export, csv, resave, check. Returns the exit code, or -1 when the command is
// not one of these.
[[nodiscard]] int RunDocumentCommand(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace velmar::cli
