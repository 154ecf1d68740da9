// Random sequences of the editing commands, each in its own recorded step, against a model of
// the document's states: undoing every step gives back the loaded image, redoing every step the
// final one, and any mix of undo, redo, new commands and typing lands on the state the model
// expects, telling the window exactly which set lists and slots changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "EditingFixture.h"
#include "document/Document.h"
#include "document/EditStep.h"
#include "document/SlotValues.h"
#include "editing/DragDrop.h"
#include "editing/ListClipboard.h"
#include "editing/Rename.h"
#include "editing/Reorder.h"
#include "editing/SlotClipboard.h"

namespace velmar {
namespace {

using testing::TempDirTest;

// A seeded wrapper over mt19937_64 that gives bounded values; Below(n) needs n > 0. Fixed seeds
// make every run draw the same sequence.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    int Index() { return Below(kSlotCount); }
    // Picks within spread of i on either side, clamped to the slot range.
    int Near(int i, int spread) { return std::clamp(i - spread + Below(2 * spread + 1), 0, 127); }

    // Four equally likely shapes: none selected, all selected, a run of 1 to 6 slots from first,
    // or 1 to 5 random slots that may repeat.
    SlotSelection Selection() {
        SlotSelection s;
        const int first = Index();
        switch (Below(4)) {
            case 0:
                break;
            case 1:
                s.set();
                break;
            case 2:
                // The run stops at the last slot. For example, first = kSlotCount - 2 with a draw
                // of 4 selects only two slots.
                for (int i = first; i < std::min(kSlotCount, first + 1 + Below(6)); ++i) s.set(i);
                break;
            default:
                // n counts down from Below(5) to 0 inclusive, so one to five indexes are set.
                for (int n = Below(5); n >= 0; --n) s.set(Index());
        }
        return s;
    }

    std::string Text(int maxLength) {
        static const char letters[] = "abcXYZ 09-\xE4\xDF";
        std::string text;
        for (int n = Below(maxLength + 1); n > 0; --n)
            text.push_back(letters[Below(sizeof letters - 1)]);
        return text;
    }

  private:
    // The 64-bit engine, seeded once in the constructor.
    std::mt19937_64 engine_;
};

// The image cut into the areas by which a change is told: each set list's own bytes (name,
// carried bytes), each slot, each directory entry's own bytes and directory slot, and the bytes
// between them. A state of the document is the hash of every area.
class AreaTracker {
  public:
    struct Area {
        std::size_t pos;
        std::size_t size;
        // The list the area belongs to, or -1 for bytes outside every set list.
        int list;  // -1: outside the set lists
        // The slot within that list, or -1 for the list's own bytes.
        int slot;  // -1: the set list's own bytes
    };

    // Collects each list's head, slot records and trailer, plus its directory head and directory
    // slots when there is a directory. The areas are then sorted by position and the gaps filled,
    // so the areas tile the whole image. The snapshot and per-area hashes are taken last.
    explicit AreaTracker(const Document& doc) {
        for (int a = 0; a < kSetListCount; ++a) {
            const std::size_t list = doc.GetList(a);
            areas_.push_back({list, kSlotsOffset, a, -1});
            for (int s = 0; s < kSlotCount; ++s)
                areas_.push_back({list + SlotOffset(s), kSlotRecordSize, a, s});
            areas_.push_back(
                {list + kSetListTrailerOffset, kSetListSize - kSetListTrailerOffset, a, -1});
            if (!doc.HasDirectory()) continue;
            const std::size_t dir = doc.GetDir(a);
            areas_.push_back({dir, kDirSlotsOffset, a, -1});
            for (int s = 0; s < kSlotCount; ++s)
                areas_.push_back({dir + DirSlotOffset(s), kDirSlotRecordSize, a, s});
        }
        std::sort(areas_.begin(), areas_.end(),
                  [](const Area& x, const Area& y) { return x.pos < y.pos; });
        std::vector<Area> all;
        std::size_t at = 0;
        for (const Area& area : areas_) {
            // A gap before the next area becomes an area outside the lists. For example, an area
            // at 100 after one ending at 90 adds {90, 10, -1, -1}.
            if (area.pos > at) all.push_back({at, area.pos - at, -1, -1});
            all.push_back(area);
            at = area.pos + area.size;
        }
        const auto size = static_cast<std::size_t>(doc.ImageSize());
        // The bytes after the last area, up to the image size.
        if (at < size) all.push_back({at, size - at, -1, -1});
        areas_ = std::move(all);
        seen_.assign(doc.Image().begin(), doc.Image().end());
        for (const Area& area : areas_) hashes_.push_back(Hash(area));
    }

