#pragma once

#include <optional>
#include <string>
#include <string_view>

// The field names that the JSON export writes and the import reads, the texts of the colour
// and size fields, and the line that describes one changed field (diff and import summary).
namespace velmar::fields {

inline constexpr std::string_view kFormat = "format";
inline constexpr std::string_view kFormatName = "velmar-setlists";
inline constexpr std::string_view kVersion = "version";
inline constexpr int kVersionNumber = 1;
inline constexpr std::string_view kFile = "file";
inline constexpr std::string_view kSetLists = "setLists";
inline constexpr std::string_view kSlots = "slots";
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kComment = "comment";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kVolume = "volume";
inline constexpr std::string_view kTranspose = "transpose";
inline constexpr std::string_view kHold = "hold";
inline constexpr std::string_view kColor = "color";
inline constexpr std::string_view kSize = "size";
// Shown beside the values for reading; the import takes them only as they were written, or as
// they read after the import's own changes.
inline constexpr std::string_view kSoundShort = "soundShort";
inline constexpr std::string_view kVolumeText = "volumeText";
inline constexpr std::string_view kTransposeText = "transposeText";
inline constexpr std::string_view kHoldText = "holdText";

// "Default" .. "Slate" for the colour index 0..15.
[[nodiscard]] std::string ColorName(int index);
// The index of a colour name, ignoring ASCII case.
[[nodiscard]] std::optional<int> ColorFromName(std::string_view name);
// "S", "XS", "M", "L", "XL" for the codes 0..4; the codes 5..7, which select no size, as digits.
[[nodiscard]] std::string SizeName(int code);
// The code 0..4 of a size name, ignoring ASCII case.
[[nodiscard]] std::optional<int> SizeFromName(std::string_view name);
// A transpose value as a signed number: "0", "+2", "-3".
[[nodiscard]] std::string SignedNumber(int value);

// "List 003 Slot 012 name: 'Intro' -> 'Intro 2'" (slot < 0: a field of the set list). Values
// are UTF-8; `quoted` puts texts in single quotes.
[[nodiscard]] std::string ChangeLine(int list, int slot, std::string_view field,
                                     std::string_view before, std::string_view after, bool quoted);
// "List 003 Slot 012 " or "List 003 ".
[[nodiscard]] std::string Where(int list, int slot);

}  // namespace velmar::fields
