/*
 * Holds the column arithmetic for the slot view in count_, which the resize and spin box handlers
 * update and the width and scroll bar queries read. Setting 0 recomputes the count from the height
 * each time. Any other setting is fixed by OnColumnsChanged and kept by OnResize.
 */
#include "mainwindow/SlotColumnLayout.h"

#include <cmath>

namespace velmar {

int SlotColumnLayout::AutoColumnCount(int height, int itemHeight) {
    int rows = itemHeight > 0 ? height / itemHeight : 0;
    if (rows < 1) rows = 1;  // a view less than a row high still gets a finite count
    // Example: height 400 and itemHeight 20 give 20 rows, and ceil(127 / 20) = 7 columns.
    return static_cast<int>(std::ceil(static_cast<double>(kAutoItems) / rows));
}

void SlotColumnLayout::OnResize(int setting, int itemAreaHeight, int itemHeight) {
    // A zero item height keeps the old count, while a zero area height still counts as one row and
    // gives 127 columns.
    if (itemHeight == 0) return;
    if (setting == 0) count_ = AutoColumnCount(itemAreaHeight, itemHeight);
}

void SlotColumnLayout::OnColumnsChanged(int setting, int itemAreaHeight, int itemHeight) {
    if (itemHeight == 0 || itemAreaHeight == 0) return;
    if (setting == 0)
        count_ = AutoColumnCount(itemAreaHeight, itemHeight);
    else
        SetColumnCount(setting);
}

int SlotColumnLayout::GridColumnWidth(int viewWidth) const {
    if (count_ == 0) return 0;
    // Example: width 700 with 7 columns gives 100 - 4 = 96.
    const int width = viewWidth / count_ - kFrame;
    return width > 0 ? width : 0;
}

int SlotColumnLayout::PaintColumnWidth(int viewWidth) const {
    if (count_ == 0) return 0;
    return static_cast<int>(static_cast<double>(viewWidth) / count_);
}

bool SlotColumnLayout::NeedsHorizontalScrollBar(int setting, int clientHeight,
                                                int itemHeight) const {
    if (setting == 0 || itemHeight == 0 || count_ == 0) return false;
    const double rows = static_cast<double>(clientHeight) / itemHeight;
    if (rows <= 0) return true;  // no room at all: the columns cannot hold anything
    // Example: clientHeight 200 and itemHeight 20 give 10 rows, and 127 / 10 = 12.7, so 12 columns
    // need a bar and 13 do not.
    return count_ < kAutoItems / rows;
}

}  // namespace velmar
