/*
 * Runs the report, compare, find and similar commands on one loaded file. RunAnalysisCommand takes
 * the command off the front of the arguments and refuses any option the command does not accept.
 * It then hands the rest to one helper per command, so FILE is args[0] in each helper. Every
 * helper checks its argument count and indices before it loads the file, so wrong usage returns 2
 * without reading anything. A file that does not load returns 1. Results go to `out`; messages and
 * usage go to `err`.
 */
#include "cli/AnalysisCommands.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "analysis/Compare.h"
#include "analysis/Find.h"
#include "analysis/Reports.h"
#include "analysis/SimilarSlots.h"
#include "cli/Args.h"
#include "cli/SoundOrder.h"
#include "cli/Usage.h"
#include "document/Cp1252.h"
#include "document/Document.h"
#include "interchange/TextForms.h"

namespace velmar::cli {

namespace {

// The reports go out as UTF-8 with their texts as they are, line ends (CR LF) included.
void Print(std::ostream& out, std::string_view fileText) {
    // The document's texts are Windows-1252, so every report passes through Cp1252ToUtf8 on its
    // way out.
    out << Cp1252ToUtf8(fileText);
}

// Arguments are FILE LIST KIND. The list and the report kind are both checked before the load, so
// a misspelt kind never costs a file read.
int Report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int list = 0;
    if (args.size() != 3) return UsageError(err);
    // ParseIndex accepts only a whole decimal number from 0 to 127, so "12x" and "128" both end
    // here.
    if (!ParseIndex(args[1], list)) return UsageError(err, "LIST is 0..127, not " + args[1]);
    const std::string& kind = args[2];
    if (kind != "by-number" && kind != "by-sound" && kind != "comments")
        return UsageError(err, "the report is by-number, by-sound or comments, not " + kind);
    Document doc;
    if (!LoadOrReport(doc, args[0], err)) return 1;
    if (kind == "by-number")
        Print(out, ListBySlotNumber(doc, list));
    else if (kind == "by-sound")
        Print(out, ListBySound(doc, list, SoundOrder()));
    else
        Print(out, ListWithComments(doc, list));
    return 0;
}

// Arguments are FILE A B. Giving the same list twice counts as wrong usage, because a list
// compared with itself has nothing to show.
int Compare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int a = 0;
    int b = 0;
    if (args.size() != 3) return UsageError(err);
    if (!ParseIndex(args[1], a) || !ParseIndex(args[2], b) || a == b)
        return UsageError(err, "A and B are two different set lists 0..127");
    Document doc;
    if (!LoadOrReport(doc, args[0], err)) return 1;
    // As in the window, the lower-numbered set list is A.
    const auto report = CompareSetLists(doc, std::min(a, b), std::max(a, b));
    // An empty result means the two lists match by slot name. That still exits 0, with the fixed
    // message in place of a report.
    if (report)
        Print(out, *report);
    else
        out << kNoDifferencesFound << '\n';
    return 0;
}

// Arguments are FILE TEXT; `comments` is the --comments flag, carried into the query unchanged.
int Find(const std::vector<std::string>& args, bool comments, std::ostream& out,
         std::ostream& err) {
    if (args.size() != 2) return UsageError(err);
    Document doc;
    if (!LoadOrReport(doc, args[0], err)) return 1;
    std::string bad;
    // The UTF-8 argument is converted to the file's encoding. An empty optional means TEXT holds a
    // character Windows-1252 has no byte for.
    const auto text = ExactCp1252(args[1], bad);
    // A text the file cannot hold matches no slot.
    if (!text || text->empty()) return 0;
    const FindQuery query{*text, comments};
    // One line per hit: list and slot as three digits, then the escaped slot name. For example,
    // slot 12 of list 3 prints as "003 012 Intro".
    for (const SlotAddress& at : FindAllAcrossLists(doc, query)) {
        out << ThreeDigits(at.list) << ' ' << ThreeDigits(at.slot) << ' '
            << LineText(doc.GetSlotName(at.list, at.slot)) << '\n';
    }
    return 0;
}

// Works like ParseIndex but for a percentage. The text must be entirely a number, so "50%" or "
// 50" fail, and "-5" parses but falls outside 0..100.
bool ParseThreshold(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0 && value <= 100;
}

// Arguments are FILE LIST SLOT. The five criteria flags are copied straight from the options, and
// the threshold starts at 50.
int Similar(const CommandLine& line, const std::vector<std::string>& args, std::ostream& out,
            std::ostream& err) {
    int list = 0;
    int slot = 0;
    if (args.size() != 3) return UsageError(err);
    if (!ParseIndex(args[1], list) || !ParseIndex(args[2], slot))
        return UsageError(err, "LIST and SLOT are 0..127");
    SimilarCriteria criteria{line.Has("same-name"),    line.Has("similar-name"),
                             line.Has("same-comment"), line.Has("similar-comment"),
                             line.Has("same-sound"),   50};
    // The default of 50 is overwritten only when --threshold is given. A bad value returns before
    // the file is loaded.
    if (const auto threshold = line.Value("threshold");
        threshold && !ParseThreshold(*threshold, criteria.threshold))
        return UsageError(err, "--threshold is 0..100, not " + *threshold);
    Document doc;
    if (!LoadOrReport(doc, args[0], err)) return 1;
    for (const SimilarHit& hit : FindSimilarSlots(doc, list, slot, criteria)) {
        // The label is the hit's place, a line break, and the name.
        const std::size_t lineEnd = hit.label.find("\r\n");
        // Each hit prints as "nameState commentState soundState place | name".
        out << hit.nameState << ' ' << hit.commentState << ' ' << hit.soundState << ' ';
        if (lineEnd == std::string::npos)
            out << LineText(hit.label);
        else
            out << hit.label.substr(0, lineEnd) << " | " << LineText(hit.label.substr(lineEnd + 2));
        out << '\n';
    }
    return 0;
}

}  // namespace

// The caller must make sure line.args is not empty, since args[0] is read unchecked. The helpers
// get a copy without the command, so FILE sits at index 0 for them.
int RunAnalysisCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& command = line.args[0];
    const std::vector<std::string> args(line.args.begin() + 1, line.args.end());
    if (command == "report" || command == "compare") {
        // An empty allowed list makes any option at all a usage error for report and compare.
        if (const int code = CheckOptions(line, {}, err)) return code;
        return command == "report" ? Report(args, out, err) : Compare(args, out, err);
    }
    if (command == "find") {
        if (const int code = CheckOptions(line, {"comments"}, err)) return code;
        return Find(args, line.Has("comments"), out, err);
    }
    if (command == "similar") {
        if (const int code = CheckOptions(line,
                                          {"same-name", "similar-name", "same-comment",
                                           "similar-comment", "same-sound", "threshold"},
                                          err))
            return code;
        return Similar(line, args, out, err);
    }
    // -1 tells the caller this group does not know the command, so it can try the next group.
    return -1;
}

}  // namespace velmar::cli
