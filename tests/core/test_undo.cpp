// The undo history: what a step records, merging of keystrokes, the memory bound, FileModified
// following the saved image, loads and saves, and what an undone entry tells the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "document/Document.h"
#include "document/EditStep.h"
#include "document/Save.h"
#include "editing/DragDrop.h"
#include "editing/Reorder.h"

namespace velmar {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixture for the undo tests: every test begins from a freshly loaded image and keeps its bytes in
// original_ to compare undo results against. Edits are wrapped in EditStep scopes, so each command
// becomes at most one history entry.
class UndoTest : public testing::TempDirTest {
  protected:
    void SetUp() override {
        // TempDirTest::SetUp runs first so that Dir(), which Saved() builds on, is ready before
        // any test saves.
        TempDirTest::SetUp();
        Start(testing::CachedImage(false, true, 7));
    }

    void Start(const fixtures::PcgImage& image) {
        // The bytes are copied before loading, so every comparison uses the image exactly as
        // loaded. Tests that loop over cases call Start again to reset both the document and its
        // history.
        original_ = image.bytes;
        testing::Load(doc_, image);
    }

    void Step(const std::string& name, const std::function<void()>& command,
              const std::string& mergeKey = {}) {
        // The EditStep lives only for the command's call, so the step closes when Step returns.
        // Passing the same mergeKey to consecutive steps lets them combine into one entry, as the
        // keystroke test checks.
        EditStep step(doc_, name, mergeKey);
        command();
    }

    // A slot name no earlier step has written.
    void Rename() {
        // Each call writes a different text, so each call is a real change and adds one entry. The
        // first call writes "name 1", which TheHistoryKeepsAtMostAThousandEntries expects to find
        // after undoing everything.
        Step("Rename", [&] { doc_.SetSlotName(4, 10, "name " + std::to_string(++renames_)); });
    }

    [[nodiscard]] Bytes Now(std::size_t pos, std::size_t count) const {
        // The bytes are copied into a vector so EXPECT_EQ can compare them with Original's slices.
        const auto bytes = doc_.Bytes(pos, count);
        return {bytes.begin(), bytes.end()};
    }
    [[nodiscard]] Bytes Image() const { return Now(0, doc_.Image().size()); }
    [[nodiscard]] Bytes Original(std::size_t pos, std::size_t count) const {
        // pos + count must lie inside original_; the iterators are not checked.
        return {original_.begin() + static_cast<std::ptrdiff_t>(pos),
                original_.begin() + static_cast<std::ptrdiff_t>(pos + count)};
    }
    // The image as loaded, but with the checksum byte a save has written since.
    [[nodiscard]] Bytes OriginalWithChecksumNow() const {
        Bytes bytes = original_;
        // Undo is expected to leave the checksum a save wrote, so only that byte is taken from the
        // current document.
        bytes[doc_.SbkChecksumPos()] = doc_.StoredChecksum();
        return bytes;
    }
    // Every save in a test goes to this one file in the test's temporary directory, overwriting
    // the last one.
    [[nodiscard]] std::string Saved() { return (Dir() / "saved.pcg").string(); }
    // An ASSERT in a void helper ends only this helper, so callers that must stop check
    // HasFatalFailure or wrap the call.
    void Save(bool autosave = false) { ASSERT_TRUE(SaveDocument(doc_, Saved(), autosave).ok); }

    Document doc_;
    Bytes original_;
    // Counts Rename calls so each one writes a new text.
    int renames_ = 0;
};

TEST_F(UndoTest, ARangeWrittenAThousandTimesInOneStepIsKeptOnceWithItsOldestBytes) {
    // Each of the thousand writes XORs the loaded name with 1 + i % 255, which is never zero (i =
    // 254 gives 255, i = 255 gives 1). So every write differs from the loaded bytes, yet the entry
    // must keep only the bytes from before the first write.
    const std::size_t pos = doc_.SlotPos(3, 5);
    Step("Typing", [&] {
        for (int i = 1; i <= 1000; ++i) {
            Bytes bytes = Original(pos, kNameSize);
            for (auto& b : bytes) b = static_cast<std::uint8_t>(b ^ (1 + i % 255));
            doc_.WriteBytes(pos, bytes);
        }
    });
    const UndoHistory& history = doc_.History();
    ASSERT_EQ(history.Entries().size(), 1u);
    const auto& ranges = history.Entries()[0].ranges;
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].pos, pos);
    EXPECT_EQ(ranges[0].oldBytes, Original(pos, kNameSize));
    EXPECT_EQ(ranges[0].newBytes, Now(pos, kNameSize));
    // The journal holds each byte twice, once as old and once as new, so one name range costs 2 *
    // kNameSize however often it was written.
    EXPECT_EQ(history.JournalBytes(), 2 * kNameSize);
    // One undo takes back all thousand writes at once.
    ASSERT_TRUE(doc_.Undo());
    EXPECT_EQ(Image(), original_);
}

