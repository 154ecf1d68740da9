/*
 * Helpers shared by the three command groups: the usage text, usage errors, option checks, loading
 * with its error message, and index parsing. UsageError returns the usage exit code, so callers
 * can return its result directly.
 */
#include "cli/Usage.h"

#include <charconv>
#include <ostream>

#include "cli/Args.h"
#include "document/Document.h"

namespace velmar::cli {

// Returns a string literal, so the pointer stays valid for the whole run.
const char* UsageText() {
    return "usage: velmar-cli COMMAND ARGUMENTS [OPTIONS]\n"
           "The set lists of a KRONOS PCG file for scripts, spreadsheets and version control.\n"
           "Texts are UTF-8. In outputs of one record a line, control characters and the\n"
           "backslash in names are escaped: \\r \\n \\t \\x1b \\\\. Options may stand anywhere "
           "and\n"
           "take their value as --name=VALUE or --name VALUE; -- ends the options.\n"
           "\n"
           "  lists FILE             the 128 set lists, one a line (\"000 Name\")\n"
           "  slots FILE LIST        the 128 slots of set list LIST (0..127)\n"
           "  export FILE            every set list and slot as one JSON document\n"
           "  import FILE JSON OUT   apply an edited export (JSON file, - for standard input)\n"
           "                         to FILE and save the result as OUT; prints what changed.\n"
           "                         Nothing is written when any value is wrong.\n"
           "  csv FILE [LIST] [--no-bom]\n"
           "                         the slots of all set lists (or of LIST) as CSV, UTF-8\n"
           "                         with a byte order mark (spreadsheets need it)\n"
           "  set FILE OUT LIST SLOTS [--volume V] [--transpose T] [--hold H] [--sound TEXT]\n"
           "                         set values of the slots SLOTS (N or FIRST-LAST) of set\n"
           "                         list LIST and save as OUT. V: 0..127, or +N / -N to\n"
           "                         shift within 0..127; T: -24..+24; H: seconds (0, 0.5, 1\n"
           "                         .. 10, 12, 14, 16, 18, 20, 25, 30, 40, 50, 60); TEXT: the\n"
           "                         sound as shown, \"CMB INT-A 005\", \"PRG USR-AA 127\", \"SEQ "
           "012\"\n"
           "  diff A B               the set list fields that differ between two files, one\n"
           "                         a line (\"List 003 Slot 012 name: 'Intro' -> 'Intro 2'\")\n"
           "  resave FILE OUT        load FILE and save it as OUT (checksum recomputed)\n"
           "  check FILE             where the set list chunks are, and the checksum\n"
           "  report FILE LIST by-number|by-sound|comments\n"
           "                         a generated list of set list LIST (CR LF line ends)\n"
           "  compare FILE A B       the comparison of set lists A and B by slot name\n"
           "  find FILE TEXT [--comments]\n"
           "                         every slot whose name (or comment) holds TEXT\n"
           "  similar FILE LIST SLOT [--same-name] [--similar-name] [--same-comment]\n"
           "          [--similar-comment] [--same-sound] [--threshold N]\n"
           "                         the similar-slot finder's hits for that slot\n"
           "                         (threshold 0..100 percent, default 50)\n"
           "  -h, --help             this text\n"
           "  --version              the program's version\n"
           "\n"
           "Exit status: 0 done; 1 a file could not be read or written, or check found a\n"
           "wrong checksum; 2 wrong usage or a wrong value (nothing written).\n"
           "diff: 0 the set lists are equal, 1 they differ, 2 trouble (wrong usage, a file\n"
           "that does not load, output that cannot be written).\n";
}

int UsageError(std::ostream& err, const std::string& problem) {
    // An empty problem prints only the usage, as for a wrong argument count.
    if (!problem.empty()) err << "velmar-cli: " << problem << '\n';
    err << UsageText();
    return 2;
}

int CheckOptions(const CommandLine& line, std::initializer_list<const char*> allowed,
                 std::ostream& err) {
    // The options map is ordered by name, so when several options are not allowed, the
    // alphabetically first one is reported.
    for (const auto& [name, value] : line.options) {
        bool known = false;
        for (const char* option : allowed) known = known || name == option;
        if (!known)
            return UsageError(err, "the command " + line.args[0] + " takes no option --" + name);
    }
    return 0;
}

bool LoadOrReport(Document& doc, const std::string& name, std::ostream& err) {
    const LoadResult loaded = doc.LoadFile(name);
    // The message holds the name as typed (UTF-8) and no text from inside the file.
    if (!loaded.ok) err << loaded.error << '\n';
    return loaded.ok;
}

// from_chars must consume the whole text and takes no sign or spaces. "007" gives 7, while "+5", "
// 5" and "5x" fail. "-1" parses but fails the range check, and a number too large for int fails
// with an out-of-range error.
bool ParseIndex(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0 && value <= 127;
}

}  // namespace velmar::cli
