/*
 * DragDrop holds the mouse state for dragging a slot (inside the slot view or onto a set list) and
 * for dragging a set list row. Each press, move, timer tick and release is turned into a small
 * result of steps (capture, timers, repaints) or a release verdict, which the caller carries out.
 * Press methods reset source, target and previous target so nothing from an earlier drag counts.
 * Move methods set the target and the scroll direction, and release methods decide from distance,
 * time and a drawn drop mark whether the drop counts. The free functions apply drops to the
 * document as chains of adjacent SwapSlot or SwapList calls.
 */
#include "editing/DragDrop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "document/Document.h"
#include "editing/EditTypes.h"
#include "editing/Reorder.h"
#include "editing/SlotClipboard.h"

namespace velmar {

namespace {

std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool ValidSlot(int s) {
    return s >= 0 && s < kSlotCount;
}

bool ValidList(int a) {
    return a >= 0 && a < kSetListCount;
}

// The drop line moved: the previous line goes, the new one comes. Back on the source item
// there is no line to draw, but the previous one must still go, or it would promise a drop
// that the release will not make.
DropLineRepaint MoveDropLine(int target, int source, int& previous) {
    // Examples with source 5 and previous 7: target 5 repaints 7 only; target 8 repaints 7 and 8;
    // target 7 repaints 7 only.
    DropLineRepaint repaint;
    if (target == source) {
        if (previous != target) repaint.previous = previous;
    } else {
        repaint.previous = previous;
        if (target != previous) repaint.target = target;
    }
    previous = target;
    return repaint;
}

}  // namespace

// The steady clock is not moved by changes of the wall clock.
DragDrop::DragDrop() : tick_(SteadyMilliseconds) {}

bool DragDrop::SlotLeftPressed(int item, int screenX, int screenY, bool shiftOrCtrl,
                               bool pickMode) {
    // Position and time are kept even when no drag starts (pick mode or a modifier key).
    state.MouseDownX = screenX;
    state.MouseDownY = screenY;
    state.MouseDownTick = Tick();
    if (pickMode || shiftOrCtrl) return false;
    state.DragSourceSlot = item;
    // A new drag starts without a line: nothing from an earlier drag may count for it.
    state.DropTargetSlot = item;
    state.PrevDropTargetSlot = item;
    state.DropMarkDrawn = false;
    state.SlotDragActive = true;
    return true;
}

int SlotScrollStep(const SlotViewMetrics& view) {
    // Zero for empty metrics, which also keeps both divisions from dividing by zero.
    if (view.columnCount <= 0 || view.itemHeight <= 0) return 0;
    // Example: height 300, scroll bar 20 and item height 40 allow 7 rows, unless (kSlotCount - 1)
    // / columnCount is smaller.
    return std::min((kSlotCount - 1) / view.columnCount,
                    (view.height - view.scrollBarSize) / view.itemHeight);
}

SlotMoveSteps DragDrop::SlotMoved(int x, int itemAtPointer, bool leftHeld, bool scrollTimerRunning,
                                  const SlotViewMetrics& view) {
    SlotMoveSteps steps;
    state.DropListIndex = kNoDropList;  // a pending set list switch is off
    // A move without the left button ends the slot drag.
    if (!leftHeld) state.SlotDragActive = false;
    if (!state.SlotDragActive) {
        steps.releaseCapture = true;
        return steps;
    }
    if (view.columnCount == 0) return steps;
    if (x >= 0 && x <= view.width && scrollTimerRunning) {
        steps.stopScrollTimer = true;
        // The local copy is updated so the checks below see the timer as stopped.
        scrollTimerRunning = false;
    }
    if (scrollTimerRunning) {  // outside and scrolling: only the line follows
        steps.repaintDropLine = true;
        return steps;
    }
    // Leaving to the left while scrolled to the top, after kLeaveToListDelay, hands the mouse to
    // the set list view.
    if (view.topIndex == 0 && x < 0 && Tick() - state.MouseDownTick > kLeaveToListDelay) {
        // From now on the set list view gets the mouse: the slot can be held over a set list.
        steps.releaseCapture = true;
        return steps;
    }
    // At exactly x == width the target is cleared but nothing scrolls; scrolling down starts only
    // if more items lie beyond the next page.
    if (x < 0 || x >= view.width) {
        state.DropTargetSlot = -1;
        if (x > view.width) {
            const int rows = SlotScrollStep(view);
            if (view.topIndex + rows * view.columnCount < view.itemCount) {
                state.DragScrollDirection = 1;
                steps.startScrollTimer = true;
            }
        } else if (x < 0 && view.topIndex > 0) {
            state.DragScrollDirection = -1;
            steps.startScrollTimer = true;
        }
    } else {
        state.DropTargetSlot = itemAtPointer;
    }
    steps.repaintDropLine = true;
    return steps;
}

int DragDrop::SlotScrollTop(const SlotViewMetrics& view) const {
    // One page in the drag direction; the result is not clamped here.
    return view.topIndex + SlotScrollStep(view) * state.DragScrollDirection;
}

bool DragDrop::MovedEnough(int screenX, int screenY) const {
    // Moving far enough on either axis is enough.
    return std::abs(screenX - state.MouseDownX) >= kDropMinDistance ||
           std::abs(screenY - state.MouseDownY) >= kDropMinDistance;
}

SlotRelease DragDrop::SlotReleased(int x, int y, int viewWidth, int viewHeight, int screenX,
                                   int screenY, int currentSetList) {
    const std::int64_t tick = Tick();
    state.ListDragActive = false;
    if (!state.SlotDragActive) return SlotRelease::NotDragging;
    state.SlotDragActive = false;
    // The view's edges count as inside.
    const bool inside = x >= 0 && x <= viewWidth && y >= 0 && y <= viewHeight;
    // A drop counts only far enough from the press, not before kSlotDropMinTime, and only once a
    // drop mark was drawn.
    const bool counts = inside && MovedEnough(screenX, screenY) &&
                        tick - state.MouseDownTick >= kSlotDropMinTime && state.DropMarkDrawn;
    state.DropMarkDrawn = false;
    if (!counts) return SlotRelease::NoDrop;
    const int s = state.DragSourceSlot;
    const int t = state.DropTargetSlot;
    // A DragFromList of -1, or one equal to the shown list, makes it a move within the shown list.
    const bool otherList = state.DragFromList >= 0 && state.DragFromList != currentSetList;
    // No source, no target, or the same slot within the same list: nothing moves.
    if (s == -1 || t < 0 || (s == t && !otherList)) return SlotRelease::ShowItem;
    return otherList ? SlotRelease::InsertFromList : SlotRelease::MoveWithinList;
}

DropLineRepaint DragDrop::SlotDropLine(int currentSetList) {
    // -2 matches no slot index, so when the source list is not shown, a line is drawn even over
    // the slot at the source's index.
    const int source = SourceListShown(currentSetList) ? state.DragSourceSlot : -2;
    return MoveDropLine(state.DropTargetSlot, source, state.PrevDropTargetSlot);
}

// Source, target and previous target all start on the pressed row, so no line is drawn until the
// pointer moves.
void DragDrop::ListLeftPressed(int row, int screenX, int screenY) {
    state.MouseDownX = screenX;
    state.MouseDownY = screenY;
    state.DragSourceListRow = row;
    state.DropTargetListRow = row;
    state.PrevDropTargetListRow = row;
    state.DropMarkDrawn = false;
    state.ListDragActive = true;
}

ListMoveSteps DragDrop::ListMoved(int y, int rowAtPointer, bool leftHeld, bool scrollTimerRunning,
                                  int viewHeight, int topIndex, int itemCount) {
    ListMoveSteps steps;
    if (!leftHeld) state.ListDragActive = false;
    if (!state.ListDragActive && !state.SlotDragActive) {
        steps.releaseCapture = true;
        return steps;
    }
    // While a slot is dragged, each move over the list view names the row under the pointer.
    if (state.SlotDragActive) {
        // A slot held over a set list: the timer counts from the first arrival.
        state.DropListIndex = rowAtPointer;
        steps.startDropSlotAtListTimer = true;
    }
    if (!state.ListDragActive) return steps;
    if (y >= 0 && y <= viewHeight && scrollTimerRunning) {
        steps.stopScrollTimer = true;
        scrollTimerRunning = false;
    }
    if (scrollTimerRunning) return steps;
    // Above the bottom scroll zone the target is the row under the pointer, or the top row when no
    // row is under it.
    if (y >= 0 && y < viewHeight - kListScrollZone) {
        state.DropTargetListRow = rowAtPointer >= 0 ? rowAtPointer : topIndex;
        steps.repaintDropLine = true;
    }
    // Scrolling down stops once the target is the last row.
    if (y > viewHeight - kListScrollZone && state.DropTargetListRow < itemCount - 1) {
        state.DragScrollDirection = 1;
        steps.startScrollTimer = true;
    }
    if (y < 0 && topIndex > 0) {
        state.DragScrollDirection = -1;
        steps.startScrollTimer = true;
    }
    return steps;
}

ListScrollStep DragDrop::ListScroll(int topIndex, int itemCount, bool pointerOverItem) {
    ListScrollStep step;
    step.newTop = topIndex + state.DragScrollDirection;
    // Example: top 3 and direction -1 give newTop 2; a newTop outside 0 to itemCount - 1 scrolls
    // nothing.
    if (step.newTop < 0 || step.newTop >= itemCount) return step;  // the timer keeps running
    state.PrevDropTargetListRow = state.DropTargetListRow;
    const int target = state.DropTargetListRow;
    // The target follows the top while it is neither the first nor the last row and the pointer is
    // not over an item; otherwise the timer stops.
    if (target != 0 && target != itemCount - 1 && !pointerOverItem)
        state.DropTargetListRow = step.newTop;
    else
        step.stopTimer = true;
    step.scroll = true;
    return step;
}

// A release over the list view ends a slot drag as well; unlike a slot release, no minimum time
// applies.
bool DragDrop::ListReleased(int screenX, int screenY) {
    state.SlotDragActive = false;
    if (!state.ListDragActive) return false;
    state.ListDragActive = false;
    const bool counts = MovedEnough(screenX, screenY) && state.DropMarkDrawn;
    state.DropMarkDrawn = false;
    if (!counts) return false;
    const int s = state.DragSourceListRow;
    const int t = state.DropTargetListRow;
    return s >= 0 && t >= 0 && s != t;
}

DropLineRepaint DragDrop::ListDropLine() {
    return MoveDropLine(state.DropTargetListRow, state.DragSourceListRow,
                        state.PrevDropTargetListRow);
}

int DragDrop::ListToShow() const {
    if (!state.SlotDragActive || state.DropListIndex == kNoDropList) return -1;
    // Rows outside the set list range show nothing.
    return ValidList(state.DropListIndex) ? state.DropListIndex : -1;
}

void DragDrop::EndDrags() {
    state.SlotDragActive = false;
    state.ListDragActive = false;
}

void MoveSlotInList(Document& doc, int list, int s, int t) {
    if (!ValidList(list) || !ValidSlot(s) || !ValidSlot(t)) return;
    // Only one loop runs. Example: s 5, t 2 swap 4-5, 3-4 and 2-3, moving slot 5 to 2 and the
    // others down one; s 2, t 5 swap 2-3, 3-4 and 4-5.
    for (int k = s - 1; k >= t; --k) SwapSlot(doc, list, k, k + 1);
    for (int k = s; k < t; ++k) SwapSlot(doc, list, k, k + 1);
}

void MoveSetList(Document& doc, int s, int t) {
    if (!ValidList(s) || !ValidList(t)) return;
    // The same chains of adjacent swaps as MoveSlotInList, over whole set lists.
    for (int k = s - 1; k >= t; --k) SwapList(doc, k, k + 1);
    for (int k = s; k < t; ++k) SwapList(doc, k, k + 1);
}

Question DropOverwriteQuestion(const Document& doc, int list, int t) {
    const int last = kSlotCount - 1;
    // Only a drop onto the last slot overwrites; elsewhere the slots shift down instead.
    if (t != last || !ValidList(list)) return {};
    // A last slot with neither name nor comment loses nothing.
    if (doc.GetSlotName(list, last).empty() && doc.GetSlotComment(list, last).empty()) return {};
    return {BoxKind::OkCancel, "Overwrite Slot 127?"};
}

std::string InsertDraggedSlot(Document& doc, EditState& state, int fromList, int fromSlot, int list,
                              int t, bool clearSource) {
    if (!ValidList(fromList) || !ValidSlot(fromSlot) || !ValidList(list) || !ValidSlot(t))
        return {};
    const int last = kSlotCount - 1;
    // Inserting above the last slot shifts every slot down and pushes the last one out, so a
    // filled last slot refuses; with t the last slot, CopySlot overwrites it without this check.
    if (t != last &&
        (!doc.GetSlotName(list, last).empty() || !doc.GetSlotComment(list, last).empty()))
        return kNoSpaceForInsert;
    // Slots t to last - 1 move down one, freeing slot t for the copy.
    for (int k = last - 1; k >= t; --k) SwapSlot(doc, list, k, k + 1);
    CopySlot(doc, state, fromList, fromSlot, list, t);
    // Within one list the source is not cleared.
    if (clearSource && fromList != list) {
        doc.SetSlotName(fromList, fromSlot, "");
        // The cleared comment is not the one in the details panel: the window must not take
        // this write for an edit of the shown slot.
        DocumentListener* listener = doc.Listener();
        doc.SetListener(nullptr);
        (void)doc.SetSlotComment(fromList, fromSlot, "", false);
        doc.SetListener(listener);
    }
    return {};
}

}  // namespace velmar
