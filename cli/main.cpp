// velmar-cli: the set lists of a KRONOS PCG file for scripts, spreadsheets and version
// control. Texts are printed as UTF-8; the file stores them in Windows-1252.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/AnalysisCommands.h"
#include "cli/Args.h"
#include "cli/DocumentCommands.h"
#include "cli/InterchangeCommands.h"
#include "cli/Usage.h"

namespace {

using namespace velmar::cli;

int Run(int argc, char** argv, std::ostream& out, std::ostream& err, std::string& command) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) return UsageError(err, parsed.error);
    const CommandLine& line = parsed.line;
    if (line.Has("help")) {
        out << UsageText();
        return 0;
    }
    if (line.Has("version")) {
        out << "velmar-cli " << VELMAR_VERSION << '\n';
        return 0;
    }
    if (line.args.empty()) return UsageError(err);
    command = line.args[0];
    int code = RunDocumentCommand(line, out, err);
    if (code < 0) code = RunAnalysisCommand(line, out, err);
    if (code < 0) code = RunInterchangeCommand(line, out, err);
    return code >= 0 ? code : UsageError(err, "unknown command " + line.args[0]);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::string command;
    const int code = Run(argc, argv, std::cout, std::cerr, command);
    // A full disk or a closed pipe shows only here, when the buffered output goes out.
    std::cout.flush();
    if (!std::cout) {
        const int error = errno;
        std::cerr << "velmar-cli: cannot write the output: " << std::strerror(error) << '\n';
        // diff keeps 1 for "different"; trouble is 2 there.
        return command == "diff" ? 2 : 1;
    }
    return code;
}
