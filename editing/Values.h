#pragma once

#include <optional>
#include <string>

#include "document/SlotValues.h"
#include "editing/EditTypes.h"

// Changing the performance values of several slots at once: the volume set or shifted, the
// transpose and the hold time set, for every selected slot of one set list.
namespace velmar {

class Document;

struct ValuesChange {
    std::optional<VolumeArgument> volume;  // set to N, or raise or lower by N within 0..127
    std::optional<int> transpose;          // -24..+24
    std::optional<int> holdCode;           // 0..21
    [[nodiscard]] bool Empty() const { return !volume && !transpose && !holdCode; }
};

inline constexpr const char* kSelectSlotsForValues = "Please select at least 1 Slot!";

// The error text when the change cannot be made (no file, no slot selected, a value out of
// range), with nothing written; empty when it was made.
[[nodiscard]] std::string ApplyValues(Document& doc, int list, const SlotSelection& selected,
                                      const ValuesChange& change);

}  // namespace velmar