// A write relative to base: offset and length in bytes.
struct WriteAt {
    std::size_t offset;
    std::size_t size;
};
struct CoalesceCase {
    const char* what;
    std::vector<WriteAt> writes;
};

TEST_F(UndoTest, OverlappingAndTouchingWritesBecomeOneRangeOfTheOldestBytes) {
    std::vector<WriteAt> backwards;
    // The condition tests i before decrementing it, so this pushes offsets 29 down to 10: twenty
    // one-byte writes, each just in front of the one before.
    for (std::size_t i = 30; i-- > 10;) backwards.push_back({i, 1});
    const std::vector<CoalesceCase> cases = {
        {"touching, forwards", {{10, 10}, {20, 10}}},
        {"touching, backwards", {{20, 10}, {10, 10}}},
        {"inside", {{10, 20}, {15, 5}}},
        {"around", {{15, 5}, {10, 20}}},
        {"bridging two", {{10, 10}, {30, 10}, {15, 20}}},
        {"filling the gap", {{30, 10}, {10, 10}, {20, 10}}},
        {"byte by byte, backwards", backwards},
    };
    // The writes reach at most 40 bytes past base, inside the comment field of list 2, slot 7.
    const std::size_t base = doc_.SlotPos(2, 7) + kSlotComment;
    for (const CoalesceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The image and history are reloaded per case, so no range from an earlier case is left
        // over.
        Start(testing::CachedImage(false, true, 7));
        // first and end track the union of all writes. For "bridging two", [10,20), [30,40) and
        // [15,35) give first = base+10 and end = base+40: a single 30-byte range.
        std::size_t first = SIZE_MAX, end = 0;
        Step("Write", [&] {
            // Each write differs from the loaded bytes everywhere, and from the writes before.
            for (std::size_t k = 0; k < c.writes.size(); ++k) {
                const WriteAt& w = c.writes[k];
                Bytes bytes = Original(base + w.offset, w.size);
                // The 0x80 bit keeps the XOR value nonzero, so every byte differs from the loaded
                // one; the k + 1 part makes each write differ from the writes before it.
                for (auto& b : bytes) b = static_cast<std::uint8_t>(b ^ (0x80 | (k + 1)));
                doc_.WriteBytes(base + w.offset, bytes);
                first = std::min(first, base + w.offset);
                end = std::max(end, base + w.offset + w.size);
            }
        });
        ASSERT_EQ(doc_.History().Entries().size(), 1u);
        const auto& ranges = doc_.History().Entries()[0].ranges;
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0].pos, first);
        // Even bytes that were written several times must come back as the loaded bytes, and the
        // whole union must be one range.
        EXPECT_EQ(ranges[0].oldBytes, Original(first, end - first));
        EXPECT_EQ(ranges[0].newBytes, Now(first, end - first));
    }
}

