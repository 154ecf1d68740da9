#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

struct CommandLine;

// The usage text: on standard output for --help, on standard error after wrong usage.
[[nodiscard]] const char* UsageText();
// Prints "velmar-cli: " and the problem (when there is one), then the usage, to `err`;
// returns the exit code for wrong usage (2).
int UsageError(std::ostream& err, const std::string& problem = {});
// The exit code for wrong usage when the command line gives an option the command does not
// take (after printing the usage), else 0.
[[nodiscard]] int CheckOptions(const CommandLine& line, std::initializer_list<const char*> allowed,
                               std::ostream& err);
// Loads the file; on failure prints the load's error text to `err`.
[[nodiscard]] bool LoadOrReport(Document& doc, const std::string& name, std::ostream& err);
// A set list or slot index 0..127.
[[nodiscard]] bool ParseIndex(const std::string& text, int& value);

}  // namespace velmar::cli