    // The areas that changed since the last look; their hashes are taken anew.
    std::vector<std::size_t> Look(const Document& doc) {
        std::vector<std::size_t> changed;
        const std::uint8_t* now = doc.Image().data();
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            const Area& area = areas_[i];
            if (std::memcmp(seen_.data() + area.pos, now + area.pos, area.size) == 0) continue;
            std::memcpy(seen_.data() + area.pos, now + area.pos, area.size);
            hashes_[i] = Hash(area);
            changed.push_back(i);
        }
        return changed;
    }

    // What the window must be told about these changed areas.
    [[nodiscard]] EditScope Scope(const std::vector<std::size_t>& changed) const {
        EditScope scope;
        for (std::size_t i : changed) {
            const Area& area = areas_[i];
            if (area.list < 0) continue;
            scope.lists.set(static_cast<std::size_t>(area.list));
            if (area.slot < 0) scope.wholeLists = true;
            if (scope.firstList < 0 || area.list < scope.firstList) scope.firstList = area.list;
        }
        for (std::size_t i : changed) {
            const Area& area = areas_[i];
            if (area.list == scope.firstList && area.slot >= 0)
                scope.changedSlots.set(static_cast<std::size_t>(area.slot));
        }
        // Walking from the last slot down, the final assignment leaves the lowest changed slot, or
        // the -1 that firstSlot held before.
        for (int s = kSlotCount - 1; s >= 0; --s)
            if (scope.changedSlots.test(static_cast<std::size_t>(s))) scope.firstSlot = s;
        return scope;
    }

    // The model identifies a document state by this vector of per-area hashes.
    [[nodiscard]] const std::vector<std::size_t>& Hashes() const { return hashes_; }

  private:
    // Hashes the snapshot, not the document, so Look must copy an area's bytes before hashing it.
    [[nodiscard]] std::size_t Hash(const Area& area) const {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(seen_.data() + area.pos), area.size));
    }

    std::vector<Area> areas_;
    std::vector<std::uint8_t> seen_;
    std::vector<std::size_t> hashes_;
};

// where names the seed and operation, so a failure points at the step that went wrong.
void ExpectScope(const EditScope& got, const EditScope& want, const std::string& where) {
    EXPECT_EQ(got.lists, want.lists) << where;
    EXPECT_EQ(got.wholeLists, want.wholeLists) << where;
    EXPECT_EQ(got.firstList, want.firstList) << where;
    EXPECT_EQ(got.changedSlots, want.changedSlots) << where;
    EXPECT_EQ(got.firstSlot, want.firstSlot) << where;
}

// Drives random commands, typing, undo and redo, and follows them in a model. states_ holds one
// hash vector per state the history can reach, and at_ is the current one. After every action, the
// history's size and position and the image's hashes must match the model.
class UndoPropertyTest : public TempDirTest {
  protected:
    // Loads the image and starts the model with its one state.
    void Start(const fixtures::PcgImage& image) {
        // Loading clears the history, so the model drops all states but the loaded one, and the
        // loaded image counts as clean again.
        original_ = image.bytes;
        testing::Load(doc_, image);
        tracker_.emplace(doc_);
        states_ = {tracker_->Hashes()};
        at_ = 0;
        cleanReachable_ = true;
        mergeKey_.clear();
    }