// Random writes in a window of four slot records must give ranges that are ascending, disjoint,
// start and end on a changed byte, and together cover every byte that differs from the loaded
// image.
TEST_F(UndoTest, RandomWritesInOneStepRecordExactlyTheChangedBytes) {
    std::mt19937 rnd(5);
    const std::size_t base = doc_.SlotPos(9, 0);
    constexpr std::size_t kWindow = 4 * kSlotRecordSize;
    Step("Write", [&] {
        for (int n = 0; n < 300; ++n) {
            const std::size_t at = base + rnd() % kWindow;
            // The length is clipped so no write runs past the window. For example, at = base +
            // kWindow - 5 allows at most 5 bytes.
            const std::size_t size = std::min<std::size_t>(1 + rnd() % 60, base + kWindow - at);
            // Some writes put the loaded bytes back, so equal runs appear inside the area.
            Bytes bytes = Original(at, size);
            // When rnd() % 3 is 0 the write puts back the loaded bytes. Otherwise it writes values
            // 0 to 3, which can also match the loaded bytes by chance.
            if (rnd() % 3 != 0)
                for (auto& b : bytes) b = static_cast<std::uint8_t>(rnd() % 4);
            doc_.WriteBytes(at, bytes);
        }
    });
    const Bytes final = Image();
    ASSERT_EQ(doc_.History().Entries().size(), 1u);
    const auto& ranges = doc_.History().Entries()[0].ranges;
    // Marks the window bytes that lie inside some range.
    std::vector<bool> covered(kWindow, false);
    std::size_t previousEnd = 0;
    for (const UndoRange& r : ranges) {
        // Each range starts at or after the end of the one before and not before the window, so
        // the ranges are sorted and do not overlap.
        ASSERT_GE(r.pos, std::max(base, previousEnd));
        ASSERT_FALSE(r.oldBytes.empty());
        EXPECT_EQ(r.oldBytes, Original(r.pos, r.oldBytes.size()));
        EXPECT_EQ(r.newBytes, Now(r.pos, r.oldBytes.size()));
        // Equal bytes inside a range are allowed, but the ends must be trimmed to changed bytes.
        EXPECT_NE(r.oldBytes.front(), r.newBytes.front()) << "equal bytes at the start";
        EXPECT_NE(r.oldBytes.back(), r.newBytes.back()) << "equal bytes at the end";
        for (std::size_t i = 0; i < r.oldBytes.size(); ++i) covered[r.pos - base + i] = true;
        previousEnd = r.pos + r.oldBytes.size();
    }
    // Only changed bytes must be covered; unchanged bytes may sit inside a range between changes.
    for (std::size_t i = 0; i < kWindow; ++i) {
        if (original_[base + i] != final[base + i]) {
            ASSERT_TRUE(covered[i]) << "byte " << i;
        }
    }
    // An undo and redo round trip must restore the loaded image and then the final one exactly.
    ASSERT_TRUE(doc_.Undo());
    EXPECT_EQ(Image(), original_);
    ASSERT_TRUE(doc_.Redo());
    EXPECT_EQ(Image(), final);
}

struct BetweenKeystrokes {
    const char* what;
    std::function<void()> act;
    // Entries expected after both keystrokes and whatever ran between them.
    std::size_t entries;  // after both keystrokes
};

TEST_F(UndoTest, KeystrokesWithOneMergeKeyAreOneEntryUntilSomethingElseHappens) {
    // The key names the field and the visit. Two keystrokes with it merge unless the action
    // between them ends the merge: another entry, an undo and redo, or a plain save. A step that
    // changes nothing and an autosave do not end it.
    const std::string key = "name 4/10 visit 1";
    const std::vector<BetweenKeystrokes> cases = {
        {"nothing", [] {}, 1},
        {"a step that changes nothing",
         [this] { Step("Sort", [this] { SwapSlot(doc_, 4, 3, 3); }); }, 1},
        {"an autosave", [this] { Save(true); }, 1},
        {"another entry", [this] { Step("Colour", [this] { doc_.SetSlotColor(5, 1, 7); }); }, 3},
        {"undo and redo",
         [this] {
             ASSERT_TRUE(doc_.Undo());
             ASSERT_TRUE(doc_.Redo());
         },
         2},
        {"a save", [this] { Save(); }, 2},
    };
    for (const BetweenKeystrokes& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloaded per case so that each case counts its entries from zero.
        Start(testing::CachedImage(false, true, 7));
        const std::string name = doc_.GetSlotName(4, 10);
        Step(
            "Typing", [&] { doc_.SetSlotName(4, 10, name + "x"); }, key);
        c.act();
        Step(
            "Typing", [&] { doc_.SetSlotName(4, 10, name + "xy"); }, key);
        // For example, "another entry" gives 3 entries: the first keystroke, the colour change,
        // then the second keystroke as its own entry.
        EXPECT_EQ(doc_.History().Entries().size(), c.entries);
        EXPECT_EQ(doc_.History().UndoName(), "Typing");
        while (doc_.History().CanUndo()) ASSERT_TRUE(doc_.Undo());
        EXPECT_EQ(Image(), OriginalWithChecksumNow());
    }

    // Typed back to the loaded name: nothing is left to undo.
    Start(testing::CachedImage(false, true, 7));
    const std::string name = doc_.GetSlotName(4, 10);
    Step(
        "Typing", [&] { doc_.SetSlotName(4, 10, name + "x"); }, key);
    Step(
        "Typing", [&] { doc_.SetSlotName(4, 10, name); }, key);
    EXPECT_FALSE(doc_.History().CanUndo());
    EXPECT_EQ(doc_.History().JournalBytes(), 0u);
}

