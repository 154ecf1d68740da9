/*
 * Turns the reorder menu commands into calls on the selected slots of the shown set list. Each
 * command reads the slot view's selection, and MoveSlotsUp, MoveSlotsDown or SortSlots works out
 * the change. ApplySlotResult then brings the change into the window.
 */
#include "editing/window/ReorderCommands.h"

#include "document/Document.h"
#include "editing/Reorder.h"
#include "editing/window/EditingViews.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/Messages.h"
#include "platform/WaitCursor.h"

namespace velmar {

void ReorderCommands::MoveUp() {
    const SlotSelection selected = SelectedSlots(window_.SlotView());
    // When slot 0 is selected the block cannot move up, and the command does nothing.
    if (selected.test(0)) return;
    ApplySlotResult(window_, MoveSlotsUp(window_.Doc(), window_.CurrentSetList(), selected));
}

void ReorderCommands::MoveDown() {
    const SlotSelection selected = SelectedSlots(window_.SlotView());
    // Likewise nothing moves down once the last slot, kSlotCount - 1, is selected.
    if (selected.test(kSlotCount - 1)) return;
    ApplySlotResult(window_, MoveSlotsDown(window_.Doc(), window_.CurrentSetList(), selected));
}

void ReorderCommands::Sort() {
    if (!window_.HasDocument()) {
        ShowError(QString::fromLatin1(kNoFileLoaded));
        return;
    }
    const SlotSelection selected = SelectedSlots(window_.SlotView());
    // The question asked depends on the selection, and declining leaves the document untouched.
    if (!Confirm(SortQuestion(selected))) return;
    WaitCursor wait;
    ApplySlotResult(window_, SortSlots(window_.Doc(), window_.CurrentSetList(),
                                       window_.CurrentSlot(), selected));
}

}  // namespace velmar