    // One random editing command in a recorded step of its own.
    void Command(Random& rnd) {
        static const char* const kNames[] = {
            "Swap Slots", "Swap Lists",  "Move Up",        "Move Down",   "Sort",        "Copy",
            "Cut",        "Clear",       "Paste",          "Insert",      "Copy List",   "Cut List",
            "Paste List", "Insert List", "Clear List",     "Rename List", "Rename Slot", "Convert",
            "Drag Slot",  "Drag List",   "Drop Slot",      "Colour",      "Size",        "Values",
            "Comment",    "Copy Slot",   "Empty Last List"};
        // A uniform pick over all command names; its index selects the case below.
        const int pick = rnd.Below(static_cast<int>(std::size(kNames)));
        const std::string name = kNames[pick];
        const int list = rnd.Index();
        // The list and selections are drawn before the step opens, so every command gets a context
        // whether or not it uses it.
        const SlotContext slots{list, rnd.Index(), rnd.Index(), rnd.Selection()};
        ListSelection lists;
        lists.set(static_cast<std::size_t>(list));
        if (rnd.Chance(20)) lists.set(static_cast<std::size_t>(rnd.Index()));
        const ListContext listCtx{list, list, lists};
        {
            // The step closes at the end of this block, before Stepped looks at the image, so the
            // entry already exists when the model checks.
            EditStep step(doc_, name);
            switch (pick) {
                case 0:
                    SwapSlot(doc_, list, rnd.Index(), rnd.Index());
                    break;
                case 1:
                    SwapList(doc_, rnd.Index(), rnd.Index());
                    break;
                case 2:
                    (void)MoveSlotsUp(doc_, list, slots.selected);
                    break;
                case 3:
                    (void)MoveSlotsDown(doc_, list, slots.selected);
                    break;
                case 4:
                    (void)SortSlots(doc_, list, slots.currentSlot, slots.selected);
                    break;
                case 5:
                    (void)CopySlots(doc_, state_, slots);
                    break;
                case 6:
                    (void)CutSlots(doc_, state_, slots);
                    break;
                case 7:
                    (void)ClearSlots(doc_, slots);
                    break;
                case 8:
                    (void)PasteSlots(doc_, state_, slots);
                    break;
                case 9:
                    (void)InsertSlots(doc_, state_, slots);
                    break;
                case 10:
                    (void)CopyList(doc_, state_, listCtx);
                    break;
                case 11:
                    // The list commands follow their plans: Cut List runs only when the plan asks
                    // OK/Cancel, Paste List only when the plan does not hand over to the slot
                    // command, and Insert List falls back to InsertSlots or is skipped on an Error
                    // box.
                    if (PlanCutList(doc_, listCtx).ask.kind == BoxKind::OkCancel)
                        (void)CutList(doc_, state_, listCtx);
                    break;
                case 12:
                    if (!PlanPasteList(doc_, state_, listCtx).runSlotCommand)
                        (void)PasteList(doc_, state_, listCtx);
                    break;
                case 13: {
                    const ListPlan plan = PlanInsertList(doc_, state_, listCtx);
                    if (plan.runSlotCommand)
                        (void)InsertSlots(doc_, state_, slots);
                    else if (plan.ask.kind != BoxKind::Error)
                        (void)InsertList(doc_, state_, listCtx);
                    break;
                }
                case 14:
                    (void)ClearLists(doc_, listCtx);
                    break;
                case 15:
                    (void)RenameList(doc_, list, rnd.Text(26));
                    break;
                case 16:
                    (void)RenameSlot(doc_, list, rnd.Index(), rnd.Text(26));
                    break;
                case 17:
                    (void)ConvertSlotNames(doc_, static_cast<Conversion>(rnd.Below(3)), list,
                                           slots.currentSlot, slots.selected);
                    break;
                case 18: {
                    const int s = rnd.Index();
                    MoveSlotInList(doc_, list, s, rnd.Near(s, 20));
                    break;
                }
                case 19: {
                    const int s = rnd.Index();
                    MoveSetList(doc_, s, rnd.Near(s, 6));
                    break;
                }
                case 20:
                    (void)InsertDraggedSlot(doc_, state_, rnd.Index(), rnd.Index(), list,
                                            rnd.Index(), rnd.Chance(50));
                    break;
                case 21:
                    doc_.SetSlotColor(list, rnd.Index(), rnd.Below(16));
                    break;
                case 22:
                    doc_.SetSlotFontSize(list, rnd.Index(), rnd.Below(5));
                    break;
                case 23: {
                    const int s = rnd.Index();
                    (void)SetVolume(doc_, list, s, rnd.Below(128));
                    (void)SetTranspose(doc_, list, s, rnd.Below(49) - 24);
                    (void)SetHoldCode(doc_, list, s, rnd.Below(22));
                    (void)SetSound(doc_, list, s, {rnd.Below(3), rnd.Below(7), rnd.Below(128)});
                    break;
                }
                case 24:
                    doc_.SetSlotComment(list, rnd.Index(), rnd.Text(40), false);
                    break;
                case 25:
                    CopySlot(doc_, state_, rnd.Index(), rnd.Index(), list, rnd.Index());
                    break;
                default:
                    InitializeSetList(doc_, kSetListCount - 1);
                    break;
            }
        }
        // Commands pass no merge key, so each change makes a new state of its own.
        Stepped(name, {});
    }

