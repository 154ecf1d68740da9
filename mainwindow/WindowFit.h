#pragma once

#include <vector>

class QWidget;

// How the main window fits screens smaller than its design size (1280 x 768): the button bar
// wraps into rows, the details panel gives up height to the slot view, the side panels at their
// default width take their share of a narrow window, and the comment panel is never wider than
// the window allows. At the design size and above everything stays where the design puts it.
namespace velmar::window_fit {

// The smallest window in which every control is reachable and both views stay usable: the
// bar needs at most two rows, the details panel keeps its first row and a few comment lines.
inline constexpr int kMinimumWidth = 720;
inline constexpr int kMinimumHeight = 480;
// The details panel's design height, and how far it gives way to the slot view.
inline constexpr int kDetailsHeight = 410;
inline constexpr int kDetailsMinimumHeight = 200;
// The slot view the details panel gives way for: this many rows of the normal item height.
inline constexpr int kPreferredSlotRows = 20;
// The narrowest the comment panel and the name field become.
inline constexpr int kCommentMinimumWidth = 200;
inline constexpr int kNameMinimumWidth = 100;

// One item of the button bar (a button, a group kept together, the tool panel).
struct BarItem {
    int width = 0;
    int gapBefore = 0;          // extra room the design leaves before it (dropped at a row start)
    bool rightAligned = false;  // pushed to the right edge of its row (the tool panel)
};
struct BarPlace {
    int x = 0;
    int row = 0;
};

// Left to right with the bar's gaps; an item that would reach past the right edge starts the
// next row. A right-aligned item goes to the right edge of its row when it fits there.
[[nodiscard]] std::vector<BarPlace> FlowBar(const std::vector<BarItem>& items, int barWidth);
// Height of a bar of `rows` rows of buttons (45 for one).
[[nodiscard]] int BarHeight(int rows);
// Top of the buttons of `row`.
[[nodiscard]] int RowTop(int row);

// Puts the buttons of the bar in rows for `barWidth` and gives the bar the height they need.
// The order and the gaps are those of the design layout BuildTopBar made, recorded at the first
// call; the five size buttons stay together, and buttons that share a place (the pick-mode
// buttons) move together. Returns the number of rows.
int FlowTopBar(QWidget& bar, int barWidth);

// The details panel's height in a centre area `centreHeight` high: the design height while the
// slot view keeps its preferred rows, less down to the minimum when the window is lower.
[[nodiscard]] int DetailsPanelHeight(int centreHeight, int slotViewFrame);

// The width a side panel (set list view, finder) starts with in a window `windowWidth` wide.
// A panel at its default width takes the default's share of the design (200 of 1280) in a
// narrower window, so the slot view keeps room for its columns; a width the user chose stays.
[[nodiscard]] int SidePanelWidth(int stored, int defaultWidth, int windowWidth);

// The comment panel is `designWidth` wide (675 for M, 772 otherwise) where there is room, and
// narrower down to kCommentMinimumWidth where there is not.
void SetCommentPanelWidth(QWidget& panel, int designWidth);

}  // namespace velmar::window_fit
