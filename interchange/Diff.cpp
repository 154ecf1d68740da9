/*
 * Lists the differences between the set lists of two documents as text lines. For each slot, the
 * table from SlotFields reads every field in both files and reports the ones whose text differs.
 * The slot-record bits behind each reported field are then masked out, and the raw bytes are
 * compared, so "other bytes differ" means only differences that no reported field explains.
 * DiffSetLists does the same for each list's own name and bytes, then runs DiffSlot for each of
 * its slots.
 */
#include "interchange/Diff.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

#include "document/Document.h"
#include "document/SlotValues.h"
#include "interchange/Fields.h"
#include "interchange/TextForms.h"

namespace velmar {

namespace {

// A range of bits in the slot record that a field reads.
struct Bits {
    // Offset of the first byte within the slot record.
    std::size_t offset;
    std::size_t count;
    // The bits of each byte that the field uses.
    std::uint8_t mask;
};

struct SlotField {
    std::string_view name;
    bool quoted;
    std::function<std::string(const Document&, int, int)> read;  // UTF-8
    // Every record range this field's text depends on. A field can share a byte with another, as
    // kSlotBank does with sound and transpose under different masks.
    std::vector<Bits> bits;
};

// Built once on first use. DiffSlot checks the fields in this order, and their lines appear in
// that order.
const std::vector<SlotField>& SlotFields() {
    static const std::vector<SlotField> fieldList{
        {fields::kName,
         true,
         [](const Document& d, int a, int s) { return LineText(d.GetSlotName(a, s)); },
         {{0, kNameSize, 0xFF}}},
        {fields::kComment,
         true,
         [](const Document& d, int a, int s) { return LineText(d.GetSlotComment(a, s)); },
         {{kSlotComment, kCommentSize, 0xFF}}},
        {fields::kSound,
         true,
         [](const Document& d, int a, int s) { return d.GetSoundText(a, s, false); },
         {{kSlotSoundType, 1, 0x03}, {kSlotBank, 1, 0x1F}, {kSlotSoundNumber, 1, 0xFF}}},
        {fields::kVolume,
         false,
         [](const Document& d, int a, int s) { return std::to_string(GetVolume(d, a, s)); },
         {{kSlotVolume, 1, 0xFF}}},
        {fields::kTranspose,
         false,
         [](const Document& d, int a, int s) {
             return fields::SignedNumber(GetTranspose(d, a, s));
         },
         {{kSlotBank, 1, 0xE0}, {kSlotExtra, 1, 0xE0}}},
        {fields::kHold,
         false,
         [](const Document& d, int a, int s) { return HoldSeconds(GetHoldCode(d, a, s)); },
         {{kSlotHold, 1, 0xFF}}},
        {fields::kColor,
         true,
         [](const Document& d, int a, int s) {
             return fields::ColorName(d.GetSlotColorIndex(a, s));
         },
         {{kSlotSoundType, 1, 0x3C}}},
        {fields::kSize,
         true,
         [](const Document& d, int a, int s) { return fields::SizeName(d.GetSlotFontSize(a, s)); },
         {{kSlotSoundType, 1, 0xC0}, {kSlotExtra, 1, 0x10}}},
    };
    return fieldList;
}

// Whether the bytes differ anywhere outside `ignored` (a mask per byte).
[[nodiscard]] bool DifferOutside(std::span<const std::uint8_t> x, std::span<const std::uint8_t> y,
                                 const std::vector<std::uint8_t>& ignored) {
    // Only x's length is walked, so y and ignored must be at least as long. Example: x 0x25, y
    // 0x05, ignored 0x20 gives 0x20 & 0xDF = 0, so they count as equal.
    for (std::size_t i = 0; i < x.size(); ++i)
        if (((x[i] ^ y[i]) & ~ignored[i]) != 0) return true;
    return false;
}

// The directory bytes [offset, offset + count) of a set list differ (when both files have one).
[[nodiscard]] bool DirectoryDiffers(const Document& a, const Document& b, int list,
                                    std::size_t offset, std::size_t count) {
    // A directory in only one file counts as no difference here; DiffSetLists reports it once at
    // the top.
    if (!a.HasDirectory() || !b.HasDirectory()) return false;
    const auto x = a.Bytes(a.GetDir(list) + offset, count);
    const auto y = b.Bytes(b.GetDir(list) + offset, count);
    // The four-iterator std::equal also treats spans of different lengths as different.
    return !std::equal(x.begin(), x.end(), y.begin(), y.end());
}

void DiffSlot(const Document& a, const Document& b, int list, int slot,
              std::vector<std::string>& lines) {
    // One mask per byte of the slot record, all clear until a field is reported.
    std::vector<std::uint8_t> ignored(kSlotRecordSize, 0);
    bool nameDiffers = false;
    for (const SlotField& field : SlotFields()) {
        const std::string before = field.read(a, list, slot);
        const std::string after = field.read(b, list, slot);
        if (before == after) continue;
        lines.push_back(fields::ChangeLine(list, slot, field.name, before, after, field.quoted));
        for (const Bits& bits : field.bits)
            for (std::size_t i = 0; i < bits.count; ++i) ignored[bits.offset + i] |= bits.mask;
        // True once a reported field's first range starts at byte 0, as the name's does.
        nameDiffers = nameDiffers || field.bits.front().offset == 0;
    }
    // The directory record: the name copy, then four carried bytes.
    const std::size_t dirFrom = nameDiffers ? kNameSize : 0;
    if (DifferOutside(a.Bytes(a.SlotPos(list, slot), kSlotRecordSize),
                      b.Bytes(b.SlotPos(list, slot), kSlotRecordSize), ignored) ||
        DirectoryDiffers(a, b, list, DirSlotOffset(slot) + dirFrom, kDirSlotRecordSize - dirFrom))
        lines.push_back(fields::Where(list, slot) + "other bytes differ");
}

}  // namespace

std::vector<std::string> DiffSetLists(const Document& a, const Document& b) {
    std::vector<std::string> lines;
    // Reported once for the whole pair, before any list.
    if (a.HasDirectory() != b.HasDirectory())
        lines.push_back(std::string("set list directory (SDB1) only in the ") +
                        (a.HasDirectory() ? "first" : "second") + " file");
    for (int list = 0; list < kSetListCount; ++list) {
        const std::string before = LineText(a.GetListName(list));
        const std::string after = LineText(b.GetListName(list));
        const bool nameDiffers = before != after;
        if (nameDiffers)
            lines.push_back(fields::ChangeLine(list, -1, fields::kName, before, after, true));
        std::vector<std::uint8_t> ignored(kSetListSize, 0);
        // The slots compare on their own below.
        std::fill(ignored.begin() + kSlotsOffset, ignored.begin() + kSetListTrailerOffset, 0xFF);
        // The list name lies at the start of the list record, so a reported name masks those bytes
        // too.
        if (nameDiffers) std::fill(ignored.begin(), ignored.begin() + kNameSize, 0xFF);
        const std::size_t dirFrom = nameDiffers ? kNameSize : 0;
        if (DifferOutside(a.Bytes(a.GetList(list), kSetListSize),
                          b.Bytes(b.GetList(list), kSetListSize), ignored) ||
            DirectoryDiffers(a, b, list, dirFrom, kDirSlotsOffset - dirFrom))
            lines.push_back(fields::Where(list, -1) + "other bytes differ");
        // The lines for a list's slots come after its own lines, in slot order.
        for (int slot = 0; slot < kSlotCount; ++slot) DiffSlot(a, b, list, slot, lines);
    }
    return lines;
}

}  // namespace velmar
