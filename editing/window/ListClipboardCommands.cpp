/*
 * The set list view's clipboard commands, each following the same pattern: read the context, ask
 * the plan's question, run the core command, then apply its result. Paste and Insert first ask the
 * plan whether the slot clipboard is in use, and if so they hand over to the slot commands without
 * asking anything.
 */
#include "editing/window/ListClipboardCommands.h"

#include "editing/window/EditingViews.h"
#include "editing/window/SlotClipboardCommands.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/PickMode.h"
#include "mainwindow/WindowContext.h"
#include "platform/WaitCursor.h"

namespace velmar {

ListContext ListClipboardCommands::Context() const {
    const TListView& view = window_.ListView();
    const int focused = view.ItemIndex();
    // With no focused item, the current set list serves as the target.
    return {window_.CurrentSetList(), focused >= 0 ? focused : window_.CurrentSetList(),
            SelectedLists(view)};
}

void ListClipboardCommands::Finish(const ListCommandResult& result) {
    ApplyListResult(window_, result);
    // The pick-mode display is refreshed only when the command reset it.
    if (result.pickReset) pick_.ShowState();
}

void ListClipboardCommands::Clear() {
    if (!Confirm(PlanClearLists(window_.Doc()).ask)) return;
    WaitCursor wait;
    // Clear applies its result directly, with the nameless set lists shown as numbers alone, and
    // so does not refresh the pick state.
    ApplyListResult(window_, ClearLists(window_.Doc(), Context()), true);
}

void ListClipboardCommands::Cut() {
    const ListContext ctx = Context();
    if (!Confirm(PlanCutList(window_.Doc(), ctx).ask)) return;
    Finish(CutList(window_.Doc(), slots_.State(), ctx));
}

void ListClipboardCommands::Copy() {
    Finish(CopyList(window_.Doc(), slots_.State(), Context()));
}

void ListClipboardCommands::Paste() {
    const ListContext ctx = Context();
    const ListPlan plan = PlanPasteList(window_.Doc(), slots_.State(), ctx);
    // The handover happens before any question, so the slot command asks its own.
    if (plan.runSlotCommand) {
        slots_.Paste();
        return;
    }
    if (!Confirm(plan.ask)) return;
    Finish(PasteList(window_.Doc(), slots_.State(), ctx));
}

void ListClipboardCommands::Insert() {
    const ListContext ctx = Context();
    const ListPlan plan = PlanInsertList(window_.Doc(), slots_.State(), ctx);
    if (plan.runSlotCommand) {
        slots_.Insert();
        return;
    }
    if (!Confirm(plan.ask)) return;
    Finish(InsertList(window_.Doc(), slots_.State(), ctx));
}

}  // namespace velmar
