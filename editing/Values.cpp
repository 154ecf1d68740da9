/*
 * Applies one ValuesChange to every selected slot of a set list. Every field is checked before the
 * first write, so a bad value leaves the document untouched and yields only the error text.
 */
#include "editing/Values.h"

#include "document/Document.h"

namespace velmar {

std::string ApplyValues(Document& doc, int list, const SlotSelection& selected,
                        const ValuesChange& change) {
    if (!doc.HasImage()) return kNoFileLoaded;
    if (selected.none()) return kSelectSlotsForValues;
    if (change.transpose &&
        (*change.transpose < kTransposeMin || *change.transpose > kTransposeMax))
        return "Transpose must be between -24 and +24!";
    if (change.holdCode && (*change.holdCode < 0 || *change.holdCode > kHoldCodeMax))
        return "Unknown hold time!";
    if (change.volume) {
        // A shift may lower the volume, so it accepts −kVolumeMax upward; a plain set accepts only
        // 0 and above.
        const int least = change.volume->shift ? -kVolumeMax : 0;
        if (change.volume->amount < least || change.volume->amount > kVolumeMax)
            return "Volume must be between 0 and 127!";
    }
    for (int s = 0; s < kSlotCount; ++s) {
        if (!selected.test(static_cast<std::size_t>(s))) continue;
        // Checked above: the writers cannot refuse these.
        if (change.volume)
            (void)SetVolume(doc, list, s, ApplyVolume(GetVolume(doc, list, s), *change.volume));
        if (change.transpose) (void)SetTranspose(doc, list, s, *change.transpose);
        if (change.holdCode) (void)SetHoldCode(doc, list, s, *change.holdCode);
    }
    return {};
}

}  // namespace velmar
