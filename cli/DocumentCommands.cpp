/*
 * Runs the lists, slots, export, csv, resave and check commands. Unlike the other command groups,
 * args keeps the command at index 0, so FILE is args[1]. csv is handled first because it is the
 * only command here with an option; the others refuse any option. Exit codes are 0 for done, 1 for
 * a file that did not load or save, and 2 for wrong usage.
 */
#include "cli/DocumentCommands.h"

#include <ostream>

#include "cli/Args.h"
#include "cli/Usage.h"
#include "document/Document.h"
#include "document/Save.h"
#include "interchange/Csv.h"
#include "interchange/JsonExport.h"
#include "interchange/TextForms.h"

namespace velmar::cli {

namespace {

// One line per entry, "000 Name", whatever the name holds.
void PrintItem(std::ostream& out, int index, const std::string& name) {
    out << ItemText(index, LineText(name)) << '\n';
}

// Prints where the set list chunks are and both checksums. It returns 1 on a mismatch, so a script
// can use check as a test.
int Check(const Document& doc, std::ostream& out) {
    out << "SBK1 at " << doc.SbkPos() << '\n';
    if (doc.HasDirectory())
        out << "SDB1 at " << doc.SdbPos() << '\n';
    else
        out << "SDB1 missing\n";
    const int stored = doc.StoredChecksum();
    const int computed = doc.ComputeChecksum();
    out << "checksum stored " << stored << " computed " << computed << '\n';
    return stored == computed ? 0 : 1;
}

int Csv(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const auto& args = line.args;
    CsvOptions options;
    int list = 0;
    // csv takes FILE and an optional LIST: two or three arguments, counting the command.
    if (args.size() < 2 || args.size() > 3) return UsageError(err);
    if (args.size() == 3) {
        if (!ParseIndex(args[2], list)) return UsageError(err, "LIST is 0..127, not " + args[2]);
        // Without LIST, options.list keeps its CsvOptions default.
        options.list = list;
    }
    // The byte order mark is on unless --no-bom is given.
    options.byteOrderMark = !line.Has("no-bom");
    Document doc;
    if (!LoadOrReport(doc, args[1], err)) return 1;
    WriteSlotsCsv(doc, out, options);
    return 0;
}

}  // namespace

int RunDocumentCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& command = line.args[0];
    const auto& args = line.args;
    Document doc;
    if (command == "csv") {
        if (const int code = CheckOptions(line, {"no-bom"}, err)) return code;
        return Csv(line, out, err);
    }
    // Returns -1 before CheckOptions, so an option error is reported only for a command this group
    // owns.
    if (command != "lists" && command != "export" && command != "check" && command != "slots" &&
        command != "resave")
        return -1;
    if (const int code = CheckOptions(line, {}, err)) return code;
    if (command == "lists" || command == "export" || command == "check") {
        if (args.size() != 2) return UsageError(err);
        if (!LoadOrReport(doc, args[1], err)) return 1;
        if (command == "lists") {
            // Lists are printed from 0 to kSetListCount-1, each as "000 Name".
            for (int a = 0; a < kSetListCount; ++a) PrintItem(out, a, doc.GetListName(a));
        } else if (command == "export") {
            WriteSetListsJson(doc, args[1], out);
        } else {
            return Check(doc, out);
        }
        return 0;
    }
    if (command == "slots") {
        int list = 0;
        if (args.size() != 3) return UsageError(err);
        // The list index is checked before the load, so a bad LIST never reads the file.
        if (!ParseIndex(args[2], list)) return UsageError(err, "LIST is 0..127, not " + args[2]);
        if (!LoadOrReport(doc, args[1], err)) return 1;
        for (int s = 0; s < kSlotCount; ++s) PrintItem(out, s, doc.GetSlotName(list, s));
        return 0;
    }
    // resave
    if (args.size() != 3) return UsageError(err);
    if (!LoadOrReport(doc, args[1], err)) return 1;
    // resave writes to OUT, leaving FILE as it was unless the two names are the same file.
    const SaveResult saved = SaveDocument(doc, args[2], false);
    if (!saved.ok) {
        err << saved.error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace velmar::cli