struct ModifiedCase {
    // e edit, s save, a autosave, u undo, r redo; U and R inside a plain step, as the window
    // runs every command
    const char* actions;
    // Checked after each action in turn, so the string has one letter per action.
    const char* modified;  // FileModified after each action: M or -
};

// Worked case "esueur": the edit makes the image modified; the save makes it clean; undo makes it
// modified; a new edit drops the saved state; so the undo and redo after it stay modified.
TEST_F(UndoTest, FileModifiedTellsWhetherTheImageDiffersFromTheLastLoadOrSave) {
    const std::vector<ModifiedCase> cases = {
        {"eur", "M-M"},
        {"eseuur", "M-M-M-"},
        {"eau", "MM-"},
        // A new step after undoing past the save drops the saved image: never clean again.
        {"esueur", "M-MMMM"},
        {"eUR", "M-M"},
        {"esURUR", "M-M-M-"},
    };
    for (const ModifiedCase& c : cases) {
        SCOPED_TRACE(c.actions);
        Start(testing::CachedImage(false, true, 7));
        std::string got;
        for (const char* a = c.actions; *a != 0; ++a) {
            switch (*a) {
                case 'e':
                    Rename();
                    break;
                case 's':
                    Save();
                    break;
                case 'a':
                    Save(true);
                    break;
                case 'u':
                    ASSERT_TRUE(doc_.Undo());
                    break;
                case 'r':
                    ASSERT_TRUE(doc_.Redo());
                    break;
                // 'U' and 'R' undo or redo inside an unnamed EditStep, as the window runs them.
                // The cases expect the same flags as plain 'u' and 'r'.
                default: {
                    EditStep plain(doc_);
                    ASSERT_TRUE(*a == 'U' ? doc_.Undo() : doc_.Redo());
                }
            }
            got += doc_.FileModified() ? 'M' : '-';
            // After every save, the file on disk must match the image byte for byte.
            if (*a == 's') {
                EXPECT_EQ(testing::ReadFile(Saved()), Image());
            }
        }
        EXPECT_EQ(got, c.modified);
    }
}

TEST_F(UndoTest, ASaveInsideAStepMakesThatStepsEntryTheCleanOne) {
    // As Exit and Open do after "Yes": the typed comment is written, then the file saved.
    Step("Exit", [&] {
        // The comment is written and the file saved inside the same step, so the save happens
        // while the step is still open.
        doc_.SetSlotComment(1, 2, "typed", false);
        Save();
    });
    EXPECT_FALSE(doc_.FileModified());
    ASSERT_EQ(doc_.History().Entries().size(), 1u);
    // CleanPosition 1 means the state after the first entry is the saved one, even though the save
    // happened before the step closed.
    EXPECT_EQ(doc_.History().CleanPosition(), 1u);
    // No range of the entry may cover the checksum byte, because undo and redo must not change
    // what the save wrote there.
    for (const UndoRange& r : doc_.History().Entries()[0].ranges)
        EXPECT_FALSE(r.pos <= doc_.SbkChecksumPos() &&
                     doc_.SbkChecksumPos() < r.pos + r.oldBytes.size())
            << "the checksum byte is the save's, not the step's";
    ASSERT_TRUE(doc_.Undo());
    EXPECT_TRUE(doc_.FileModified());
    EXPECT_EQ(Image(), OriginalWithChecksumNow());
    ASSERT_TRUE(doc_.Redo());
    EXPECT_FALSE(doc_.FileModified());
    // Redo must reach exactly the bytes the save wrote.
    EXPECT_EQ(Image(), testing::ReadFile(Saved()));

    // What the step writes after its save is an entry of its own.
    Step("Edit", [&] {
        doc_.SetSlotComment(1, 2, "saved", false);
        Save();
        doc_.SetSlotComment(1, 2, "after the save", false);
    });
    EXPECT_TRUE(doc_.FileModified());
    EXPECT_EQ(doc_.History().Entries().size(), 3u);
    // Undoing only the part after the save lands on the saved state.
    ASSERT_TRUE(doc_.Undo());
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_EQ(Image(), testing::ReadFile(Saved()));
}