    // A burst of keystrokes in one field of one slot, during one visit: each keystroke is a
    // step with the visit's merge key. Sometimes the last keystroke restores the field.
    void Typing(Random& rnd) {
        const int list = rnd.Index();
        const int slot = rnd.Index();
        const bool comment = rnd.Chance(50);
        // The visit counter makes each burst its own merge group, so two bursts on the same field
        // never merge with each other.
        const std::string key = (comment ? "comment " : "name ") + std::to_string(list) + "/" +
                                std::to_string(slot) + " visit " + std::to_string(++visits_);
        const std::string before =
            comment ? doc_.GetSlotComment(list, slot) : doc_.GetSlotName(list, slot);
        std::string text = before;
        // One to five keystrokes. The first branch lets the last keystroke restore the field,
        // which makes the merged entry vanish.
        for (int n = 1 + rnd.Below(5); n > 0; --n) {
            if (n == 1 && rnd.Chance(30))
                text = before;
            else if (!text.empty() && rnd.Chance(30))
                text.pop_back();
            else
                text.push_back(static_cast<char>('a' + rnd.Below(26)));
            {
                EditStep step(doc_, "Typing", key);
                if (comment)
                    doc_.SetSlotComment(list, slot, text, false);
                else
                    doc_.SetSlotName(list, slot, text);
            }
            Stepped("Typing", key);
            // A fatal failure in Stepped ends only Stepped, so the burst stops here.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    // The model follows a closed step: a change makes a new state, dropping the states that
    // could have been redone, or with the newest entry's merge key replaces the newest state
    // (removes it when the field is back as it was).
    void Stepped(const std::string& name, const std::string& key) {
        // A step that changed nothing adds no state, just as the history then adds no entry.
        const std::vector<std::size_t> changed = tracker_->Look(doc_);
        if (!changed.empty()) {
            if (!key.empty() && key == mergeKey_) {
                // If the image is back at the state before the merged entry, the entry has
                // vanished. Undo and redo clear mergeKey_, so a merge only happens while at_ is
                // the last state; that makes pop_back remove state at_.
                if (tracker_->Hashes() == states_[at_ - 1]) {
                    states_.pop_back();
                    --at_;
                    mergeKey_.clear();
                } else {
                    states_[at_] = tracker_->Hashes();
                }
            } else {
                // States after at_ could have been redone and are dropped. For example, with at_ =
                // 3 and 6 states, the states become 5 and at_ = 4.
                states_.resize(at_ + 1);
                states_.push_back(tracker_->Hashes());
                ++at_;
                mergeKey_ = key;
                recorded_.insert(name);
            }
        }
        // The memory bound drops the oldest entries, and the loaded image with them.
        const UndoHistory& history = doc_.History();
        // The history holds one entry fewer than the model has states. For example, 12 states
        // against 10 entries means one oldest state was dropped, and the loaded image went with
        // it.
        if (history.Entries().size() + 1 < states_.size()) {
            const std::size_t dropped = states_.size() - 1 - history.Entries().size();
            states_.erase(states_.begin(), states_.begin() + static_cast<std::ptrdiff_t>(dropped));
            at_ -= dropped;
            cleanReachable_ = false;
        }
        ExpectAtState(name);
    }

    void Undo(const std::string& where) {
        ASSERT_TRUE(doc_.History().CanUndo()) << where;
        // The name is read before undoing, because UndoName changes afterwards.
        const std::string name = doc_.History().UndoName();
        const std::optional<EditScope> scope = doc_.Undo();
        ASSERT_TRUE(scope.has_value()) << where;
        // at_ moves before Replayed, so the model checks the state the undo should reach.
        --at_;
        Replayed(*scope, where + ": undo " + name);
    }

    void Redo(const std::string& where) {
        ASSERT_TRUE(doc_.History().CanRedo()) << where;
        const std::string name = doc_.History().RedoName();
        const std::optional<EditScope> scope = doc_.Redo();
        ASSERT_TRUE(scope.has_value()) << where;
        ++at_;
        Replayed(*scope, where + ": redo " + name);
    }

    void Replayed(const EditScope& scope, const std::string& where) {
        // After an undo or redo no keystroke may merge into the entry, matching the keystroke
        // cases in test_undo.cpp.
        mergeKey_.clear();
        ExpectScope(scope, tracker_->Scope(tracker_->Look(doc_)), where);
        // Without saves, only state 0 is clean, and only while the loaded image is still in the
        // history.
        EXPECT_EQ(doc_.FileModified(), !(cleanReachable_ && at_ == 0)) << where;
        ExpectAtState(where);
    }

    void ExpectAtState(const std::string& where) {
        const UndoHistory& history = doc_.History();
        // Entries plus one must equal the model's states, and the position must be at_.
        ASSERT_EQ(history.Entries().size() + 1, states_.size()) << where;
        ASSERT_EQ(history.Position(), at_) << where;
        ASSERT_TRUE(tracker_->Hashes() == states_[at_]) << where << ": not the expected image";
    }

    void ExpectImage(const std::vector<std::uint8_t>& expected, const std::string& where) {
        // The four-iterator equal also fails on a length difference.
        ASSERT_TRUE(
            std::equal(expected.begin(), expected.end(), doc_.Image().begin(), doc_.Image().end()))
            << where;
    }

    // Commands and typing, then every step undone and redone, then a random mix.
    void Round(std::uint64_t seed, bool withDirectory) {
        // One seed drives both the cached image and every random choice, so a failing seed repeats
        // exactly.
        Random rnd(seed);
        Start(testing::CachedImage(false, withDirectory, seed));
        for (int n = 0; n < 40; ++n) {
            if (rnd.Chance(20))
                Typing(rnd);
            else
                Command(rnd);
            if (::testing::Test::HasFatalFailure()) return;
        }
        const std::vector<std::uint8_t> final(doc_.Image().begin(), doc_.Image().end());
        const std::size_t done = at_;
        // Undoing all steps back to the loaded image needs the loaded state still in the history.
        ASSERT_TRUE(cleanReachable_) << "the sequence outgrew the history";
        while (at_ > 0) ASSERT_NO_FATAL_FAILURE(Undo("undo all"));
        ExpectImage(original_, "every step undone");
        EXPECT_FALSE(doc_.History().CanUndo());
        while (at_ < done) ASSERT_NO_FATAL_FAILURE(Redo("redo all"));
        ExpectImage(final, "every step redone");
        EXPECT_FALSE(doc_.History().CanRedo());
        for (int n = 0; n < 80; ++n) {
            const std::string where = "seed " + std::to_string(seed) + " op " + std::to_string(n);
            // Undo on 0 to 2, redo on 3 to 5, a command on 6 and 7, typing on 8 and 9. A blocked
            // undo falls through to the redo test, so choice 1 at state 0 redoes when it can,
            // otherwise runs a command.
            const int choice = rnd.Below(10);
            if (choice < 3 && at_ > 0)
                ASSERT_NO_FATAL_FAILURE(Undo(where));
            else if (choice < 6 && at_ + 1 < states_.size())
                ASSERT_NO_FATAL_FAILURE(Redo(where));
            else if (choice < 8)
                ASSERT_NO_FATAL_FAILURE(Command(rnd));
            else
                ASSERT_NO_FATAL_FAILURE(Typing(rnd));
        }
    }

    Document doc_;
    EditState state_;
    std::vector<std::uint8_t> original_;
    // Rebuilt by each Start, because the areas depend on the loaded image's layout.
    std::optional<AreaTracker> tracker_;
    std::vector<std::vector<std::size_t>> states_;  // hashes of every state the history holds
    std::size_t at_ = 0;                            // the state the image is in
    // False once the memory bound has dropped the loaded state; FileModified must then stay true.
    bool cleanReachable_ = true;
    std::string mergeKey_;  // the newest entry's merge key while it can still take keystrokes
    int visits_ = 0;
    // Filled only when a step made a new state, not when it merged.
    std::set<std::string> recorded_;  // names of the steps that made an entry
};

TEST_F(UndoPropertyTest, UndoRedoAndNewCommandsFollowTheModel) {
    // Three rounds with a directory and one without, so the directory areas are both present and
    // absent in the tracker.
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        ASSERT_NO_FATAL_FAILURE(Round(seed, true)) << "seed " << seed;
    }
    ASSERT_NO_FATAL_FAILURE(Round(14, false)) << "without a directory";
    // The commands really ran, and the typing merged as well as made entries.
    for (const char* name :
         {"Swap Slots",  "Swap Lists",  "Move Up", "Move Down", "Sort",       "Cut",
          "Clear",       "Paste",       "Insert",  "Cut List",  "Paste List", "Clear List",
          "Rename List", "Rename Slot", "Convert", "Drag Slot", "Drag List",  "Drop Slot",
          "Colour",      "Size",        "Values",  "Comment",   "Copy Slot",  "Typing"})
        EXPECT_TRUE(recorded_.count(name)) << name;
}

}  // namespace
}  // namespace velmar
