/*
 * Carries out the set list commands on the document and tells the window how its views follow.
 * Each command has a Plan function that names the question or refusal shown first, or hands Paste
 * and Insert to the slot commands when the clipboard does not hold a set list. The command itself
 * checks the loaded file and the context again, since the window runs it only after the answer.
 * Copy and Cut write the set list clipboard file and mark the clipboard kind as set list; Paste
 * and Insert read it back through ReadListClip and write it with WriteListClip.
 */
#include "editing/ListClipboard.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "document/Document.h"
#include "editing/Reorder.h"
#include "editing/SlotClipboard.h"
#include "editing/TextTools.h"

namespace velmar {

namespace {

bool Loaded(const Document& doc) {
    return doc.FileLoaded() && doc.HasImage();
}

ListCommandResult Failed(std::string text) {
    ListCommandResult result;
    result.error = std::move(text);
    return result;
}

ListPlan Refuse(std::string text) {
    return {false, {BoxKind::Error, std::move(text)}};
}

// Throws std::out_of_range when the current or focused set list lies outside 0 to kSetListCount -
// 1; only the commands call it, not the Plan functions.
void CheckContext(const ListContext& ctx) {
    if (ctx.currentList < 0 || ctx.currentList >= kSetListCount || ctx.focused < 0 ||
        ctx.focused >= kSetListCount)
        throw std::out_of_range("set list command: set list out of range");
}

constexpr const char* kSelectExactlyOne = "Please select exactly 1 List!";
constexpr const char* kCopyListFirst = "Please copy a List first!";
constexpr const char* kNoSpaceForList = "No space for insert (Set List 127 must be empty)!";

// The first 73028 bytes of the set list clipboard file, or why they cannot be had.
struct ListClip {
    bool exists = false;
    std::vector<std::uint8_t> bytes;
    std::string error;
};

// A missing file, seen as a negative size, comes back with exists false and no error; a refusal
// from ForeignFileRefusal or a read error comes back as the error.
ListClip ReadListClip() {
    ListClip clip;
    const std::string path = ListClipboardPath();
    const std::int64_t size = FileSizeOf(path);
    if (size < 0) return clip;
    clip.exists = true;
    if (auto refusal = ForeignFileRefusal(path)) {
        clip.error = *refusal;
        return clip;
    }
    // The check is against the data size, so a file of at least 73028 bytes but under the full
    // 73284 is still accepted; only the data part is read.
    if (static_cast<std::size_t>(size) < kListClipDataSize) {
        // A short file would paste a set list with missing slots: refuse it whole.
        clip.error = "The set list clipboard file " + path + " is incomplete (" +
                     std::to_string(size) + " of " + std::to_string(kListClipFileSize) +
                     " bytes). Please copy a List again!";
        return clip;
    }
    clip.bytes.resize(kListClipDataSize);
    if (auto error = ReadBytesFromFile(clip.bytes, path, kListClipDataSize)) clip.error = *error;
    return clip;
}

// Overwrites set list `list` and its directory entry with the clipboard bytes.
void WriteListClip(Document& doc, int list, const std::vector<std::uint8_t>& bytes) {
    // The bytes must hold at least kListClipDataSize, as ReadListClip ensures; without a directory
    // the directory entry part is ignored.
    const std::span<const std::uint8_t> all(bytes);
    doc.WriteBytes(doc.GetList(list), all.first(kSetListSize));
    if (doc.HasDirectory())
        doc.WriteBytes(doc.GetDir(list), all.subspan(kSetListSize, kDirEntrySize));
}

// What Paste List and Insert List decide before they look at the set lists: the slot command
// runs instead, or they refuse without a usable clipboard file.
std::optional<ListPlan> PlanFromClipboard(const Document& doc, const EditState& state) {
    // The kind is checked before the loaded file, so without a set list on the clipboard the slot
    // command runs and makes its own checks; nullopt means the caller goes on with its own tests.
    if (EffectiveClipboardKind(state) != ClipboardKind::SetList) return ListPlan{true, {}};
    if (!Loaded(doc)) return Refuse(kNoFileLoaded);
    const std::string path = ListClipboardPath();
    if (FileSizeOf(path) < 0) return Refuse(kCopyListFirst);
    if (auto refusal = ForeignFileRefusal(path)) return Refuse(*refusal);
    return std::nullopt;
}

// Paste List and Insert List end pick mode whatever its state.
void EndPicking(EditState& state, ListCommandResult& result) {
    state.pick.Reset();
    result.pickReset = true;
}

}  // namespace

std::string ListClipboardPath() {
    return TempFilePath("velmar_list.tmp");
}

ClipboardKind EffectiveClipboardKind(const EditState& state) {
    return state.clipboardKind.CopiedThisRun() ? ClipboardKind(state.clipboardKind)
                                               : ClipboardKindFromFiles();
}

ClipboardKind ClipboardKindFromFiles() {
    const std::optional<FileStamp> list = FileStampOf(ListClipboardPath());
    const std::optional<FileStamp> slots = FileStampOf(SlotClipboardPath());
    // Equal modification times count as slots, and a missing set list file always gives slots.
    const bool listNewer = list && (!slots || list->modifiedNs > slots->modifiedNs);
    return listNewer ? ClipboardKind::SetList : ClipboardKind::Slots;
}

bool IsEmptySetList(const Document& doc, int list) {
    if (!doc.GetListName(list).empty()) return false;
    for (int s = 0; s < kSlotCount; ++s)
        if (!IsEmptySlot(doc, list, s)) return false;
    return true;
}

std::optional<std::string> CopySetListToFile(const Document& doc, EditState& state, int list) {
    // The kind is set before the write, so it reads set list even when the write then fails.
    state.clipboardKind = ClipboardKind::SetList;
    // The buffer starts zeroed, which supplies the 256 trailing bytes and, for a document without
    // a directory, the directory entry part.
    std::vector<std::uint8_t> buffer(kListClipFileSize, 0);
    const auto record = doc.Bytes(doc.GetList(list), kSetListSize);
    std::copy(record.begin(), record.end(), buffer.begin());
    if (doc.HasDirectory()) {
        const auto dir = doc.Bytes(doc.GetDir(list), kDirEntrySize);
        std::copy(dir.begin(), dir.end(), buffer.begin() + kSetListSize);
    }
    return WriteBytesToFile(buffer, ListClipboardPath(), buffer.size());
}

void InitializeSetList(Document& doc, int list) {
    doc.SetListName(list, "");
    for (int s = 0; s < kSlotCount; ++s) {
        doc.SetSlotName(list, s, "");
        doc.SetSlotComment(list, s, "", true);
    }
}

ListCommandResult CopyList(const Document& doc, EditState& state, const ListContext& ctx) {
    if (!Loaded(doc)) return Failed(kNoFileLoaded);
    CheckContext(ctx);
    if (ctx.selected.count() != 1) return Failed(kSelectExactlyOne);
    // The selection count is only checked; what is copied is the current set list.
    if (auto error = CopySetListToFile(doc, state, ctx.currentList)) return Failed(*error);
    return {};
}

ListPlan PlanCutList(const Document& doc, const ListContext& ctx) {
    if (!Loaded(doc)) return Refuse(kNoFileLoaded);
    if (ctx.selected.count() != 1) return Refuse(kSelectExactlyOne);
    return {false, {BoxKind::OkCancel, "Delete Set List?"}};
}

ListCommandResult CutList(Document& doc, EditState& state, const ListContext& ctx) {
    if (!Loaded(doc)) return Failed(kNoFileLoaded);
    CheckContext(ctx);
    if (ctx.selected.count() != 1) return Failed(kSelectExactlyOne);
    // Nothing is blanked unless the set list is safe in the file.
    if (auto error = CopySetListToFile(doc, state, ctx.currentList)) return Failed(*error);
    ListCommandResult result;
    InitializeSetList(doc, ctx.currentList);
    result.rewritten.set(ctx.currentList);
    // Each swap moves the blanked set list one place down. With the current set list at c, two
    // before the last, swapping c+1 with c and then c+2 with c+1 leaves it at the last place.
    // Selected items behind it are deselected, as their set lists move up one place. On the last
    // set list the loop does nothing.
    for (int i = ctx.currentList + 1; i < kSetListCount; ++i) {
        if (ctx.selected.test(i)) result.deselect.set(i);
        SwapList(doc, i, i - 1);
        result.rewritten.set(i).set(i - 1);
    }
    result.modified = true;
    result.showSetList = ctx.currentList;
    return result;
}

ListPlan PlanPasteList(const Document& doc, const EditState& state, const ListContext& ctx) {
    if (auto plan = PlanFromClipboard(doc, state)) return *plan;
    // An empty current set list gives the default plan with no question, so the paste runs at
    // once.
    if (!IsEmptySetList(doc, ctx.currentList))
        return {false, {BoxKind::OkCancel, "Overwrite Set List?"}};
    return {};
}

ListCommandResult PasteList(Document& doc, EditState& state, const ListContext& ctx) {
    if (!Loaded(doc)) return Failed(kNoFileLoaded);
    CheckContext(ctx);
    const ListClip clip = ReadListClip();
    // Without a clipboard file nothing changes and no error is shown, whereas Insert List reports
    // "Please copy a List first!".
    if (!clip.exists) return {};
    if (!clip.error.empty()) return Failed(clip.error);
    ListCommandResult result;
    WriteListClip(doc, ctx.currentList, clip.bytes);
    result.rewritten.set(ctx.currentList);
    result.showSetList = ctx.currentList;
    result.modified = true;
    // Pick mode ends only once the set list has been written.
    EndPicking(state, result);
    return result;
}

ListPlan PlanInsertList(const Document& doc, const EditState& state, const ListContext& ctx) {
    (void)ctx;
    if (auto plan = PlanFromClipboard(doc, state)) return *plan;
    if (!IsEmptySetList(doc, kSetListCount - 1)) return Refuse(kNoSpaceForList);
    return {};
}

ListCommandResult InsertList(Document& doc, EditState& state, const ListContext& ctx) {
    if (!Loaded(doc)) return Failed(kNoFileLoaded);
    CheckContext(ctx);
    const ListClip clip = ReadListClip();
    if (!clip.exists) return Failed(kCopyListFirst);
    if (!clip.error.empty()) return Failed(clip.error);
    const int last = kSetListCount - 1;
    // Checked again after the file has been read and before anything moves, so a refused insert
    // leaves every set list in place.
    if (!IsEmptySetList(doc, last)) return Failed(kNoSpaceForList);

    ListCommandResult result;
    const int p = ctx.focused;
    // Swapping from the end downwards carries the empty last set list to p. With p two before the
    // last, b runs from last - 1 down to p, so the empty one ends at p and the two set lists
    // behind it each move down one place.
    for (int b = last - 1; b >= p; --b) SwapList(doc, b, b + 1);
    for (int i = p; i < kSetListCount; ++i) result.rewritten.set(i);
    WriteListClip(doc, p, clip.bytes);
    result.showSetList = p;
    result.modified = true;
    EndPicking(state, result);
    return result;
}

ListPlan PlanClearLists(const Document& doc) {
    if (!Loaded(doc)) return Refuse(kNoFileLoaded);
    return {false, {BoxKind::OkCancel, "Initialize all Slots in selected Set Lists?"}};
}

ListCommandResult ClearLists(Document& doc, const ListContext& ctx) {
    if (!Loaded(doc)) return Failed(kNoFileLoaded);
    CheckContext(ctx);
    ListCommandResult result;
    // With nothing selected nothing is written and modified stays false.
    for (int a = 0; a < kSetListCount; ++a) {
        if (!ctx.selected.test(a)) continue;
        InitializeSetList(doc, a);
        result.rewritten.set(a);
        result.modified = true;
    }
    // The details panel shows the cleared slot afresh, so it never writes the old name or
    // comment back into it.
    result.refreshSlot = ctx.selected.test(ctx.currentList);
    return result;
}

}  // namespace velmar
