#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/Layout.h"
#include "document/UndoJournal.h"

// Undo and redo of edit steps. While a recorded step (document/EditStep.h) is open, the
// document's one write path hands every write to the history, which keeps the oldest bytes of
// each position; closing the step makes one entry of the old and new bytes of what changed.
// Undo and Redo write them back through the same path. The history lives in the document
// (Document::History): a load clears it, a save marks its clean position.
namespace velmar {

class Document;

// What an undone or redone entry changed, so the window can show it.
struct EditScope {
    std::bitset<kSetListCount> lists;  // set lists with a changed byte (record or directory)
    bool wholeLists = false;  // a set list changed beyond its slots: its name or carried bytes
    int firstList = -1;       // the lowest of `lists`, -1 when there is none
    // The slots of firstList that changed (not named "slots", which Qt defines as a macro).
    std::bitset<kSlotCount> changedSlots;
    int firstSlot = -1;  // the lowest of `changedSlots`, -1 when there is none
};

struct UndoEntry {
    std::string name;      // "Sort", "Paste": the window shows "Undo Sort"
    std::string mergeKey;  // empty: never merged
    std::vector<UndoRange> ranges;
    // Journal bytes held: old and new.
    [[nodiscard]] std::size_t Bytes() const;
};

class UndoHistory {
  public:
    // The oldest entries are dropped beyond either bound; the newest entry always stays.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
    static constexpr std::size_t kMaxEntries = 1000;

    [[nodiscard]] bool CanUndo() const { return index_ > 0; }
    [[nodiscard]] bool CanRedo() const { return index_ < entries_.size(); }
    // The entry's name, empty when there is nothing to undo (redo).
    [[nodiscard]] std::string UndoName() const;
    [[nodiscard]] std::string RedoName() const;

    [[nodiscard]] const std::deque<UndoEntry>& Entries() const { return entries_; }
    // How many entries are done: Entries()[Position() - 1] is the next to undo.
    [[nodiscard]] std::size_t Position() const { return index_; }
    // The position whose image was last loaded or saved; none once that entry has been dropped.
    [[nodiscard]] std::optional<std::size_t> CleanPosition() const { return clean_; }
    [[nodiscard]] std::size_t JournalBytes() const { return bytes_; }
    [[nodiscard]] bool Recording() const { return recording_; }

    // Called by the outermost recorded EditStep. A step that changes nothing makes no entry; a
    // step after undos drops the entries that could have been redone.
    void OpenStep(std::string name, std::string mergeKey);
    void CloseStep(const Document& doc);

    // Called by a save to the user's file (not the autosave copy): the image as it is now is
    // what the file holds. Inside a step, what the step wrote so far becomes an entry of its
    // own, so the saved image stays a position the history can return to.
    void MarkSaved(const Document& doc);

  private:
    friend class Document;

    // The document's side: before every write into the image, and after a load.
    void BeforeWrite(const Document& doc, std::size_t pos, std::span<const std::uint8_t> bytes);
    void Clear();
    std::optional<EditScope> Undo(Document& doc);
    std::optional<EditScope> Redo(Document& doc);

    void Commit(const Document& doc);
    [[nodiscard]] bool CanMerge() const;
    void DropRedo();
    void DropOldest();
    void DropAll();
    void Replay(Document& doc, const UndoEntry& entry, bool undo);

    std::deque<UndoEntry> entries_;
    std::size_t index_ = 0;
    std::optional<std::size_t> clean_ = 0;
    std::size_t bytes_ = 0;
    // The newest entry may take in a step with its merge key: nothing happened since it was made.
    bool mergeable_ = false;

    bool recording_ = false;
    bool replaying_ = false;
    // Recording failed for want of memory: the history is gone and the rest of the step counts
    // as unrecorded.
    bool stepLost_ = false;
    std::string stepName_;
    std::string stepKey_;
    StepJournal journal_;
};

}  // namespace velmar
