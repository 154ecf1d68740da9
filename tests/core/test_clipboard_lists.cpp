/*
 * Tests the set list commands Copy, Cut, Paste, Insert and Clear, and the Plan functions that
 * return the box to show before a command runs. Each test loads a built image into a Document and
 * then calls a command with a ListContext made from one set list number and a selection. It then
 * checks three things: the image bytes, the list clipboard file in the temporary directory, and
 * the clipboard kind and picks held in EditState. The file holds the set list record followed by
 * its directory entry, and the tests compare those byte ranges with the document's own areas.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandStep.h"
#include "EditingFixture.h"
#include "document/Document.h"
#include "editing/ListClipboard.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// Gives "L003" for 3. The 8-byte buffer holds "L", three digits and the terminating NUL for any
// set list number up to 127.
std::string ListName(int a) {
    char name[8];
    std::snprintf(name, sizeof name, "L%03d", a);
    return name;
}

// Copies the range so it can be compared after later commands change the image.
std::vector<std::uint8_t> Area(const Document& doc, std::size_t pos, std::size_t size) {
    const auto bytes = doc.Bytes(pos, size);
    return {bytes.begin(), bytes.end()};
}

// What set list 127 holds besides its sound and trailing byte.
enum class Last { Named, SlotName, SlotComment, Empty };

// Each test starts with LoadLists, which rebuilds image_ and reloads doc_ from it. A test that
// reloads mid-way therefore gets the same bytes again.
class ListClipboardTest : public TempDirTest {
  protected:
    // Set lists L000..L126, each with a named, commented slot 127 carrying a sound, and a marked
    // trailing byte; set list 127 the same, less what `last` leaves out.
    void LoadLists(Last last = Last::SlotName) {
        image_ = BlankImage();
        for (int a = 0; a < kSetListCount; ++a) {
            // Set lists 0..126 are always filled. Set list 127 is filled only for Last::Named;
            // otherwise `last` picks the one thing it keeps, and Last::Empty keeps none.
            const bool full = a < 127 || last == Last::Named;
            if (full) fixtures::PutListName(image_, a, ListName(a));
            if (full || last == Last::SlotName)
                fixtures::PutSlotName(image_, a, 127, "Last " + ListName(a));
            if (full || last == Last::SlotComment)
                fixtures::PutSlotComment(image_, a, 127, "Comment " + ListName(a));
            // Every set list's slot 127 gets a sound keyed by its own number. The sound outlives
            // Cut and Clear, so a test can still see which list a blanked record came from.
            fixtures::PutSound(image_, a, 127, 0, 3, a);
            // Marks the last byte of each set list record with the list number. Later checks read
            // it to find where a record went, as in Cut and Insert.
            image_.bytes[fixtures::ListPos(image_, a) + kSetListSize - 1] =
                static_cast<std::uint8_t>(a);
        }
        Load(doc_, image_);
    }
    // The one number fills both leading fields, so the list acted on is also the focused one.
    ListContext Ctx(int list, std::initializer_list<int> selected) const {
        return {list, list, Lists(selected)};
    }

    fixtures::PcgImage image_;
    Document doc_;
    EditState state_;
};

TEST_F(ListClipboardTest, CopyWritesRecordAndDirectoryEntry) {
    LoadLists();
    // An empty selection and a selection of two are both refused with the same text. Neither
    // writes the file nor changes the kind.
    EXPECT_EQ(CopyList(doc_, state_, Ctx(3, {})).error, "Please select exactly 1 List!");
    EXPECT_EQ(CopyList(doc_, state_, Ctx(3, {3, 4})).error, "Please select exactly 1 List!");
    EXPECT_FALSE(std::filesystem::exists(ListClipboardPath()));
    EXPECT_EQ(state_.clipboardKind, ClipboardKind::Slots);

    ASSERT_TRUE(doc_.GetListName(3) == "L003");
    ASSERT_TRUE(AsCommand(doc_, [&] { return CopyList(doc_, state_, Ctx(3, {3})); }).error.empty());
    EXPECT_EQ(state_.clipboardKind, ClipboardKind::SetList);
    EXPECT_FALSE(doc_.FileModified());
    const std::vector<std::uint8_t> file = ReadFile(ListClipboardPath());
    // Only the first 73028 bytes carry the set list and its entry, as the short-file test shows.
    // The rest of the file is not compared here.
    ASSERT_EQ(file.size(), 73284u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "L003");
    EXPECT_EQ(std::string(file.begin() + 69416, file.begin() + 69420), "L003");
    // Byte 69415 is the record's last byte, so it holds the marker 3 set by LoadLists.
    EXPECT_EQ(file[69415], 3);  // the last trailing byte of the record
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 69416),
              Area(doc_, doc_.GetList(3), kSetListSize));
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 69416, file.begin() + 73028),
              Area(doc_, doc_.GetDir(3), kDirEntrySize));
}

TEST_F(ListClipboardTest, PastePlanFollowsKindFileAndName) {
    LoadLists();
    // With the default kind Slots, both plans hand over to the slot command instead of asking
    // anything.
    EXPECT_TRUE(PlanPasteList(doc_, state_, Ctx(127, {127})).runSlotCommand);
    EXPECT_TRUE(PlanInsertList(doc_, state_, Ctx(3, {3})).runSlotCommand);
    state_.clipboardKind = ClipboardKind::SetList;
    // The kind alone is not enough: with no list file yet, Paste and Insert plans give an error
    // box.
    const ListPlan noFile = PlanPasteList(doc_, state_, Ctx(127, {127}));
    EXPECT_EQ(noFile.ask.kind, BoxKind::Error);
    EXPECT_EQ(noFile.ask.text, "Please copy a List first!");
    EXPECT_EQ(PlanInsertList(doc_, state_, Ctx(3, {3})).ask.text, "Please copy a List first!");

    ASSERT_TRUE(CopyList(doc_, state_, Ctx(3, {3})).error.empty());
    // Target 4 still holds L004, so pasting over it needs confirmation.
    const ListPlan named = PlanPasteList(doc_, state_, Ctx(4, {4}));
    EXPECT_EQ(named.ask.kind, BoxKind::OkCancel);
    EXPECT_EQ(named.ask.text, "Overwrite Set List?");
}

// A set list is empty only when its name and every slot's name and comment are: Paste List asks
// before overwriting anything else, and Insert List needs set list 127 empty.
TEST_F(ListClipboardTest, EmptyMeansNoNameNoSlotNameNoComment) {
    // Each case leaves exactly one kind of content in set list 127, except Empty. Any single name
    // or comment is enough to make the list count as not empty.
    struct Case {
        Last last;
        bool empty;
    } cases[] = {
        {Last::Named, false},
        {Last::SlotName, false},
        {Last::SlotComment, false},
        {Last::Empty, true},
    };
    for (const Case& c : cases) {
        LoadLists(c.last);
        ASSERT_TRUE(CopyList(doc_, state_, Ctx(3, {3})).error.empty());
        EXPECT_EQ(IsEmptySetList(doc_, 127), c.empty);
        const ListPlan paste = PlanPasteList(doc_, state_, Ctx(127, {127}));
        EXPECT_EQ(paste.ask.text, c.empty ? "" : "Overwrite Set List?");
        EXPECT_EQ(paste.ask.kind, c.empty ? BoxKind::None : BoxKind::OkCancel);
        const ListPlan insert = PlanInsertList(doc_, state_, Ctx(3, {3}));
        // Insert needs room at the end, because it pushes every list from the focus down by one
        // and drops set list 127.
        EXPECT_EQ(insert.ask.text,
                  c.empty ? "" : "No space for insert (Set List 127 must be empty)!");
        const ListCommandResult inserted =
            AsCommand(doc_, [&] { return InsertList(doc_, state_, Ctx(3, {3})); });
        // The command refuses with the plan's own text, and it changes the document only in the
        // empty case.
        EXPECT_EQ(inserted.error, insert.ask.text);
        EXPECT_EQ(doc_.FileModified(), c.empty);
    }
}

TEST_F(ListClipboardTest, PasteOntoUnnamedListCopiesEverything) {
    LoadLists();
    ASSERT_TRUE(CopyList(doc_, state_, Ctx(3, {3})).error.empty());
    // Picks are set up and finished before Paste List. This shows that a list paste clears them
    // even when the pick list is ready to paste.
    state_.pick.Start();
    state_.pick.Toggle(9, 9);
    ASSERT_EQ(state_.pick.PressPasteButton(), PickList::PasteButtonAction::Finished);

    const ListCommandResult r =
        AsCommand(doc_, [&] { return PasteList(doc_, state_, Ctx(127, {127})); });

    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(doc_.FileModified());
    EXPECT_EQ(Area(doc_, doc_.GetList(127), kSetListSize),
              Area(doc_, doc_.GetList(3), kSetListSize));
    EXPECT_EQ(Area(doc_, doc_.GetDir(127), kDirEntrySize),
              Area(doc_, doc_.GetDir(3), kDirEntrySize));
    EXPECT_EQ(r.showSetList, 127);
    EXPECT_TRUE(r.rewritten.test(127));
    // Paste List discards the picks whatever the pick state.
    EXPECT_TRUE(r.pickReset);
    EXPECT_EQ(state_.pick.State(), PickState::Off);
    EXPECT_TRUE(state_.pick.Empty());
}

TEST_F(ListClipboardTest, CutMovesTheBlankedListToTheEnd) {
    LoadLists(Last::Named);
    // Cut also needs exactly one selected list.
    EXPECT_EQ(PlanCutList(doc_, Ctx(5, {5, 6})).ask.text, "Please select exactly 1 List!");
    const ListPlan plan = PlanCutList(doc_, Ctx(5, {5}));
    EXPECT_EQ(plan.ask.kind, BoxKind::OkCancel);
    EXPECT_EQ(plan.ask.text, "Delete Set List?");
    const std::vector<std::uint8_t> list5 = Area(doc_, doc_.GetList(5), kSetListSize);

    const ListCommandResult r = AsCommand(doc_, [&] { return CutList(doc_, state_, Ctx(5, {5})); });

    ASSERT_TRUE(r.error.empty());
    EXPECT_TRUE(doc_.FileModified());
    EXPECT_EQ(state_.clipboardKind, ClipboardKind::SetList);
    // Lists 6..127 moved up one place. Taking list 6 as an example, its name L006 is now at 5.
    for (int a = 5; a < 127; ++a) {
        EXPECT_EQ(doc_.GetListName(a), ListName(a + 1));
        EXPECT_EQ(doc_.GetSlotName(a, 127), "Last " + ListName(a + 1));
    }
    EXPECT_EQ(doc_.GetListName(4), "L004");
    // The blanked copy of list 5 sits at 127 with no name, slot name or comment. Its sound and
    // trailing byte 5 remain.
    EXPECT_EQ(doc_.GetListName(127), "");
    EXPECT_EQ(doc_.GetSlotName(127, 127), "");
    EXPECT_EQ(doc_.GetSlotComment(127, 127), "");
    EXPECT_EQ(doc_.GetSoundText(127, 127, true), "CID005");  // the sound stays
    EXPECT_EQ(doc_.Image()[doc_.GetList(127) + kSetListSize - 1], 5);
    EXPECT_EQ(r.showSetList, 5);
    const std::vector<std::uint8_t> file = ReadFile(ListClipboardPath());
    // The file holds list 5 as it was before blanking, with its names intact.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 69416), list5);
}

TEST_F(ListClipboardTest, InsertMovesListsDownAndPastesAtTheFocus) {
    // Last::Empty leaves set list 127 empty, which Insert needs.
    LoadLists(Last::Empty);
    ASSERT_TRUE(CopyList(doc_, state_, Ctx(40, {40})).error.empty());
    const ListCommandResult r = InsertList(doc_, state_, Ctx(10, {10}));

    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(doc_.GetListName(10), "L040");
    EXPECT_EQ(doc_.GetSlotName(10, 127), "Last L040");
    // Lists 10..126 now sit one place lower, and the old list 127 has been dropped.
    for (int a = 11; a < 128; ++a) EXPECT_EQ(doc_.GetListName(a), ListName(a - 1));
    EXPECT_EQ(doc_.GetListName(9), "L009");
    // The former set list 127 is gone: no set list carries its trailing byte.
    for (int a = 0; a < kSetListCount; ++a)
        EXPECT_NE(doc_.Image()[doc_.GetList(a) + kSetListSize - 1], 127);
    EXPECT_EQ(r.showSetList, 10);
    EXPECT_TRUE(r.pickReset);
}

TEST_F(ListClipboardTest, ClearInitializesSelectedLists) {
    LoadLists();
    // The plan takes only the document, so its question does not depend on the selection.
    EXPECT_EQ(PlanClearLists(doc_).ask.text, "Initialize all Slots in selected Set Lists?");
    // Clears the selected lists 2 and 8. List 3, between them, is checked below to be untouched.
    const ListCommandResult r = AsCommand(doc_, [&] { return ClearLists(doc_, Ctx(2, {2, 8})); });
    EXPECT_TRUE(doc_.FileModified());
    for (int a : {2, 8}) {
        EXPECT_EQ(doc_.GetListName(a), "");
        // Clearing also zeroes the name in the directory entry, not only in the record.
        EXPECT_EQ(Area(doc_, doc_.GetDir(a), kNameSize), std::vector<std::uint8_t>(kNameSize, 0));
        EXPECT_EQ(doc_.GetSlotName(a, 127), "");
        EXPECT_EQ(doc_.GetSlotComment(a, 127), "");
        // The sound that LoadLists put in slot 127 survives. For list 2 it still reads "CID002".
        EXPECT_EQ(doc_.GetSoundText(a, 127, true), "CID" + ListName(a).substr(1));
    }
    EXPECT_EQ(doc_.GetListName(3), "L003");
    EXPECT_EQ(r.rewritten, Lists({2, 8}));
    EXPECT_TRUE(r.refreshSlot);  // the current set list was cleared: the panel is refreshed
    // Only the selection is cleared here: list 9, not the focused list 2, so the slot panel needs
    // no refresh.
    EXPECT_FALSE(ClearLists(doc_, Ctx(2, {9})).refreshSlot);
}

TEST_F(ListClipboardTest, ShortFileIsRefusedLongerFileUsesItsStart) {
    LoadLists();
    ASSERT_TRUE(CopyList(doc_, state_, Ctx(3, {3})).error.empty());
    std::vector<std::uint8_t> file = ReadFile(ListClipboardPath());
    const std::vector<std::uint8_t> before(doc_.Image().begin(), doc_.Image().end());

    // 73027 bytes is one byte short of the set list and its entry, so both Paste and Insert refuse
    // it.
    WriteFile(ListClipboardPath(), std::vector<std::uint8_t>(file.begin(), file.begin() + 73027));
    const ListCommandResult paste =
        AsCommand(doc_, [&] { return PasteList(doc_, state_, Ctx(127, {127})); });
    const ListCommandResult insert =
        AsCommand(doc_, [&] { return InsertList(doc_, state_, Ctx(10, {10})); });
    EXPECT_NE(paste.error.find("incomplete"), std::string::npos) << paste.error;
    EXPECT_EQ(insert.error, paste.error);
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), doc_.Image().begin()));

    // Exactly the set list and its entry, and a file with more behind them: both paste.
    for (std::size_t size : {std::size_t{73028}, std::size_t{80000}}) {
        // Pads the file with 0xAB up to the size; at 73028 this adds nothing.
        file.resize(size, 0xAB);
        WriteFile(ListClipboardPath(), file);
        // Reloads so each round pastes onto the same image that `before` was taken from.
        LoadLists();
        ASSERT_TRUE(PasteList(doc_, state_, Ctx(127, {127})).error.empty());
        EXPECT_EQ(Area(doc_, doc_.GetList(127), kSetListSize),
                  Area(doc_, doc_.GetList(3), kSetListSize));
        EXPECT_EQ(Area(doc_, doc_.GetDir(127), kDirEntrySize),
                  Area(doc_, doc_.GetDir(3), kDirEntrySize));
        // Nothing but set list 127 and its entry changed.
        std::vector<std::uint8_t> expected = before;
        const auto image = doc_.Image();
        // Writes the two areas of set list 127 into the old image. Any other byte that differs
        // makes the comparison fail.
        for (const auto& [pos, size] : {std::pair{doc_.GetList(127), kSetListSize},
                                        std::pair{doc_.GetDir(127), kDirEntrySize}})
            std::copy(image.begin() + pos, image.begin() + pos + size, expected.begin() + pos);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image.begin()));
    }
}

TEST_F(ListClipboardTest, CutKeepsTheListWhenTheFileCannotBeWritten) {
    LoadLists();
    // A directory now stands at the file's path, so creating the file fails.
    std::filesystem::create_directories(std::filesystem::path(ListClipboardPath()) / "x");
    const std::vector<std::uint8_t> before(doc_.Image().begin(), doc_.Image().end());
    EXPECT_EQ(AsCommand(doc_, [&] { return CutList(doc_, state_, Ctx(5, {5})); }).error,
              "Cannot create file " + ListClipboardPath());
    EXPECT_FALSE(doc_.FileModified());
    // The failed write comes before any change, so the list stays in place.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), doc_.Image().begin()));
}

TEST_F(ListClipboardTest, EveryCommandRefusesWithoutDocument) {
    Document none;
    // The kind is set to SetList so the list plans and commands reach the document check rather
    // than handing over to the slot command.
    state_.clipboardKind = ClipboardKind::SetList;
    const ListContext ctx{0, 0, Lists({0})};
    EXPECT_EQ(CopyList(none, state_, ctx).error, "No file loaded!");
    EXPECT_EQ(CutList(none, state_, ctx).error, "No file loaded!");
    EXPECT_EQ(PasteList(none, state_, ctx).error, "No file loaded!");
    EXPECT_EQ(InsertList(none, state_, ctx).error, "No file loaded!");
    EXPECT_EQ(ClearLists(none, ctx).error, "No file loaded!");
    EXPECT_EQ(PlanCutList(none, ctx).ask.text, "No file loaded!");
    EXPECT_EQ(PlanPasteList(none, state_, ctx).ask.text, "No file loaded!");
    EXPECT_EQ(PlanInsertList(none, state_, ctx).ask.text, "No file loaded!");
    EXPECT_EQ(PlanClearLists(none).ask.text, "No file loaded!");
}

}  // namespace
