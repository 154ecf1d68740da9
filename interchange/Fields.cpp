/*
 * Converts colour indexes, size codes and transpose values to the texts used in exports and change
 * lines, and reads colour and size names back ignoring case. It also builds the "List nnn Slot
 * nnn" prefix and the "before -> after" line shared by the diff and the import summary.
 */
#include "interchange/Fields.h"

#include <array>
#include <cstdio>

#include "document/Document.h"
#include "editing/TextTools.h"

namespace velmar::fields {

namespace {

// The position of a name is its size code, so "XS" is 1 and "M" is 2.
constexpr std::array<std::string_view, 5> kSizeNames{"S", "XS", "M", "L", "XL"};

[[nodiscard]] bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return AsciiLower(a) == AsciiLower(b);
}

}  // namespace

std::string ColorName(int index) {
    // Masking with 15 keeps any int within the 16 entries: 17 selects entry 1, and -1 selects
    // entry 15.
    return kSlotColors[static_cast<std::size_t>(index & 15)].name;
}

std::optional<int> ColorFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSlotColors.size(); ++i)
        if (SameIgnoringCase(name, kSlotColors[i].name)) return static_cast<int>(i);
    return std::nullopt;
}

std::string SizeName(int code) {
    if (code >= 0 && code < static_cast<int>(kSizeNames.size()))
        return std::string(kSizeNames[static_cast<std::size_t>(code)]);
    // Codes outside 0..4 come back as digits, so a code such as 6 still shows in a line.
    return std::to_string(code);
}

std::optional<int> SizeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSizeNames.size(); ++i)
        if (SameIgnoringCase(name, kSizeNames[i])) return static_cast<int>(i);
    return std::nullopt;
}

std::string SignedNumber(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string Where(int list, int slot) {
    char text[32];
    // A negative slot leaves out the slot part; numbers pad to three digits, so list 3 and slot 12
    // give "List 003 Slot 012 ".
    if (slot < 0)
        std::snprintf(text, sizeof text, "List %03d ", list);
    else
        std::snprintf(text, sizeof text, "List %03d Slot %03d ", list, slot);
    return text;
}

std::string ChangeLine(int list, int slot, std::string_view field, std::string_view before,
                       std::string_view after, bool quoted) {
    const std::string quote = quoted ? "'" : "";
    std::string line = Where(list, slot);
    line.append(field);
    line += ": " + quote;
    line.append(before);
    line += quote + " -> " + quote;
    line.append(after);
    line += quote;
    return line;
}

}  // namespace velmar::fields
