#pragma once

#include <QString>
#include <string>

#include "editing/EditTypes.h"
#include "editing/ListClipboard.h"

// How the main window's views follow the editing commands: the selections the commands work
// on, and the view updates the core's results describe.
namespace velmar {

class TListView;
class WindowContext;

[[nodiscard]] SlotSelection SelectedSlots(const TListView& view);
[[nodiscard]] ListSelection SelectedLists(const TListView& view);

// Rewrites slot view items from the image: text, colour marker and size code.
void RewriteSlotItems(WindowContext& window, const SlotSelection& rows);
// Rewritten items, then ShowSlot, then exactly the given selection and item index.
void ApplySlotView(WindowContext& window, const SlotViewUpdate& view);
// Shows the error of a slot command, or makes the views follow it.
void ApplySlotResult(WindowContext& window, const SlotCommandResult& result);
// Set list view items from the image (an emptied set list shows its number alone when
// `numberAloneWhenNameless`), deselections, then the set list or slot to show again.
void ApplyListResult(WindowContext& window, const ListCommandResult& result,
                     bool numberAloneWhenNameless = false);

// Shows a command's question: an error box stops (false), OK/Cancel and Yes/No boxes go on
// only on OK or Yes, no question goes on.
[[nodiscard]] bool Confirm(const Question& question);

[[nodiscard]] QString FromBytes(const std::string& bytes);

}  // namespace velmar
