/*
 * Tests the slot commands Copy, Cut, Paste, Insert and Clear on one set list, with slots coming
 * either from the slot clipboard file or from picks. The file is a run of 544-byte entries: a
 * 542-byte slot record and two zero bytes, with no directory data. A paste from the file therefore
 * builds each directory record from the record's first 28 bytes, while picks bring the source's
 * own directory record along. Tests check record and directory bytes, slot names, the document's
 * modified flag and the view fields of SlotCommandResult. Every refusal must leave the image byte
 * for byte as it was. Insert is driven by a table of cases through a parameterized suite.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "CommandStep.h"
#include "EditingFixture.h"
#include "document/Document.h"
#include "editing/SlotClipboard.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// All tests work in this set list. Picks in some tests come from set lists 1 and 5, so the data
// comes from outside it.
constexpr int kList = 7;

// Copies the slot record of set list a, slot s, out of the image so it can be compared after later
// edits.
std::vector<std::uint8_t> Record(const Document& doc, int a, int s) {
    const auto bytes = doc.Bytes(doc.SlotPos(a, s), kSlotRecordSize);
    return {bytes.begin(), bytes.end()};
}

// Copies the slot's record inside set list a's directory entry.
std::vector<std::uint8_t> DirRecord(const Document& doc, int a, int s) {
    const auto bytes = doc.Bytes(doc.GetDir(a) + DirSlotOffset(s), kDirSlotRecordSize);
    return {bytes.begin(), bytes.end()};
}

// Gives "S003" for 3, the name LoadNamed and the Insert cases use for slot 3.
std::string Name(int s) {
    char name[8];
    std::snprintf(name, sizeof name, "S%03d", s);
    return name;
}

class SlotClipboardTest : public TempDirTest {
  protected:
    // List kList named S000..S127 with a distinct sound per slot and directory bytes 24..27 that
    // differ from the record's bytes 24..27.
    void LoadNamed(bool withDirectory = true) {
        image_ = BlankImage(withDirectory);
        NameSlots(image_, kList);
        for (int s = 0; s < kSlotCount; ++s) {
            // Each slot gets a sound and a colour derived from its number, so records moved by Cut
            // or Paste can be told apart by these as well as by name.
            fixtures::PutSound(image_, kList, s, s % 2, s % 14, s);
            fixtures::PutColor(image_, kList, s, s % 16);
            // Byte 26 of each directory slot record is set to 0xEE. A paste that copies the
            // record's bytes into the directory then shows as a change.
            if (withDirectory) image_.bytes[fixtures::DirSlotPos(image_, kList, s) + 26] = 0xEE;
        }
        Load(doc_, image_);
    }
    // `focused` fills both the second and third fields. Commands add it to the selection and the
    // view shows it.
    SlotContext Ctx(std::initializer_list<int> selected, int focused = 0) const {
        return {kList, focused, focused, Slots(selected)};
    }
    void WriteClip(std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        // Fills the file with a repeating 'a'..'z' pattern. A pasted record then gets a letter
        // name that cannot match the "S..." name it replaces.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>('a' + i % 26);
        WriteFile(SlotClipboardPath(), bytes);
    }

    fixtures::PcgImage image_;
    Document doc_;
    EditState state_;
};

TEST_F(SlotClipboardTest, CopyWritesSelectedRecordsInOrder) {
    LoadNamed();
    // Sets the kind to SetList first, so the check below shows that a slot Copy does not change
    // it.
    state_.clipboardKind = ClipboardKind::SetList;
    const SlotCommandResult r = AsCommand(doc_, [&] {
        return CopySlots(doc_, state_, Ctx({11, 3, 10}));
    });
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_FALSE(r.modified);
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_EQ(state_.clipboardKind, ClipboardKind::SetList);  // Copy leaves the kind

    const std::vector<std::uint8_t> file = ReadFile(SlotClipboardPath());
    ASSERT_EQ(file.size(), 1632u);
    // The selection was given as 11, 3, 10, but the file holds the records in ascending slot
    // order.
    const int order[] = {3, 10, 11};
    for (int k = 0; k < 3; ++k) {
        const auto first = file.begin() + k * 544;
        EXPECT_EQ(std::vector<std::uint8_t>(first, first + 542), Record(doc_, kList, order[k]));
        // The two bytes after each 542-byte record are zero, making entries of 544 bytes.
        EXPECT_EQ(first[542], 0);
        EXPECT_EQ(first[543], 0);
    }
}

TEST_F(SlotClipboardTest, PasteNeedsRoomFromTheFocusedSlot) {
    LoadNamed();
    ASSERT_TRUE(CopySlots(doc_, state_, Ctx({3, 10, 11})).error.empty());
    const std::vector<std::uint8_t> before(doc_.Image().begin(), doc_.Image().end());

    // Three records from 126 need slots 126..128, one past the last slot 127, so the paste is
    // refused before anything is written.
    const SlotCommandResult tooLate =
        AsCommand(doc_, [&] { return PasteSlots(doc_, state_, Ctx({}, 126)); });
    EXPECT_EQ(tooLate.error, "Not enough space for pasting");
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), doc_.Image().begin()));

    const std::vector<std::uint8_t> slot10 = Record(doc_, kList, 10);
    // From 125, the three records fill 125, 126 and 127 exactly.
    const SlotCommandResult r =
        AsCommand(doc_, [&] { return PasteSlots(doc_, state_, Ctx({40}, 125)); });
    ASSERT_TRUE(r.error.empty());
    EXPECT_TRUE(doc_.FileModified());
    EXPECT_EQ(doc_.GetSlotName(kList, 125), "S003");
    EXPECT_EQ(Record(doc_, kList, 126), slot10);
    EXPECT_EQ(doc_.GetSlotName(kList, 127), "S011");
    for (int s = 125; s < 128; ++s) {
        // The file holds no directory data: the record's first 28 bytes stand in for it.
        const auto record = Record(doc_, kList, s);
        EXPECT_EQ(DirRecord(doc_, kList, s),
                  std::vector<std::uint8_t>(record.begin(), record.begin() + 28));
    }
    EXPECT_EQ(r.view.rewritten, Slots({125, 126, 127}));
    EXPECT_EQ(r.view.showSlot, 125);
    // The focused slot 125 is added to the existing selection of 40.
    EXPECT_EQ(r.view.selection, Slots({40, 125}));
    EXPECT_EQ(r.view.lastSlotOfList, 125);
}

TEST_F(SlotClipboardTest, PasteTakesWholeRecordsOnly) {
    struct Case {
        long size;  // -1: no file
        int pasted;
        bool shown;  // the view shows the focused slot
    };
    // Only whole 544-byte entries are pasted. 600 bytes gives 1 record and 500 gives 0. 1631 bytes
    // (two entries and 543 bytes) gives 2. With no file at all nothing is pasted and the view
    // shows no slot (-1).
    for (const Case c : {Case{600, 1, true}, Case{500, 0, true}, Case{-1, 0, false},
                         Case{544 * 2 + 543, 2, true}}) {
        LoadNamed();
        std::filesystem::remove(SlotClipboardPath());
        if (c.size >= 0) WriteClip(static_cast<std::size_t>(c.size));
        const SlotCommandResult r =
            AsCommand(doc_, [&] { return PasteSlots(doc_, state_, Ctx({}, 50)); });
        EXPECT_TRUE(r.error.empty()) << c.size;
        // A file without a whole record pastes nothing, so nothing is marked.
        EXPECT_EQ(doc_.FileModified(), c.pasted > 0) << c.size;
        EXPECT_EQ(r.modified, c.pasted > 0) << c.size;
        EXPECT_EQ(r.view.showSlot, c.shown ? 50 : -1) << c.size;
        for (int k = 0; k < 3; ++k) {
            // A pasted place loses its "S..." name; the places after the pasted count keep theirs.
            const bool pasted = k < c.pasted;
            EXPECT_EQ(doc_.GetSlotName(kList, 50 + k) == Name(50 + k), !pasted)
                << c.size << " " << k;
        }
    }
}

TEST_F(SlotClipboardTest, CutMovesBlankedSlotsToTheEnd) {
    LoadNamed();
    const std::vector<std::uint8_t> slot3 = Record(doc_, kList, 3);
    const SlotCommandResult r = AsCommand(doc_, [&] {
        return CutSlots(doc_, state_, Ctx({3, 5}, 5));
    });
    ASSERT_TRUE(r.error.empty());
    EXPECT_TRUE(doc_.FileModified());
    // Both cut records went to the file, one 544-byte entry each.
    EXPECT_EQ(ReadFile(SlotClipboardPath()).size(), 2u * 544);

    std::vector<std::string> expected;
    for (int s = 0; s < kSlotCount; ++s)
        if (s != 3 && s != 5) expected.push_back(Name(s));
    expected.push_back("");
    expected.push_back("");
    EXPECT_EQ(SlotNames(doc_, kList), expected);
    // The blanked slots keep sound and colour: 126 came from 5, 127 from 3.
    EXPECT_EQ(doc_.GetSoundText(kList, 126, false), "PRG INT-F 005");
    EXPECT_EQ(doc_.GetSlotColorIndex(kList, 126), 5);
    EXPECT_EQ(doc_.GetSlotColorIndex(kList, 127), 3);
    EXPECT_EQ(doc_.GetSlotComment(kList, 127), "");
    // Byte 24 of the record moves along with the blanked slot 3 to place 127.
    EXPECT_EQ(Record(doc_, kList, 127)[24], slot3[24]);
    // After the cut only the focused place 5 stays selected, and every other selection is cleared.
    EXPECT_EQ(r.view.selection, Slots({5}));
    EXPECT_TRUE(r.view.deselectOthers);
    EXPECT_EQ(r.view.showSlot, 5);
    EXPECT_EQ(state_.clipboardKind, ClipboardKind::Slots);
}

TEST_F(SlotClipboardTest, CopyAndCutRefusedWhilePicking) {
    LoadNamed();
    // An existing one-entry file shows that the refused Copy and Cut do not write the file.
    WriteClip(544);
    state_.pick.Start();
    state_.pick.Toggle(kList, 1);
    EXPECT_EQ(AsCommand(doc_, [&] { return CopySlots(doc_, state_, Ctx({3})); }).error,
              "Not possible while Picking!");
    EXPECT_EQ(AsCommand(doc_, [&] { return CutSlots(doc_, state_, Ctx({3})); }).error,
              "Not possible while Picking!");
    EXPECT_EQ(ReadFile(SlotClipboardPath()).size(), 544u);
    EXPECT_EQ(doc_.GetSlotName(kList, 3), "S003");
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_EQ(state_.pick.State(), PickState::Picking);
}

// Builds slot 9 with a value in every field that Clear should leave alone.
TEST_F(SlotClipboardTest, ClearBlanksNameCommentAndColourOnly) {
    image_ = BlankImage();
    fixtures::PutSlotName(image_, kList, 9, "Organ");
    fixtures::PutSlotComment(image_, kList, 9, "Drawbars out");
    fixtures::PutColor(image_, kList, 9, 6);
    fixtures::PutSound(image_, kList, 9, 1, 24, 127);
    fixtures::PutFontSize(image_, kList, 9, 3);
    fixtures::PutVolume(image_, kList, 9, 99);
    fixtures::PutHold(image_, kList, 9, 5);
    fixtures::PutTranspose(image_, kList, 9, 40);
    Load(doc_, image_);

    const SlotCommandResult r = AsCommand(doc_, [&] {
        // ClearSlots takes no EditState. Focus 2 is added to the selection {9}, as the view checks
        // below show.
        return ClearSlots(doc_, {kList, 2, 2, Slots({9})});
    });

    ASSERT_TRUE(r.error.empty());
    EXPECT_TRUE(doc_.FileModified());
    EXPECT_EQ(doc_.GetSlotName(kList, 9), "");
    EXPECT_EQ(doc_.GetSlotComment(kList, 9), "");
    EXPECT_EQ(doc_.GetSlotColorIndex(kList, 9), 0);
    // Sound, font size, volume, hold and transpose read back as they were set before the clear.
    EXPECT_EQ(doc_.GetSoundText(kList, 9, false), "PRG USR-AA 127");
    EXPECT_EQ(doc_.GetSlotFontSize(kList, 9), 3);
    EXPECT_EQ(doc_.GetVolumeText(kList, 9), "V 99");
    EXPECT_EQ(doc_.GetHoldText(kList, 9), "H 4s");
    EXPECT_EQ(doc_.GetTransposeText(kList, 9), "T -24");
    EXPECT_EQ(r.view.showSlot, 2);
    EXPECT_EQ(r.view.selection, Slots({2, 9}));
}

// One Insert scenario. Slots listed in `named` get "S..." names and all others stay blank. A null
// `error` means the insert must succeed and leave the names in `expect`.
struct InsertCase {
    const char* what;
    int records;             // records in the file; -1: no file
    std::vector<int> named;  // slots that keep their names ("S..."); others blanked
    int focused;
    const char* error;                                // nullptr: succeeds
    std::vector<std::pair<int, std::string>> expect;  // place -> name afterwards
};

// Test names on the command line show the case, not its bytes.
void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.what;
}

// Uses the SlotClipboardTest fixture and takes one InsertCase per test instance.
class InsertTest : public SlotClipboardTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTest, OpensRoomThenPastes) {
    const InsertCase& c = GetParam();
    image_ = BlankImage();
    for (int s : c.named) fixtures::PutSlotName(image_, kList, s, Name(s));
    // The file's records are named C0, C1, ...
    std::vector<std::uint8_t> file;
    // Writes `records` entries, each named by its first two bytes. For -1 and 0 the loop writes
    // nothing.
    for (int k = 0; k < c.records; ++k) {
        std::vector<std::uint8_t> record(544, 0);
        record[0] = 'C';
        record[1] = static_cast<std::uint8_t>('0' + k);
        file.insert(file.end(), record.begin(), record.end());
    }
    // Zero records still writes an empty file, which is a different case from no file at all (-1).
    if (c.records >= 0) WriteFile(SlotClipboardPath(), file);
    Load(doc_, image_);
    const std::vector<std::uint8_t> before(doc_.Image().begin(), doc_.Image().end());

    const SlotCommandResult r =
        AsCommand(doc_, [&] { return InsertSlots(doc_, state_, Ctx({}, c.focused)); });

    // Every refusal must leave the document unmodified and its bytes unchanged.
    if (c.error != nullptr) {
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(doc_.FileModified());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), doc_.Image().begin()));
        return;
    }
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(doc_.FileModified());
    for (const auto& [place, name] : c.expect)
        EXPECT_EQ(doc_.GetSlotName(kList, place), name) << "place " << place;
    EXPECT_EQ(r.view.showSlot, c.focused);
}

// Both ends are included: Range(0, 124) names slots 0..124 and leaves 125..127 blank.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int s = from; s <= to; ++s) v.push_back(s);
    return v;
}

// Worked cases. With 3 records at 20 and slots 125..127 empty, C0..C2 land at 20..22, S020 moves
// to 23 and S124 moves to 127. With no file, or an empty one, Insert still opens one blank slot,
// so slot 127 must be empty. At 126, three records do not fit even though the last three slots are
// empty.
INSTANTIATE_TEST_SUITE_P(
    Examples, InsertTest,
    ::testing::Values(
        InsertCase{
            "Slot127Named", 1, {127}, 5, "No space for insert (Slot 127 must be empty)!", {}},
        InsertCase{"NoFileSlot127Named",
                   -1,
                   {127},
                   5,
                   "No space for insert (Slot 127 must be empty)!",
                   {}},
        InsertCase{"LastThreeNotEmpty",
                   3,
                   {126},
                   5,
                   "No space for insert (Last 3 Slots must be empty)!",
                   {}},
        InsertCase{"ThreeAt20",
                   3,
                   Range(0, 124),
                   20,
                   nullptr,
                   {{19, "S019"}, {20, "C0"}, {21, "C1"}, {22, "C2"}, {23, "S020"}, {127, "S124"}}},
        InsertCase{"NoFileOpensOneEmptySlot",
                   -1,
                   Range(0, 126),
                   20,
                   nullptr,
                   {{20, ""}, {21, "S020"}, {127, "S126"}}},
        InsertCase{"EmptyFileOpensOneEmptySlot",
                   0,
                   Range(0, 126),
                   0,
                   nullptr,
                   {{0, ""}, {1, "S000"}, {127, "S126"}}},
        InsertCase{"AtTheLastPlace", 1, Range(0, 126), 127, nullptr, {{126, "S126"}, {127, "C0"}}},
        InsertCase{"BeyondTheEnd", 3, Range(0, 20), 126, "Not enough space for pasting", {}}),
    [](const auto& info) { return info.param.what; });

TEST_F(SlotClipboardTest, PicksPasteInPickOrderAndEndPicking) {
    image_ = BlankImage();
    fixtures::PutSlotName(image_, 1, 3, "Pick one");
    fixtures::PutSlotName(image_, 5, 9, "Pick two");
    // Marks byte 27 of the picked slot's directory record, so its arrival at slot 21 can be
    // checked.
    image_.bytes[fixtures::DirSlotPos(image_, 5, 9) + 27] = 0x42;
    Load(doc_, image_);
    state_.pick.Start();
    state_.pick.Toggle(1, 3);
    state_.pick.Toggle(5, 9);

    const SlotCommandResult r = PasteSlots(doc_, state_, Ctx({}, 20));

    ASSERT_TRUE(r.error.empty());
    // Picks from different set lists are pasted one after another from the focus, in the order
    // they were picked.
    EXPECT_EQ(doc_.GetSlotName(kList, 20), "Pick one");
    EXPECT_EQ(doc_.GetSlotName(kList, 21), "Pick two");
    EXPECT_EQ(DirRecord(doc_, kList, 21), DirRecord(doc_, 5, 9));  // the directory record travels
    EXPECT_TRUE(r.pickReset);
    EXPECT_EQ(state_.pick.State(), PickState::Off);
    EXPECT_TRUE(state_.pick.Empty());
}

TEST_F(SlotClipboardTest, ReadyToPastePastesAgainOnEveryClick) {
    LoadNamed();
    state_.pick.Start();
    state_.pick.Toggle(kList, 2);
    // Pressing Paste after Finished returns Paste. The pick list stays ready and is not reset by
    // the pastes below.
    ASSERT_EQ(state_.pick.PressPasteButton(), PickList::PasteButtonAction::Finished);
    ASSERT_EQ(state_.pick.PressPasteButton(), PickList::PasteButtonAction::Paste);
    EXPECT_FALSE(PasteSlots(doc_, state_, Ctx({}, 60)).pickReset);
    EXPECT_FALSE(PasteSlots(doc_, state_, Ctx({}, 61)).pickReset);
    EXPECT_EQ(doc_.GetSlotName(kList, 60), "S002");
    EXPECT_EQ(doc_.GetSlotName(kList, 61), "S002");
    // The single pick is still held, as the caption's count of 1 shows.
    EXPECT_EQ(state_.pick.PasteButtonCaption(), "Paste (1)");
}

TEST_F(SlotClipboardTest, PicksAreReadBeforeAnythingIsWritten) {
    // Paste over an overlapping range: slots 20 and 21 picked, pasted at 21.
    LoadNamed();
    state_.pick.Start();
    state_.pick.Toggle(kList, 20);
    state_.pick.Toggle(kList, 21);
    ASSERT_TRUE(PasteSlots(doc_, state_, Ctx({}, 21)).error.empty());
    // Had slot 21 been read after S020 was written there, slot 22 would also show S020.
    EXPECT_EQ(doc_.GetSlotName(kList, 21), "S020");
    EXPECT_EQ(doc_.GetSlotName(kList, 22), "S021");

    // Insert before a picked slot of the same set list: the pick is what was picked, although
    // making room moves it one place down.
    image_ = BlankImage();
    for (int s = 0; s < 100; ++s) fixtures::PutSlotName(image_, kList, s, Name(s));
    Load(doc_, image_);
    state_.pick.Start();
    state_.pick.Toggle(kList, 30);
    // Making room moves S030 to 31, yet S030 is pasted at 20 from the earlier read.
    ASSERT_TRUE(InsertSlots(doc_, state_, Ctx({}, 20)).error.empty());
    EXPECT_EQ(doc_.GetSlotName(kList, 20), "S030");
    EXPECT_EQ(doc_.GetSlotName(kList, 21), "S020");
    EXPECT_EQ(doc_.GetSlotName(kList, 31), "S030");
    EXPECT_EQ(state_.pick.State(), PickState::Off);
}

TEST_F(SlotClipboardTest, InsertWithPicksNeedsEmptySlotsAtTheEnd) {
    LoadNamed();
    const std::vector<std::uint8_t> before(doc_.Image().begin(), doc_.Image().end());
    state_.pick.Start();
    state_.pick.Toggle(1, 1);
    // One pick needs one blank slot at the end, and two picks need two. LoadNamed names all 128
    // slots, so both inserts are refused.
    EXPECT_EQ(InsertSlots(doc_, state_, Ctx({}, 3)).error,
              "No space for insert (Last 1 Slots must be empty)!");
    state_.pick.Toggle(1, 2);
    EXPECT_EQ(InsertSlots(doc_, state_, Ctx({}, 3)).error,
              "No space for insert (Last 2 Slots must be empty)!");
    // Two picks from 127 would reach past slot 127.
    EXPECT_EQ(PasteSlots(doc_, state_, Ctx({}, 127)).error, "Not enough space for pasting");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), doc_.Image().begin()));
    EXPECT_EQ(state_.pick.State(), PickState::Picking);  // failures leave pick mode as it was
}

TEST_F(SlotClipboardTest, EveryCommandRefusesWithoutDocument) {
    Document none;
    const SlotContext ctx{0, 0, 0, Slots({1})};
    EXPECT_EQ(CopySlots(none, state_, ctx).error, "No file loaded!");
    EXPECT_EQ(CutSlots(none, state_, ctx).error, "No file loaded!");
    EXPECT_EQ(ClearSlots(none, ctx).error, "No file loaded!");
    EXPECT_EQ(PasteSlots(none, state_, ctx).error, "No file loaded!");
    EXPECT_EQ(InsertSlots(none, state_, ctx).error, "No file loaded!");
    // Refusing also means the clipboard file is never created.
    EXPECT_FALSE(std::filesystem::exists(SlotClipboardPath()));
}

TEST_F(SlotClipboardTest, CutKeepsTheSlotsWhenTheFileCannotBeWritten) {
    LoadNamed();
    // A directory in the file's place: the clipboard file cannot be written.
    std::filesystem::create_directories(std::filesystem::path(SlotClipboardPath()) / "x");
    const std::vector<std::uint8_t> before(doc_.Image().begin(), doc_.Image().end());
    // The failed file write comes before the blanking, so slot 3 stays as it was.
    const SlotCommandResult r = AsCommand(doc_, [&] { return CutSlots(doc_, state_, Ctx({3})); });
    EXPECT_EQ(r.error, "Cannot create file " + SlotClipboardPath());
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), doc_.Image().begin()));
}

TEST_F(SlotClipboardTest, PlantedLinkIsReplacedNotFollowed) {
#if defined(_WIN32)
    GTEST_SKIP() << "MinGW's std::filesystem makes no links";
#else
    LoadNamed();
    const std::string victim = (Dir() / "victim.txt").string();
    WriteFile(victim, {'k', 'e', 'e', 'p'});
    // The link at the clipboard path points to a file the user owns.
    std::filesystem::create_symlink(victim, SlotClipboardPath());
    ASSERT_TRUE(CopySlots(doc_, state_, Ctx({1})).error.empty());
    // Copy replaced the link with a regular file of one 544-byte entry and left the linked file
    // alone.
    EXPECT_FALSE(std::filesystem::is_symlink(SlotClipboardPath()));
    EXPECT_EQ(ReadFile(SlotClipboardPath()).size(), 544u);
    EXPECT_EQ(ReadFile(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
#endif
}

// Loaded without directory data. Paste and Cut then change only the bytes from slot 0's record
// through the end of slot 127's record in kList.
TEST_F(SlotClipboardTest, WithoutDirectoryOnlyTheRecordsChange) {
    LoadNamed(false);
    ASSERT_TRUE(CopySlots(doc_, state_, Ctx({0, 1})).error.empty());
    // `before` is taken after the Copy, so the comparison covers the Paste and the Cut together.
    const std::vector<std::uint8_t> before(doc_.Image().begin(), doc_.Image().end());
    ASSERT_TRUE(PasteSlots(doc_, state_, Ctx({}, 10)).error.empty());
    ASSERT_TRUE(CutSlots(doc_, state_, Ctx({4})).error.empty());
    const std::size_t first = doc_.SlotPos(kList, 0);
    const std::size_t last = doc_.SlotPos(kList, 127) + kSlotRecordSize;
    const auto after = doc_.Image();
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + first, after.begin()));
    EXPECT_TRUE(std::equal(before.begin() + last, before.end(), after.begin() + last));
    // S000 and S001 were pasted at 10 and 11. Cutting slot 4 moved every later slot up one place,
    // so S000 is now at 9.
    EXPECT_EQ(doc_.GetSlotName(kList, 9), "S000");  // pasted at 10, moved up by the cut
}

}  // namespace
