/*
 * Runs the import, diff and set commands. import and set load FILE, check every input value before
 * changing anything, and save to OUT only when all of them pass, so a wrong value writes nothing
 * and exits 2. diff loads two files and exits 1 when their set lists differ, keeping 2 for
 * trouble. The helpers index line.args with the command at 0.
 */
#include "cli/InterchangeCommands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "cli/Args.h"
#include "cli/Usage.h"
#include "document/Document.h"
#include "document/Save.h"
#include "document/SlotValues.h"
#include "editing/TextTools.h"
#include "interchange/Diff.h"
#include "interchange/JsonImport.h"

namespace velmar::cli {

namespace {

// The whole JSON text of a file, or of standard input for "-".
std::optional<std::string> ReadText(const std::string& name, std::ostream& err) {
    // Cleared first, so a read that fails without a system error does not print a stale reason.
    errno = 0;
    if (name == "-") {
        std::string text((std::istreambuf_iterator<char>(std::cin)),
                         std::istreambuf_iterator<char>());
        // Reads standard input to its end; only a stream error, not end of input, counts as
        // failure.
        if (!std::cin.bad()) return text;
    } else if (std::error_code ec; std::filesystem::is_directory(Utf8Path(name), ec)) {
        // Set by hand so that the message ends with the system's text for a directory.
        errno = EISDIR;
    } else {
        std::ifstream in(Utf8Path(name), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.is_open() && !in.bad()) return text;
    }
    err << "velmar-cli: cannot read " << name;
    // The system's reason is appended only when errno was set along the way.
    if (errno != 0) err << ": " << std::strerror(errno);
    err << '\n';
    return std::nullopt;
}

bool Save(Document& doc, const std::string& out, std::ostream& err) {
    const SaveResult saved = SaveDocument(doc, out, false);
    if (!saved.ok) err << saved.error << '\n';
    return saved.ok;
}

// Arguments are import FILE JSON OUT. PlanImport checks the whole JSON text before ApplyImport
// changes the document, so nothing is half applied.
int Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 4) return UsageError(err);
    Document doc;
    if (!LoadOrReport(doc, args[1], err)) return 1;
    const auto json = ReadText(args[2], err);
    if (!json) return 1;
    const ImportPlan plan = PlanImport(doc, *json);
    if (!plan.Ok()) {
        // Each error is prefixed with the JSON argument as given, e.g. "edit.json: …" or "-: …"
        // for standard input.
        for (const std::string& error : plan.errors) err << args[2] << ": " << error << '\n';
        err << "Nothing written.\n";
        return 2;
    }
    ApplyImport(doc, plan);
    // The save would refuse it too; this way the problem counts as the input's.
    if (const auto stray = FindStrayChunkTag(doc)) {
        err << *stray << "\nNothing written.\n";
        return 2;
    }
    if (!Save(doc, args[3], err)) return 1;
    // The summary is printed only after the save has succeeded.
    for (const std::string& line : ImportSummary(plan)) out << line << '\n';
    return 0;
}

// Arguments are diff A B. A load failure exits 2 here, not 1, because 1 already means that the
// files differ.
int Diff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) return UsageError(err);
    // Both files are loaded before any output, so a failing second file leaves no partial diff.
    Document docs[2];
    for (int i = 0; i < 2; ++i) {
        const std::string& name = args[static_cast<std::size_t>(i) + 1];
        const LoadResult loaded = docs[i].LoadFile(name);
        // Not every load message names the file; here it must say which of the two failed.
        if (!loaded.ok) {
            err << name << ": " << loaded.error << '\n';
            return 2;
        }
    }
    const Document& a = docs[0];
    const Document& b = docs[1];
    const std::vector<std::string> lines = DiffSetLists(a, b);
    for (const std::string& line : lines) out << line << '\n';
    return lines.empty() ? 0 : 1;
}

// "N" or "FIRST-LAST", both 0..127, FIRST <= LAST.
bool ParseSlots(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return ParseIndex(text, first) && ParseIndex(text, last);
    return ParseIndex(text.substr(0, dash), first) && ParseIndex(text.substr(dash + 1), last) &&
           first <= last;
}

// Arguments are set FILE OUT LIST SLOTS.
int Set(const CommandLine& line, std::ostream& err) {
    const auto& args = line.args;
    if (args.size() != 5) return UsageError(err);
    int list = 0;
    int first = 0;
    int last = 0;
    if (!ParseIndex(args[3], list)) return UsageError(err, "LIST is 0..127, not " + args[3]);
    if (!ParseSlots(args[4], first, last))
        return UsageError(err, "SLOTS is a slot 0..127 or a range FIRST-LAST, not " + args[4]);
    // CheckOptions has already limited the options to these four, so a non-empty map means at
    // least one value to set.
    if (line.options.empty())
        return UsageError(err, "set needs --volume, --transpose, --hold or --sound");

    const auto volumeText = line.Value("volume");
    const auto transposeText = line.Value("transpose");
    const auto holdText = line.Value("hold");
    const auto soundText = line.Value("sound");
    std::optional<VolumeArgument> volume;
    std::optional<int> transpose;
    std::optional<int> hold;
    std::optional<SoundRef> sound;
    // All four values are parsed before the load, so a bad value exits 2 without reading FILE.
    if (volumeText && !(volume = ParseVolumeArgument(*volumeText)))
        return UsageError(err,
                          "--volume " + *volumeText + ": give 0..127 to set, +N or -N to shift");
    if (transposeText && !(transpose = ParseTranspose(*transposeText)))
        return UsageError(err, "--transpose " + *transposeText + ": give -24..+24");
    if (holdText && !(hold = ParseHoldSeconds(*holdText)))
        return UsageError(
            err,
            "--hold " + *holdText +
                ": give seconds, one of 0, 0.5, 1 .. 10, 12, 14, 16, 18, 20, 25, 30, 40, 50, 60");
    if (soundText && !(sound = ParseSoundText(*soundText)))
        return UsageError(
            err, "--sound " + *soundText +
                     ": not a sound; give it as shown, \"CMB INT-A 005\", \"PRG USR-AA 127\", "
                     "\"SEQ 012\"");

    Document doc;
    if (!LoadOrReport(doc, args[1], err)) return 1;
    // Every value was checked above, so none of the writers refuses.
    for (int s = first; s <= last; ++s) {
        if (sound) (void)SetSound(doc, list, s, SoundForSlot(doc, list, s, *sound));
        // A +N or -N shift applies to each slot's own current volume. Slots at 60 and 80 given +10
        // therefore become 70 and 90.
        if (volume) (void)SetVolume(doc, list, s, ApplyVolume(GetVolume(doc, list, s), *volume));
        if (transpose) (void)SetTranspose(doc, list, s, *transpose);
        if (hold) (void)SetHoldCode(doc, list, s, *hold);
    }
    // The save happens only after every slot in the range has been written.
    return Save(doc, args[2], err) ? 0 : 1;
}

}  // namespace

int RunInterchangeCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& command = line.args[0];
    if (command == "import" || command == "diff") {
        if (const int code = CheckOptions(line, {}, err)) return code;
        return command == "import" ? Import(line.args, out, err) : Diff(line.args, out, err);
    }
    if (command == "set") {
        if (const int code = CheckOptions(line, {"volume", "transpose", "hold", "sound"}, err))
            return code;
        return Set(line, err);
    }
    return -1;
}

}  // namespace velmar::cli
