/*
 * Tests the interchange commands of velmar-cli (export and import of JSON, csv, diff and set) by
 * running them through Cli on images written into a scratch directory, then reading the written
 * files back or loading them into a Document. Edits go through the JSON text: an export is split
 * with Lines, one slot's line is changed with Replace at the index SlotLine gives, and the joined
 * text is imported. The reports of import and diff and the result of DiffSetLists are compared
 * with each other. Exit codes follow one scheme: 0 for success, 1 when a file cannot be read or
 * written, 2 for wrong input or usage, except that diff uses 1 for found differences and 2 for
 * every failure. A refused import or set must leave no output file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "DocTestSupport.h"
#include "InterchangeFixture.h"
#include "document/SlotValues.h"
#include "interchange/Diff.h"

namespace velmar {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::ScratchDir;

// Reads the whole file as bytes, so outputs can be compared byte for byte.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Binary mode writes the text exactly as given.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

using testing::Join;
using testing::Lines;
using testing::Replace;
using testing::SlotLine;

class CliInterchange : public ::testing::Test {
  protected:
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    std::string Write(const fixtures::PcgImage& image, const std::string& name) {
        const std::string path = dir_.File(name);
        EXPECT_FALSE(fixtures::WriteBytes(path, image.bytes));
        return path;
    }
    ScratchDir dir_;
};

// export then import of the unchanged JSON writes the input again, byte for byte; only a
// wrong checksum byte is put right.
TEST_F(CliInterchange, ExportThenImportGivesTheSameFile) {
    // Two seeds give two different random contents, including stored values beyond the editable
    // ranges.
    for (std::uint64_t seed : {5, 6}) {
        SCOPED_TRACE(seed);
        fixtures::PcgImage image = testing::OddImage(seed);
        const std::string in = Write(image, "in.pcg");
        const std::string json = dir_.File("in.json");
        ASSERT_EQ(Cli("export " + in + " >" + json, dir_).code, 0);
        const CliRun run = Cli("import " + in + " " + json + " " + dir_.File("out.pcg"), dir_);
        EXPECT_EQ(run.code, 0) << run.err;
        // With the JSON unchanged import reports "No changes" and writes the input file again
        // unchanged.
        EXPECT_EQ(run.out, "No changes\n");
        EXPECT_EQ(ReadFile(dir_.File("out.pcg")), ReadFile(in));

        // sbkPos + 11 holds the stored checksum; XOR with 0x5A makes it wrong while every other
        // byte stays. Import must write the correct sum, which is the original byte: the corrupted
        // value XOR 0x5A again.
        const std::size_t checksum = *image.sbkPos + 11;
        image.bytes[checksum] ^= 0x5A;
        const std::string wrong = Write(image, "wrong.pcg");
        // "-" in the JSON's place makes import read the export from standard input.
        ASSERT_EQ(Cli("import " + wrong + " - " + dir_.File("out2.pcg") + " <" + json, dir_).code,
                  0);
        std::string expected = ReadFile(wrong);
        expected[checksum] = static_cast<char>(image.bytes[checksum] ^ 0x5A);
        EXPECT_EQ(ReadFile(dir_.File("out2.pcg")), expected);
    }
}

TEST_F(CliInterchange, ImportPrintsWhatChangedAndDiffAgrees) {
    const std::string in = Write(testing::BlankImage(), "in.pcg");
    std::vector<std::string> lines = Lines(Cli("export " + in, dir_).out);
    // In the blank image every name is empty and every value 0, so the before values of the report
    // are known.
    Replace(lines[SlotLine(3, 12)], "\"name\": \"\"", "\"name\": \"Intro 2\"");
    Replace(lines[SlotLine(3, 12)], "\"volume\": 0,", "\"volume\": 90,");
    Replace(lines[SlotLine(3, 13)], "\"comment\": \"\"", "\"comment\": \"Count\\tin\"");
    WriteFile(dir_.File("edit.json"), Join(lines));
    const std::string out = dir_.File("out.pcg");
    const CliRun run = Cli("import " + in + " " + dir_.File("edit.json") + " " + out, dir_);
    EXPECT_EQ(run.code, 0) << run.err;
    // The same three changes must come from import and from diff of the two files; the TAB in the
    // comment arrives as a blank.
    const std::string changes =
        "List 003 Slot 012 name: '' -> 'Intro 2'\n"
        "List 003 Slot 012 volume: 0 -> 90\n"
        "List 003 Slot 013 comment: '' -> 'Count in'\n";
    // The TAB warning follows the changes and is not counted in "3 changes".
    EXPECT_EQ(run.out,
              changes +
                  "List 003 Slot 013 comment: TABs became blanks, KRONOS cannot handle them\n"
                  "3 changes\n");
    const CliRun diff = Cli("diff " + in + " " + out, dir_);
    EXPECT_EQ(diff.code, 1);
    EXPECT_EQ(diff.out, changes);
    // Comparing a file with itself finds nothing and exits 0.
    EXPECT_EQ(Cli("diff " + in + " " + in, dir_).code, 0);
}

TEST_F(CliInterchange, WrongImportsWriteNothing) {
    fixtures::PcgImage image = testing::BlankImage();
    const std::string in = Write(image, "in.pcg");
    const std::vector<std::string> lines = Lines(Cli("export " + in, dir_).out);
    // from is replaced by to in slot 12's line; error is the text that must follow the JSON file's
    // name at the start of standard error.
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    } cases[] = {
        {"\"volume\": 0,", "\"volume\": 130,",
         ": List 003 Slot 012 volume: 130 is out of range 0..127"},
        {"\"Default\"", "\"Teal\"", ": List 003 Slot 012 color: unknown color 'Teal'"},
        {"\"index\": 12,", "\"index\": 12", ": line 402, column 15: expected ',' or '}'"},
    };
    const std::string out = dir_.File("out.pcg");
    // The last case drops the comma after the index; the parser then stops at column 15, the quote
    // that starts "name" where ',' or '}' was due, on the line SlotLine(3, 12) gives, counted from
    // 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::vector<std::string> edited = lines;
        Replace(edited[SlotLine(3, 12)], c.from, c.to);
        const std::string json = dir_.File("bad.json");
        WriteFile(json, Join(edited));
        const CliRun run = Cli("import " + in + " " + json + " " + out, dir_);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        // The message begins with the JSON file's name followed directly by the error text.
        EXPECT_EQ(run.err.substr(0, json.size() + std::string(c.error).size()), json + c.error);
        EXPECT_NE(run.err.find("\nNothing written.\n"), std::string::npos);
        EXPECT_FALSE(Exists(out));
    }
    // A name holding a chunk tag would make the file unreadable: refused like a wrong value.
    std::vector<std::string> tagged = lines;
    // "xSDB1" carries the chunk tag SDB1 inside a name, so import refuses it with exit 2 and names
    // slot and set list.
    Replace(tagged[SlotLine(3, 12)], "\"name\": \"\"", "\"name\": \"xSDB1\"");
    WriteFile(dir_.File("tag.json"), Join(tagged));
    const CliRun tag = Cli("import " + in + " " + dir_.File("tag.json") + " " + out, dir_);
    EXPECT_EQ(tag.code, 2);
    EXPECT_NE(tag.err.find("the name of slot 012 in set list 003 contains the text \"SDB1\""),
              std::string::npos);
    EXPECT_FALSE(Exists(out));
    // Files that cannot be read or written are failures (1), not wrong input.
    EXPECT_EQ(Cli("import " + in + " " + dir_.File("none.json") + " " + out, dir_).code, 1);
    EXPECT_EQ(
        Cli("import " + dir_.File("none.pcg") + " " + dir_.File("tag.json") + " " + out, dir_).code,
        1);
    // The unchanged export into a missing directory fails only at writing: exit 1, error 010
    // first, nothing on standard output.
    WriteFile(dir_.File("same.json"), Join(lines));
    const CliRun unwritable =
        Cli("import " + in + " " + dir_.File("same.json") + " " + dir_.File("no/out.pcg"), dir_);
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_EQ(unwritable.err.rfind("Error 010: Cannot write file!\n", 0), 0u);
    EXPECT_EQ(unwritable.out, "");
}

TEST_F(CliInterchange, CsvOfAllListsOrOne) {
    const std::string in = Write(testing::OddImage(), "in.pcg");
    const CliRun all = Cli("csv " + in, dir_);
    EXPECT_EQ(all.code, 0);
    // The CSV of all lists starts with the UTF-8 byte order mark and a header line ended by CR LF.
    EXPECT_EQ(all.out.rfind("\xEF\xBB\xBFList,List "
                            "Name,Slot,Name,Sound,Transpose,Hold,Volume,Color,Size,Comment\r\n",
                            0),
              0u);
    // --no-bom leaves the mark out, so the output starts with the header.
    const CliRun one = Cli("csv " + in + " 1 --no-bom", dir_);
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(one.out.rfind("List,", 0), 0u);
    // Slot 9's name keeps its leading and trailing blanks inside quotes, and the list name is
    // printed in UTF-8.
    EXPECT_NE(one.out.find("\r\n1,Gig \xC3\x84rger,9,\" padded \","), std::string::npos);
    // The rows of list 1 alone must appear unchanged inside the CSV of all lists.
    EXPECT_NE(all.out.find(one.out.substr(one.out.find("\r\n") + 2)), std::string::npos);
    // 128 is outside 0..127, so the list argument is wrong usage.
    EXPECT_EQ(Cli("csv " + in + " 128", dir_).code, 2);
}

TEST_F(CliInterchange, DiffExitStatusFollowsDiff) {
    const std::string a = Write(testing::BlankImage(), "a.pcg");
    fixtures::PcgImage changed = testing::BlankImage();
    fixtures::PutSlotName(changed, 3, 12, "Intro");
    const std::string b = Write(changed, "b.pcg");
    const CliRun same = Cli("diff " + a + " " + a, dir_);
    EXPECT_EQ(same.code, 0);
    EXPECT_EQ(same.out, "");
    const CliRun differ = Cli("diff " + a + " " + b, dir_);
    EXPECT_EQ(differ.code, 1);
    EXPECT_EQ(differ.out, "List 003 Slot 012 name: '' -> 'Intro'\n");
    const CliRun missing = Cli("diff " + a + " " + dir_.File("c.pcg"), dir_);
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err.rfind(dir_.File("c.pcg") + ": Error 001", 0), 0u);
    EXPECT_EQ(Cli("diff " + a, dir_).code, 2);
    // For diff an output that cannot be written is exit 2, since 1 already means "files differ".
    EXPECT_EQ(Cli("diff " + a + " " + b + " >/dev/full", dir_).code, 2);
}

TEST_F(CliInterchange, SetWritesTheValuesOfARangeOfSlots) {
    fixtures::PcgImage image = testing::BlankImage();
    fixtures::PutVolume(image, 3, 10, 120);
    fixtures::PutVolume(image, 3, 11, 200);  // beyond the range: the shift keeps within it
    fixtures::PutSound(image, 3, 12, 1, 17, 0);
    const std::string in = Write(image, "in.pcg");
    const std::string out = dir_.File("out.pcg");
    // One command sets slots 10 to 12 of set list 3: +5 shifts the volume, --transpose=-3 uses the
    // = form, hold and sound are set outright.
    const CliRun run =
        Cli("set " + in + " " + out +
                " 3 10-12 --volume +5 --transpose=-3 --hold 0.5 --sound 'PRG USR-A 009'",
            dir_);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    Document before;
    Document after;
    ASSERT_TRUE(before.LoadFile(in).ok);
    ASSERT_TRUE(after.LoadFile(out).ok);
    std::vector<std::string> expected;
    // Shifts stay within 0..127: 120 + 5 = 125, 200 + 5 stops at 127, 0 + 5 = 5.
    const char* volumes[] = {"120 -> 125", "200 -> 127", "0 -> 5"};
    // Slots 10 and 11 keep their blank sound bytes, while slot 12 had its sound set by PutSound,
    // so its old sound text differs.
    const char* sounds[] = {"'CMB INT-A 000' -> 'PRG USR-A 009'",
                            "'CMB INT-A 000' -> 'PRG USR-A 009'",
                            "'PRG USR-A 000' -> 'PRG USR-A 009'"};
    for (int s = 10; s <= 12; ++s) {
        const std::string at = "List 003 Slot 0" + std::to_string(s) + " ";
        expected.push_back(at + "sound: " + sounds[s - 10]);
        expected.push_back(at + "volume: " + volumes[s - 10]);
        expected.push_back(at + "transpose: 0 -> -3");
        expected.push_back(at + "hold: 0 -> 0.5");
    }
    // DiffSetLists gives per slot the fields in the order sound, volume, transpose, hold, the same
    // order as expected.
    EXPECT_EQ(DiffSetLists(before, after), expected);
    EXPECT_EQ(GetSound(after, 3, 12).bank, 17);  // the duplicate code read the chosen bank already
    // set reads the unchanged input again, not the earlier output, so slot 10 goes from 120 to
    // 110.
    EXPECT_EQ(Cli("set " + in + " " + out + " 3 10 --volume=-10", dir_).code, 0);
    ASSERT_TRUE(after.LoadFile(out).ok);
    EXPECT_EQ(GetVolume(after, 3, 10), 110);
}

TEST_F(CliInterchange, SetNamesTheWrongArgument) {
    const std::string in = Write(testing::BlankImage(), "in.pcg");
    const std::string out = dir_.File("out.pcg");
    // Each case must exit 2 and leave no output file; some messages are checked only as far as
    // their fixed start.
    const std::pair<std::string, std::string> cases[] = {
        {"3 1 --volume 128", "velmar-cli: --volume 128: give 0..127 to set, +N or -N to shift\n"},
        {"3 1 --volume +x", "velmar-cli: --volume +x: "},
        {"3 1 --transpose 25", "velmar-cli: --transpose 25: give -24..+24\n"},
        {"3 1 --hold 11", "velmar-cli: --hold 11: give seconds"},
        {"3 1 --sound 'CMB INT-H 001'", "velmar-cli: --sound CMB INT-H 001: not a sound"},
        {"3 1", "velmar-cli: set needs --volume, --transpose, --hold or --sound\n"},
        {"128 1 --hold 1", "velmar-cli: LIST is 0..127, not 128\n"},
        {"3 12-10 --hold 1",
         "velmar-cli: SLOTS is a slot 0..127 or a range FIRST-LAST, not 12-10\n"},
        {"3 1-128 --hold 1",
         "velmar-cli: SLOTS is a slot 0..127 or a range FIRST-LAST, not 1-128\n"},
        {"3 1 --comments", "velmar-cli: the command set takes no option --comments\n"},
    };
    for (const auto& [args, error] : cases) {
        SCOPED_TRACE(args);
        const CliRun run = Cli("set " + in + " " + out + " " + args, dir_);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.err.substr(0, error.size()), error);
        EXPECT_FALSE(Exists(out));
    }
    // An input that cannot be read or an output that cannot be written exits 1, not 2.
    EXPECT_EQ(Cli("set " + dir_.File("none.pcg") + " " + out + " 3 1 --hold 1", dir_).code, 1);
    EXPECT_EQ(Cli("set " + in + " " + dir_.File("no/out.pcg") + " 3 1 --hold 1", dir_).code, 1);
}

}  // namespace
}  // namespace velmar