TEST_F(UndoTest, LoadingClearsTheHistoryEvenInsideAStep) {
    Rename();
    Rename();
    // An entry is left to redo, so the load must clear the redo side as well as the undo side.
    ASSERT_TRUE(doc_.Undo());
    testing::Load(doc_, testing::CachedImage(false, true, 8));
    EXPECT_FALSE(doc_.History().CanUndo());
    EXPECT_FALSE(doc_.History().CanRedo());
    EXPECT_EQ(doc_.History().JournalBytes(), 0u);

    // Open after "Yes": edit and save the old file, then load the new one, in one command.
    Step("Open", [&] {
        Rename();
        Save();
        testing::Load(doc_, testing::CachedImage(false, true, 7));
    });
    EXPECT_FALSE(doc_.History().CanUndo());
    // The state right after the load counts as clean, so undoing the next rename makes the
    // document unmodified again.
    Rename();
    ASSERT_TRUE(doc_.Undo());
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_EQ(Image(), original_);
}

TEST_F(UndoTest, AChangeNoStepRecordedDropsTheHistoryAndTheCleanImage) {
    Rename();
    const std::string name = doc_.GetSlotName(4, 10);
    // The same bytes again change nothing the entries describe.
    {
        // Writing the name it already has changes no bytes, so an unnamed step keeps the history.
        EditStep plain(doc_);
        doc_.SetSlotName(4, 10, name);
    }
    EXPECT_TRUE(doc_.History().CanUndo());
    {
        // While a named step is open, Undo and Redo return no scope, and the history stays as it
        // was.
        EditStep recorded(doc_, "Sort");
        EXPECT_FALSE(doc_.Undo()) << "no undo inside a recorded step";
        EXPECT_FALSE(doc_.Redo());
    }
    {
        // An unnamed step that does change bytes leaves no entry. The history can no longer
        // describe the image, so it is cleared and no clean position remains.
        EditStep plain(doc_);
        doc_.SetSlotName(4, 10, "unrecorded");
    }
    EXPECT_FALSE(doc_.History().CanUndo());
    EXPECT_FALSE(doc_.History().CleanPosition().has_value());
    Rename();
    ASSERT_TRUE(doc_.Undo());
    // Only the unrecorded state can be reached by undo now, and it is not the loaded image.
    EXPECT_TRUE(doc_.FileModified()) << "the loaded image is not reachable any more";
    EXPECT_EQ(doc_.GetSlotName(4, 10), "unrecorded");
}

TEST_F(UndoTest, TheHistoryKeepsAtMostAThousandEntries) {
    // The <= makes kMaxEntries + 1 renames, one more than the history keeps.
    for (std::size_t n = 0; n <= UndoHistory::kMaxEntries; ++n) Rename();
    EXPECT_EQ(doc_.History().Entries().size(), UndoHistory::kMaxEntries);
    // Dropping the oldest entry also drops the loaded state, so no position in the history is
    // clean.
    EXPECT_FALSE(doc_.History().CleanPosition().has_value());
    while (doc_.History().CanUndo()) ASSERT_TRUE(doc_.Undo());
    EXPECT_EQ(doc_.GetSlotName(4, 10), "name 1") << "the oldest entry is the one dropped";
    EXPECT_TRUE(doc_.FileModified());
}

