#pragma once

#include "settings/IniConversion.h"

// The program's settings, registered by the main window when it is created.
namespace velmar {

class IniStore;

// Key and section of all of the program's settings.
inline constexpr const char* kSettingsKey = "Software\\Velmar";
inline constexpr const char* kSettingsSection = "Main";

// The values each integer setting accepts; a stored value outside is replaced by the default.
// Threshold of the similar-slot finder, in percent (the options dialog's track bar).
inline constexpr IniRange kSimilarPercentageRange{50, 90};
// Slot columns, 0 = as many as fit (the column spin box).
inline constexpr IniRange kColumnsRange{0, 9};
// Set list view and similar-slot panel, in pixels: from the views' own minimum width (the
// narrowest they can be dragged to) up to 2000, so that a huge value cannot push the slot view
// out of the window. A panel dragged wider on a very large screen is remembered at 2000.
inline constexpr IniRange kPanelWidthRange{40, 2000};
// Set list and slot numbers.
inline constexpr IniRange kIndexRange{0, 127};
// Text size of the slot view and the set list view, in percent of the normal size.
inline constexpr IniRange kListZoomRange{60, 300};

// Registers the settings in their fixed order (the order IniLoadAll and IniStoreAll visit).
void RegisterSettings(IniStore& store);

}  // namespace velmar
