/*
 * Tests the field-level clipboard commands: paste into a slot name or a comment with each field's
 * length cap, first-line and tab handling, and copy, cut and clear of a selection. Each command
 * takes the document and a FieldState of text, selection start and selection length, and returns a
 * FieldEditResult with the new field, the clipboard text, a warning or an error. The tests compare
 * the document's write count before and after each command to show the commands only compute the
 * field and leave the document's bytes alone. A document that never loaded a file makes each
 * command return an error instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "document/Document.h"
#include "editing/FieldText.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// Fixture whose SetUp loads a blank image into doc_, so every test starts from a loaded,
// unmodified document.
class FieldTextTest : public ::testing::Test {
  protected:
    void SetUp() override { Load(doc_, BlankImage()); }
    Document doc_;
};

// One paste example: field kind, starting text and selection, clipboard text, and the expected
// text, caret and truncation warning.
struct PasteCase {
    const char* what;
    TextField kind;
    std::string text;
    // selStart is the caret offset and selLength the number of bytes the paste replaces; a length
    // of 0 inserts.
    std::size_t selStart, selLength;
    std::string clipboard;
    std::string result;
    // Expected selStart after the paste, which the cases put at the end of the inserted text.
    std::size_t caret;
    bool truncated;
};

// Test names on the command line show the case, not its bytes.
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.what;
}

class FieldPasteTest : public FieldTextTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(FieldPasteTest, PastesAtTheCaret) {
    const PasteCase& c = GetParam();
    // Taken before the paste so the final check can show the paste wrote nothing into the
    // document.
    const std::uint64_t writes = doc_.WriteCount();
    const FieldEditResult r =
        PasteFieldText(doc_, c.kind, {c.text, c.selStart, c.selLength}, c.clipboard);
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.field.text, c.result);
    EXPECT_EQ(r.field.selStart, c.caret);
    EXPECT_EQ(r.warning, c.truncated ? "Warning: Text truncated!" : "");
    // Only the field changes; the window writes it into the slot.
    EXPECT_EQ(doc_.WriteCount(), writes);
}

const std::string k510(510, 'x');

// Worked numbers: a 20-byte name plus 7 pasted bytes keeps 4 of them (24 bytes) without a warning;
// 510 comment bytes plus "abc" at the front would be 513, so the last old byte is dropped and the
// warning is set. Pasting "\tc\t" at 1 into "a\tb" gives "a c  b", the field's own tab becoming a
// blank as well, caret 1 + 3 = 4. The last argument names each instance after its what field.
INSTANTIATE_TEST_SUITE_P(
    Examples, FieldPasteTest,
    ::testing::Values(PasteCase{"NameReplacesSelection", TextField::SlotName, "Grand Piano", 6, 5,
                                "Organ", "Grand Organ", 11, false},
                      PasteCase{"NameTakesWhatFits", TextField::SlotName, "12345678901234567890",
                                20, 0, "ABCDEFG", "12345678901234567890ABCD", 24, false},
                      PasteCase{"NameTakesFirstLine", TextField::SlotName, "", 0, 0,
                                "Pad\r\nsecond", "Pad", 3, false},
                      PasteCase{"CommentTabsBecomeBlanks", TextField::Comment, "a\tb", 1, 0,
                                "\tc\t", "a c  b", 4, false},
                      PasteCase{"CommentAtLimit", TextField::Comment, k510, 510, 0, "yz",
                                k510 + "yz", 512, false},
                      PasteCase{"CommentTruncated", TextField::Comment, k510, 0, 0, "abc",
                                "abc" + k510.substr(0, 509), 3, true}),
    [](const auto& info) { return info.param.what; });

// Offset 8, length 4 of "Strings and Brass" selects "and "; Copy hands it to the clipboard without
// touching the text or the modified flag.
TEST_F(FieldTextTest, CopyCutAndClearTheSelection) {
    const FieldState field{"Strings and Brass", 8, 4};
    const FieldEditResult copy = CopyFieldText(doc_, field);
    EXPECT_TRUE(copy.setClipboard);
    EXPECT_EQ(copy.clipboardText, "and ");
    EXPECT_FALSE(copy.textChanged);
    EXPECT_FALSE(doc_.FileModified());

    EditState state;
    state.clipboardKind = ClipboardKind::SetList;
    // Cut needs the edit state to set the clipboard kind; the lambda gives it the same signature
    // as ClearFieldText so both run through one loop.
    auto mainCut = [&](const Document& doc, const FieldState& f) {
        return CutFieldText(doc, f, &state);
    };
    // Both commands must report the removed "and ", leave "Strings Brass" with the caret at the
    // selection start, and write nothing to the document.
    for (const auto& command :
         std::vector<std::function<FieldEditResult(const Document&, const FieldState&)>>{
             mainCut, &ClearFieldText}) {
        const std::uint64_t writes = doc_.WriteCount();
        const FieldEditResult r = command(doc_, field);
        EXPECT_EQ(r.clipboardText, "and ");
        EXPECT_EQ(r.field.text, "Strings Brass");
        EXPECT_EQ(r.field.selStart, 8u);
        EXPECT_TRUE(r.textChanged);
        EXPECT_EQ(doc_.WriteCount(), writes);  // only the field changes
    }
    // Only Cut was given the state, so its change from SetList to Slots comes from Cut alone.
    EXPECT_EQ(state.clipboardKind, ClipboardKind::Slots);  // the main Cut, as every Cut
    // A selection past the end is cut back to the text.
    EXPECT_EQ(CopyFieldText(doc_, {"abc", 2, 10}).clipboardText, "c");
    // A start of 9 beyond a 3-byte text yields an empty copy, not an error.
    EXPECT_EQ(CopyFieldText(doc_, {"abc", 9, 1}).clipboardText, "");
}

// A default-constructed Document has no file; each command returns the same error text instead of
// editing.
TEST(FieldTextNoDocument, Refuses) {
    Document none;
    EXPECT_EQ(CopyFieldText(none, {"a", 0, 1}).error, "No file loaded!");
    EXPECT_EQ(CutFieldText(none, {"a", 0, 1}).error, "No file loaded!");
    EXPECT_EQ(PasteFieldText(none, TextField::Comment, {"a", 0, 1}, "b").error, "No file loaded!");
}

}  // namespace