TEST_F(UndoTest, TheHistoryKeepsAtMost64MiBOfJournal) {
    Start(testing::BlankImage());
    // Every step rewrites all bytes of set list 6 with values it had never held.
    auto fill = [&](int n) {
        // Each step n writes 1 + (n + i) % 255 to every byte, which is never 0. Consecutive steps
        // differ at every byte, so each entry journals the whole list.
        Bytes bytes(kSetListSize);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(1 + (n + i) % 255);
        return bytes;
    };
    constexpr std::size_t kPerEntry = 2 * kSetListSize;
    // Each entry costs old plus new bytes of one list, so kKept whole entries fit under kMaxBytes.
    // The five extra steps must push the five oldest entries out.
    constexpr std::size_t kKept = UndoHistory::kMaxBytes / kPerEntry;
    constexpr int kSteps = static_cast<int>(kKept) + 5;
    for (int n = 1; n <= kSteps; ++n)
        Step("Paste List", [&] { doc_.WriteBytes(doc_.GetList(6), fill(n)); });
    EXPECT_EQ(doc_.History().Entries().size(), kKept);
    EXPECT_EQ(doc_.History().JournalBytes(), kKept * kPerEntry);
    while (doc_.History().CanUndo()) ASSERT_TRUE(doc_.Undo());
    // After undoing everything, the list holds what step kSteps - kKept = 5 wrote: the state after
    // the last dropped entry.
    EXPECT_EQ(Now(doc_.GetList(6), kSetListSize), fill(kSteps - static_cast<int>(kKept)));
}

struct ScopeCase {
    const char* what;
    // Runs the command under test on the document and the window's edit state.
    std::function<void(Document&, EditState&)> command;
    std::vector<int> lists;
    bool wholeLists;
    // The expected slot numbers belong to the first entry of lists, in ascending order.
    std::vector<int> slots;  // of the first list
};

TEST_F(UndoTest, UndoAndRedoTellWhichSetListsAndSlotsChanged) {
    // Every slot index, for list swaps, which change every slot of both lists.
    std::vector<int> all(kSlotCount);
    for (int s = 0; s < kSlotCount; ++s) all[static_cast<std::size_t>(s)] = s;
    const std::vector<ScopeCase> cases = {
        {"colour", [](Document& d, EditState&) { d.SetSlotColor(2, 10, 5); }, {2}, false, {10}},
        {"list name", [](Document& d, EditState&) { d.SetListName(4, "X"); }, {4}, true, {}},
        {"swap slots", [](Document& d, EditState&) { SwapSlot(d, 3, 20, 7); }, {3}, false, {7, 20}},
        {"swap lists", [](Document& d, EditState&) { SwapList(d, 9, 3); }, {3, 9}, true, all},
        {"slot dragged to another list",
         [](Document& d, EditState& s) { (void)InsertDraggedSlot(d, s, 3, 5, 6, 0, true); },
         {3, 6},
         false,
         {5}},
    };
    // Names the slots of list 3 and the list itself, so swaps and drags out of list 3 move real
    // bytes.
    fixtures::PcgImage image = testing::BlankImage();
    testing::NameSlots(image, 3);
    fixtures::PutListName(image, 3, "Three");
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(image);
        EditState state;
        Step(c.what, [&] { c.command(doc_, state); });
        // A braced list is evaluated left to right, so Undo runs before Redo. Both must report the
        // same scope.
        for (const auto& scope : {doc_.Undo(), doc_.Redo()}) {
            ASSERT_TRUE(scope);
            std::bitset<kSetListCount> lists;
            for (int a : c.lists) lists.set(static_cast<std::size_t>(a));
            std::bitset<kSlotCount> slots;
            for (int s : c.slots) slots.set(static_cast<std::size_t>(s));
            EXPECT_EQ(scope->lists, lists);
            EXPECT_EQ(scope->wholeLists, c.wholeLists);
            // firstList is expected to be the lowest list, so each case lists its lowest list
            // first. firstSlot is the lowest changed slot, or -1 when none is told.
            EXPECT_EQ(scope->firstList, c.lists.front());
            EXPECT_EQ(scope->changedSlots, slots);
            EXPECT_EQ(scope->firstSlot, c.slots.empty() ? -1 : c.slots.front());
        }
    }
    // The last Redo consumed the only entry.
    EXPECT_FALSE(doc_.Redo()) << "nothing left to redo";
}

}  // namespace
}  // namespace velmar
