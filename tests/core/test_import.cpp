/*
 * Tests taking the set list JSON export back into a document. Each test exports with SetListsJson,
 * splits the text into lines, edits chosen lines found by ListLine or SlotLine, and joins them
 * again. PlanImport checks the whole text and returns a plan with its errors and its changes;
 * ApplyImport writes the plan into the document, and ImportSummary turns it into text. The tests
 * check that an unchanged export writes nothing, that edits land field by field, and that each
 * wrong value gets its own error while no change is planned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "InterchangeFixture.h"
#include "document/SlotValues.h"
#include "interchange/Diff.h"
#include "interchange/JsonExport.h"
#include "interchange/JsonImport.h"

namespace velmar {
namespace {

using testing::Join;
using testing::Lines;
using testing::ListLine;
using testing::LoadOrDie;
using testing::Replace;
using testing::SlotLine;

// The main promise: an export taken back unchanged changes no byte, whatever the file holds
// (stored values beyond the editable ranges, control characters, zero bytes in names, TABs
// stored by other tools, texts filling their fields).
TEST(Import, UnchangedExportChangesNoByte) {
    for (std::uint64_t seed : {1, 2, 3}) {
        // Failures carry the seed, so the odd image behind them can be rebuilt.
        SCOPED_TRACE(seed);
        Document doc;
        LoadOrDie(doc, testing::OddImage(seed));
        // The bytes are copied before the import, so the comparison below sees any write
        // ApplyImport makes.
        const std::vector<std::uint8_t> before(doc.Image().begin(), doc.Image().end());
        const ImportPlan plan = PlanImport(doc, SetListsJson(doc, "x.pcg"));
        ASSERT_TRUE(plan.Ok()) << plan.errors.front();
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // the list is not empty.
        EXPECT_TRUE(plan.changes.empty()) << plan.changes.front().line;
        // Applying an empty plan must still be a no-op, which is why the plan is applied and not
        // just inspected.
        ApplyImport(doc, plan);
        EXPECT_TRUE(
            std::equal(before.begin(), before.end(), doc.Image().begin(), doc.Image().end()));
        // A plan with no changes sums up as the single line "No changes".
        EXPECT_EQ(ImportSummary(plan), std::vector<std::string>{"No changes"});
    }
}

// Every field edited as a user would, shown texts included: the file then exports exactly
// the edited text, the summary lists what the comparison of the two documents finds, and
// values stored beyond the editable ranges stay where no one changed them.
TEST(Import, EditedExportIsAppliedFieldByField) {
    fixtures::PcgImage image = testing::BlankImage();
    // A volume of 200 is beyond the editable range 0..127, so the import must leave it alone
    // unless the volume field is edited.
    fixtures::PutVolume(image, 2, 6, 200);
    fixtures::PutHold(image, 2, 6, 25);
    fixtures::PutSound(image, 2, 8, 1, 17, 3);  // reads "PRG USR-A 003" with a duplicate code
    Document doc;
    LoadOrDie(doc, image);
    // An untouched copy, kept for the diff at the end.
    const Document before = doc;
    std::vector<std::string> lines = Lines(SetListsJson(doc, "x.pcg"));

    // The JSON carries UTF-8; the check below shows the name read back with one byte for the
    // non-ASCII letter.
    Replace(lines[ListLine(2)], "\"name\": \"\"", "\"name\": \"Tour \xC3\xA4\"");
    std::string& slot = lines[SlotLine(2, 5)];
    // The escaped quotes in the JSON must arrive as plain quotes in the stored name.
    Replace(slot, "\"name\": \"\"", "\"name\": \"Intro, \\\"live\\\"\"");
    Replace(slot, "\"comment\": \"\"", "\"comment\": \"Count\\r\\nin \xE2\x82\xAC\"");
    Replace(slot, "\"CMB INT-A 000\", \"soundShort\": \"CIA000\"",
            "\"PRG USR-BB 012\", \"soundShort\": \"PUBB012\"");
    Replace(slot, "\"volume\": 0, \"volumeText\": \"V 0\"",
            "\"volume\": 100, \"volumeText\": \"V 100\"");
    Replace(slot, "\"transpose\": 0, \"transposeText\": \"T 0\"",
            "\"transpose\": -12, \"transposeText\": \"T -12\"");
    Replace(slot, "\"hold\": 0, \"holdText\": \"H 0s\"", "\"hold\": 0.5, \"holdText\": \"H 0.5s\"");
    Replace(slot, "\"color\": \"Default\"", "\"color\": \"Navy\"");
    Replace(slot, "\"size\": \"S\"", "\"size\": \"XL\"");
    // Slot 6 gets only a new name, so its stored volume 200 and hold 25 must survive.
    Replace(lines[SlotLine(2, 6)], "\"name\": \"\"", "\"name\": \"Loud\"");
    // The comment takes a TAB, which the writer stores as a blank.
    Replace(lines[SlotLine(2, 7)], "\"comment\": \"\"", "\"comment\": \"a\\tb\"");
    Replace(lines[SlotLine(2, 8)], "\"PRG USR-A 003\", \"soundShort\": \"PUA003\"",
            "\"PRG USR-A 004\", \"soundShort\": \"PUA004\"");
    const std::string edited = Join(lines);

    const ImportPlan plan = PlanImport(doc, edited);
    ASSERT_TRUE(plan.Ok()) << plan.errors.front();
    ApplyImport(doc, plan);

    std::string expected = edited;
    // Because of that blank, the expected export differs from the edited text here alone.
    Replace(expected, "a\\tb", "a b");  // the comment writer stores a TAB as a blank
    EXPECT_EQ(SetListsJson(doc, "x.pcg"), expected);
    EXPECT_EQ(GetVolume(doc, 2, 6), 200);
    EXPECT_EQ(GetHoldCode(doc, 2, 6), 25);
    EXPECT_EQ(GetSound(doc, 2, 8).bank, 17);  // its text did not change, so neither did its code
    EXPECT_EQ(doc.GetSlotName(2, 5), "Intro, \"live\"");
    EXPECT_EQ(doc.GetListName(2), "Tour \xE4");

    std::vector<std::string> changeLines;
    for (const ImportChange& change : plan.changes) changeLines.push_back(change.line);
    // The plan's change lines must match, line for line and in order, what comparing the two
    // documents finds.
    EXPECT_EQ(changeLines, DiffSetLists(before, doc));
    const std::vector<std::string> summary = ImportSummary(plan);
    EXPECT_NE(std::find(summary.begin(), summary.end(),
                        "List 002 Slot 007 comment: TABs became blanks, KRONOS cannot handle them"),
              summary.end());
    // 12 = the list name, 8 fields of slot 5, the name of slot 6, the comment of slot 7 and the
    // sound of slot 8.
    EXPECT_EQ(summary.back(), "12 changes");
    // The summary quotes the new list name in UTF-8, as the JSON held it.
    EXPECT_EQ(summary.front(), "List 002 name: '' -> 'Tour \xC3\xA4'");
}

// One edit to the export and the start of the single error it must cause.
struct BadCase {
    const char* what;
    int list;
    int slot;  // -1: the set list's line
    std::string from;
    std::string to;
    std::string error;  // the start of the one error, up to "(line"
};

TEST(Import, WrongValuesAreEachNamedAndNothingChanges) {
    // 513 characters, one more than the 512 the comment field holds.
    const std::string c512(513, 'x');
    // An empty `from` erases the whole line: the "slot count" case drops slot 12, leaving list 3
    // with 127 slots. Cases with list -1 edit the first line.
    const BadCase cases[] = {
        {"long name", 3, 12, "\"name\": \"\"", "\"name\": \"" + std::string(25, 'n') + "\"",
         "List 003 Slot 012 name: 25 characters, the field holds 24"},
        {"long comment", 3, 12, "\"comment\": \"\"", "\"comment\": \"" + c512 + "\"",
         "List 003 Slot 012 comment: 513 characters, the field holds 512"},
        {"not storable", 3, 12, "\"name\": \"\"", "\"name\": \"a\xE2\x86\x92\"",
         "List 003 Slot 012 name: holds U+2192 '\xE2\x86\x92', which the file cannot store"},
        {"zero character", 3, 12, "\"name\": \"\"", "\"name\": \"a\\u0000\"",
         "List 003 Slot 012 name: holds a zero character"},
        {"colour", 3, 12, "\"Default\"", "\"Pink\"",
         "List 003 Slot 012 color: unknown color 'Pink'"},
        {"size", 3, 12, "\"size\": \"S\"", "\"size\": \"XXL\"",
         "List 003 Slot 012 size: unknown size 'XXL'"},
        {"sound", 3, 12, "\"sound\": \"CMB INT-A 000\"", "\"sound\": \"CMB INT-H 001\"",
         "List 003 Slot 012 sound: 'CMB INT-H 001' is not a sound"},
        {"volume", 3, 12, "\"volume\": 0,", "\"volume\": 128,",
         "List 003 Slot 012 volume: 128 is out of range 0..127"},
        {"volume text", 3, 12, "\"volume\": 0,", "\"volume\": \"0\",",
         "List 003 Slot 012 volume: expected a number"},
        {"fraction", 3, 12, "\"volume\": 0,", "\"volume\": 1.5,",
         "List 003 Slot 012 volume: 1.5 is not a whole number"},
        {"transpose", 3, 12, "\"transpose\": 0,", "\"transpose\": 25,",
         "List 003 Slot 012 transpose: 25 is out of range -24..24"},
        {"hold", 3, 12, "\"hold\": 0,", "\"hold\": 11,",
         "List 003 Slot 012 hold: 11 is not a hold time"},
        {"shown only", 3, 12, "\"V 0\"", "\"V 100\"",
         "List 003 Slot 012 volumeText: 'V 100' is only shown; change \"volume\" instead"},
        {"unknown field", 3, 12, "\"size\": \"S\"}", "\"size\": \"S\", \"tempo\": 120}",
         "List 003 Slot 012 tempo: unknown field"},
        {"missing field", 3, 12, ", \"hold\": 0", "", "List 003 Slot 012 hold: missing"},
        {"moved slot", 3, 12, "\"index\": 12,", "\"index\": 13,",
         "List 003 Slot 012 index: 13 at the place of 12 (the import changes set lists and slots "
         "in place"},
        {"long list name", 3, -1, "\"name\": \"\"", "\"name\": \"" + std::string(25, 'n') + "\"",
         "List 003 name: 25 characters, the field holds 24"},
        {"slot count", 3, 12, "", "", "List 003 slots: 127 slots, expected 128"},
        {"format", -1, -1, "velmar-setlists", "velmar-songs",
         "format: expected \"velmar-setlists\""},
        {"version", -1, -1, "\"version\": 1", "\"version\": 2",
         "version: this program reads version 1"},
        {"syntax", 3, 12, "\"index\": 12,", "\"index\": 12",
         "line 402, column 15: expected ',' or '}'"},
    };
    Document doc;
    LoadOrDie(doc, testing::BlankImage());
    const std::vector<std::string> exported = Lines(SetListsJson(doc, "x.pcg"));
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = exported;
        // The line to edit: the first line, the set list's line, or the slot's line; {3, 12} picks
        // SlotLine(3, 12).
        const std::size_t at = c.list < 0   ? 0
                               : c.slot < 0 ? ListLine(c.list)
                                            : SlotLine(c.list, c.slot);
        if (c.from.empty())
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        else
            Replace(lines[at], c.from, c.to);
        const ImportPlan plan = PlanImport(doc, Join(lines));
        // Each bad value must give exactly one error, not a follow-on error as well.
        ASSERT_EQ(plan.errors.size(), 1u) << plan.errors.front();
        // Only the start is compared, since the rest carries the "(line …, column …)" position.
        EXPECT_EQ(plan.errors.front().substr(0, c.error.size()), c.error);
        // A value's error points at its own line.
        if (c.list >= 0 && !c.from.empty() && c.what != std::string("syntax")) {
            EXPECT_NE(plan.errors.front().find("(line " + std::to_string(at + 1) + ", column "),
                      std::string::npos)
                << plan.errors.front();
        }
        // Any error means no change is planned, so the document cannot be half changed.
        EXPECT_TRUE(plan.changes.empty());
    }
    std::vector<std::string> lines = exported;
    // Erasing from the line of set list 3 up to that of set list 4 removes the list and all its
    // slots, leaving 127 set lists.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(ListLine(3)),
                lines.begin() + static_cast<std::ptrdiff_t>(ListLine(4)));
    const ImportPlan missingList = PlanImport(doc, Join(lines));
    ASSERT_EQ(missingList.errors.size(), 1u);
    EXPECT_EQ(missingList.errors.front().rfind(
                  "setLists: 127 set lists, expected 128 (line 1, column ", 0),
              0u);
}

TEST(Import, EveryProblemIsReportedNotJustTheFirst) {
    Document doc;
    LoadOrDie(doc, testing::BlankImage());
    std::vector<std::string> lines = Lines(SetListsJson(doc, "x.pcg"));
    // Slots 0 to 2 of list 7 get volume 300, giving three errors; the bad colour in list 9 makes a
    // fourth.
    for (int s = 0; s < 3; ++s)
        Replace(lines[SlotLine(7, s)], "\"volume\": 0,", "\"volume\": 300,");
    Replace(lines[SlotLine(9, 0)], "\"Default\"", "\"Mauve\"");
    const ImportPlan plan = PlanImport(doc, Join(lines));
    ASSERT_EQ(plan.errors.size(), 4u);
    // Errors come in document order, so the third is the last volume and the fourth is the colour.
    EXPECT_EQ(plan.errors[2].substr(0, 26), "List 007 Slot 002 volume: ");
    EXPECT_EQ(plan.errors[3].substr(0, 25), "List 009 Slot 000 color: ");
}

}  // namespace
}  // namespace velmar
