/*
 * Keeps a deque of undo entries and a position in it. While a step is open, BeforeWrite feeds the
 * step journal with the bytes each write is about to replace. CloseStep or MarkSaved then commits
 * the journal, either as a new entry or merged into the newest one. Undo and Redo write an entry's
 * old or new bytes back through the document, with replaying_ set so those writes are not
 * recorded. bytes_ follows the total journal size so DropOldest can trim to the limits, and clean_
 * follows the saved position as entries are dropped. A failed allocation drops the whole history
 * rather than keep entries that no longer match the image.
 */
#include "document/UndoHistory.h"

#include <algorithm>
#include <new>

#include "document/Document.h"

namespace velmar {

namespace {

// A record area that an entry's change is told by: a set list's own bytes (name, carried
// bytes), one slot, or bytes outside the set lists (list -1).
struct Area {
    // The first position past this area, so a scan can jump over the whole area in one step.
    std::size_t end = 0;
    int list = -1;
    int slot = -1;  // -1: the set list's own bytes
};

// The area that holds `pos`, for records of `recordSize` bytes from `first` whose slots of
// `slotSize` bytes start at `slotsOffset`; `slotsEnd` is where the slots end inside a record.
[[nodiscard]] Area AreaInRecords(std::size_t pos, std::size_t first, std::size_t recordSize,
                                 std::size_t slotsOffset, std::size_t slotSize,
                                 std::size_t slotsEnd) {
    // Needs pos >= first. Example: first 100, records of 50, slots of 8 from offset 10 to 42, pos
    // 175: list 1, base 150, within 25, slot (25-10)/8 = 1, end 150+10+16 = 176.
    const std::size_t list = (pos - first) / recordSize;
    const std::size_t base = first + list * recordSize;
    const std::size_t within = pos - base;
    const int a = static_cast<int>(list);
    // Bytes ahead of the slots: the area ends where the slots begin.
    if (within < slotsOffset) return {base + slotsOffset, a, -1};
    // Bytes after the slots: the area runs to the end of the record.
    if (within >= slotsEnd) return {base + recordSize, a, -1};
    const std::size_t slot = (within - slotsOffset) / slotSize;
    return {base + slotsOffset + (slot + 1) * slotSize, a, static_cast<int>(slot)};
}

// Outside the record blocks, the area reaches to the next block that starts after pos, or to the
// image end, with list -1.
[[nodiscard]] Area AreaAt(const Document& doc, std::size_t pos) {
    const std::size_t lists = doc.SbkPos() + kChunkHeaderSize;
    const std::size_t listsEnd = lists + kSetListCount * kSetListSize;
    if (pos >= lists && pos < listsEnd)
        return AreaInRecords(pos, lists, kSetListSize, kSlotsOffset, kSlotRecordSize,
                             kSetListTrailerOffset);
    std::size_t end = static_cast<std::size_t>(doc.ImageSize());
    // A position before the set list records stops there, so the scan then enters the records one
    // at a time.
    if (pos < lists) end = lists;
    // Directory entries are indexed by set list like the records, so a directory change marks that
    // set list too.
    if (doc.HasDirectory()) {
        const std::size_t dirs = doc.SdbPos() + kChunkHeaderSize;
        const std::size_t dirsEnd = dirs + kSetListCount * kDirEntrySize;
        if (pos >= dirs && pos < dirsEnd)
            return AreaInRecords(pos, dirs, kDirEntrySize, kDirSlotsOffset, kDirSlotRecordSize,
                                 kDirEntrySize);
        if (pos < dirs) end = std::min(end, dirs);
    }
    return {end, -1, -1};
}

// What `entry` changes in `doc`, by set list and slot.
[[nodiscard]] EditScope ScopeOf(const Document& doc, const UndoEntry& entry) {
    // Compares old and new bytes area by area, so a range that carries equal bytes over a slot
    // does not mark that slot.
    EditScope scope;
    std::vector<std::bitset<kSlotCount>> slots(kSetListCount);
    for (const UndoRange& range : entry.ranges) {
        const std::size_t end = range.pos + range.oldBytes.size();
        for (std::size_t pos = range.pos; pos < end;) {
            const Area area = AreaAt(doc, pos);
            const std::size_t to = std::min(end, area.end);
            const auto from = static_cast<std::ptrdiff_t>(pos - range.pos);
            const auto count = static_cast<std::ptrdiff_t>(to - pos);
            const bool changed =
                !std::equal(range.oldBytes.begin() + from, range.oldBytes.begin() + from + count,
                            range.newBytes.begin() + from);
            // Changes outside the set lists (list -1) leave the scope untouched.
            if (changed && area.list >= 0) {
                scope.lists.set(static_cast<std::size_t>(area.list));
                if (area.slot < 0)
                    scope.wholeLists = true;
                else
                    slots[static_cast<std::size_t>(area.list)].set(
                        static_cast<std::size_t>(area.slot));
            }
            pos = to;
        }
    }
    for (int a = 0; a < kSetListCount && scope.firstList < 0; ++a)
        if (scope.lists.test(static_cast<std::size_t>(a))) scope.firstList = a;
    if (scope.firstList < 0) return scope;
    // Only the slots of the lowest changed set list are reported; the slots of other lists are
    // dropped.
    scope.changedSlots = slots[static_cast<std::size_t>(scope.firstList)];
    for (int s = 0; s < kSlotCount && scope.firstSlot < 0; ++s)
        if (scope.changedSlots.test(static_cast<std::size_t>(s))) scope.firstSlot = s;
    return scope;
}

}  // namespace

// Commit, DropRedo and DropOldest add and subtract this value so that bytes_ stays the sum over
// all entries.
std::size_t UndoEntry::Bytes() const {
    std::size_t bytes = 0;
    for (const UndoRange& range : ranges) bytes += range.oldBytes.size() + range.newBytes.size();
    return bytes;
}

std::string UndoHistory::UndoName() const {
    return CanUndo() ? entries_[index_ - 1].name : std::string();
}

std::string UndoHistory::RedoName() const {
    return CanRedo() ? entries_[index_].name : std::string();
}

// Opening a step while another is open discards what that one had recorded.
void UndoHistory::OpenStep(std::string name, std::string mergeKey) {
    recording_ = true;
    stepLost_ = false;
    stepName_ = std::move(name);
    stepKey_ = std::move(mergeKey);
    journal_.Clear();
}

// The step ends, and its journal is emptied, even when the commit failed and the history was
// dropped.
void UndoHistory::CloseStep(const Document& doc) {
    if (!recording_) return;
    try {
        Commit(doc);
    } catch (const std::bad_alloc&) {
        // Without the entry the history no longer matches the image; the image itself is whole.
        DropAll();
    }
    recording_ = false;
    journal_.Clear();
}

void UndoHistory::MarkSaved(const Document& doc) {
    // Recording stays on, so the rest of the step goes into a fresh journal and a later entry.
    if (recording_) {
        try {
            Commit(doc);
        } catch (const std::bad_alloc&) {
            DropAll();
        }
    }
    clean_ = index_;
    // Later steps must not merge into the entry whose end is the saved image.
    mergeable_ = false;
}

void UndoHistory::BeforeWrite(const Document& doc, std::size_t pos,
                              std::span<const std::uint8_t> bytes) {
    // Replayed writes are the entries' own bytes.
    if (replaying_) return;
    const bool record = recording_ && !stepLost_;
    // Unrecorded, a change makes the entries wrong, unless there are none and the clean position
    // is already gone.
    if (!record && entries_.empty() && !clean_) return;
    // Every save computes the checksum byte again: it is neither undone nor a change the
    // entries would miss.
    const std::size_t checksum = doc.SbkChecksumPos();
    const std::size_t end = pos + bytes.size();
    // Recording keeps the bytes about to be overwritten; unrecorded, any write that alters a byte
    // drops the history, while a write of identical bytes keeps it.
    auto handle = [&](std::size_t from, std::size_t to) {
        if (from >= to) return;
        const auto current = doc.Bytes(from, to - from);
        if (record) {
            journal_.Record(from, current);
        } else if (!std::equal(current.begin(), current.end(), bytes.begin() + (from - pos))) {
            DropAll();
        }
    };
    try {
        // The checksum byte is cut out. Example: 5 bytes at 10 with the checksum at 12 give
        // handle(10, 12) and handle(13, 15).
        if (checksum >= pos && checksum < end) {
            handle(pos, checksum);
            handle(checksum + 1, end);
        } else {
            handle(pos, end);
        }
    } catch (const std::bad_alloc&) {
        DropAll();
        journal_.Clear();
        // With the history gone and clean_ reset, further unrecorded writes return early at the
        // check above.
        stepLost_ = recording_;
    }
}

// After a load the image is the file's, so position 0 is clean.
void UndoHistory::Clear() {
    entries_.clear();
    index_ = 0;
    clean_ = 0;
    bytes_ = 0;
    mergeable_ = false;
    stepLost_ = false;
    journal_.Clear();
}

std::optional<EditScope> UndoHistory::Undo(Document& doc) {
    if (recording_ || !CanUndo()) return std::nullopt;
    // The position moves before the replay, so Replay compares clean_ against the position the
    // undo reaches.
    --index_;
    Replay(doc, entries_[index_], true);
    return ScopeOf(doc, entries_[index_]);
}

std::optional<EditScope> UndoHistory::Redo(Document& doc) {
    if (recording_ || !CanRedo()) return std::nullopt;
    ++index_;
    Replay(doc, entries_[index_ - 1], false);
    return ScopeOf(doc, entries_[index_ - 1]);
}

void UndoHistory::Replay(Document& doc, const UndoEntry& entry, bool undo) {
    // Sets replaying_ for the writes and clears it again even if a write throws.
    struct Replaying {
        bool& flag;
        explicit Replaying(bool& f) : flag(f) { flag = true; }
        ~Replaying() { flag = false; }
    } replaying(replaying_);
    for (const UndoRange& range : entry.ranges)
        doc.WriteBytes(range.pos, undo ? range.oldBytes : range.newBytes);
    // A step after an undo or redo must make its own entry.
    mergeable_ = false;
    // Once clean_ has been dropped, the image always counts as modified.
    doc.SetFileModified(clean_ != index_);
}

// Merging needs a key, nothing since the newest entry, no entries to redo, the same key, and a
// newest entry that is not the saved image.
bool UndoHistory::CanMerge() const {
    return !stepKey_.empty() && mergeable_ && index_ > 0 && index_ == entries_.size() &&
           entries_.back().mergeKey == stepKey_ && clean_ != index_;
}

void UndoHistory::Commit(const Document& doc) {
    if (journal_.Empty()) return;
    if (CanMerge()) {
        // The merged entry keeps the oldest old bytes and the newest new bytes.
        UndoEntry& top = entries_.back();
        // The top entry's old bytes are taken beneath the new pieces, so a position both steps
        // touched keeps its oldest bytes.
        journal_.RecordOlder(top.ranges);
        // The top's size is removed before its ranges are replaced, keeping bytes_ exact.
        bytes_ -= top.Bytes();
        top.ranges = journal_.Finish(doc.Image());
        bytes_ += top.Bytes();
        if (top.ranges.empty()) {
            // Typed back to what it was: the entry undoes nothing any more.
            entries_.pop_back();
            --index_;
            mergeable_ = false;
        }
        // A merge can grow the newest entry past kMaxBytes.
        DropOldest();
        return;
    }
    std::vector<UndoRange> ranges = journal_.Finish(doc.Image());
    // Every write restored the bytes it replaced: no entry is made, and the redo entries are kept.
    if (ranges.empty()) return;
    DropRedo();
    entries_.push_back({stepName_, stepKey_, std::move(ranges)});
    bytes_ += entries_.back().Bytes();
    ++index_;
    mergeable_ = !stepKey_.empty();
    DropOldest();
}

void UndoHistory::DropRedo() {
    while (entries_.size() > index_) {
        bytes_ -= entries_.back().Bytes();
        entries_.pop_back();
    }
    // A clean position among the dropped entries can no longer be reached. Example: position 2,
    // clean 4: reset.
    if (clean_ && *clean_ > index_) clean_.reset();
}

void UndoHistory::DropOldest() {
    // At least one entry always stays, even above both limits.
    while (entries_.size() > 1 && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        bytes_ -= entries_.front().Bytes();
        entries_.pop_front();
        --index_;
        // Positions shift down by one; a clean 0 was the image before the dropped entry, which no
        // entry can restore now.
        if (clean_) clean_ = *clean_ == 0 ? std::nullopt : std::optional<std::size_t>(*clean_ - 1);
    }
}

// Unlike Clear, the journal and stepLost_ are left as they are, and no position counts as clean
// any more.
void UndoHistory::DropAll() {
    entries_.clear();
    index_ = 0;
    clean_.reset();
    bytes_ = 0;
    mergeable_ = false;
}

}  // namespace velmar
