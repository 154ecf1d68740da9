#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The command line split into arguments and options. Options may stand anywhere, take their
// value as "--name=value" or "--name value", and "--" ends them. With Qt at hand the parsing is
// QCommandLineParser's; without it a small parser that follows the same rules.
namespace velmar::cli {

struct CommandLine {
    std::vector<std::string> args;  // the command first; in the order given, UTF-8 as typed
    std::map<std::string, std::string> options;  // by long name; "" for a flag
    [[nodiscard]] bool Has(const std::string& name) const { return options.count(name) != 0; }
    [[nodiscard]] std::optional<std::string> Value(const std::string& name) const;
};

struct ParsedCommandLine {
    CommandLine line;
    std::string error;  // empty when the options were understood
};

[[nodiscard]] ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace velmar::cli
