/*
 * Applies the two performance-value dialogs to the document. ChooseSound edits the sound of the
 * shown slot and EditValues applies one change to every selected slot. Both open their dialog
 * modally and write to the document only after OK. Both redraw the details panel with ShowSlot
 * once the document has changed.
 */
#include "editing/window/ValuesCommands.h"

#include "document/Document.h"
#include "document/SlotValues.h"
#include "editing/Values.h"
#include "editing/window/EditingViews.h"
#include "editing/window/ValuesDialogs.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/Messages.h"
#include "platform/ModalDialogs.h"

namespace velmar {

void ValuesCommands::ChooseSound() {
    // Unlike EditValues, this returns without any message when no file is loaded.
    if (!window_.HasDocument()) return;
    Document& doc = window_.Doc();
    const int list = window_.CurrentSetList();
    const int slot = window_.CurrentSlot();
    // The dialog starts from the slot's stored sound.
    TFormSound dialog(&window_.Window(), GetSound(doc, list, slot));
    if (RunModal(dialog) != QDialog::Accepted) return;
    // The slot keeps its own bank code when that already reads as the chosen bank.
    if (!SetSound(doc, list, slot, SoundForSlot(doc, list, slot, dialog.Sound()))) {
        // On failure the panel is not redrawn.
        ShowError(QStringLiteral("This sound cannot be stored!"));
        return;
    }
    // The panel is refilled so that it shows the stored sound.
    window_.ShowSlot(slot, false);
}

void ValuesCommands::EditValues() {
    if (!window_.HasDocument()) {
        ShowError(QString::fromLatin1(kNoFileLoaded));
        return;
    }
    const SlotSelection selected = SelectedSlots(window_.SlotView());
    // An empty selection is reported before any dialog opens.
    if (selected.none()) {
        ShowError(QString::fromLatin1(kSelectSlotsForValues));
        return;
    }
    // The count is only used for the dialog's label.
    TFormValues dialog(&window_.Window(), static_cast<int>(selected.count()));
    // Cancel, or OK with nothing ticked, leaves the document as it was.
    if (RunModal(dialog) != QDialog::Accepted || dialog.Change().Empty()) return;
    // ApplyValues returns an empty string on success, or else the message to show.
    const std::string error =
        ApplyValues(window_.Doc(), window_.CurrentSetList(), selected, dialog.Change());
    if (!error.empty()) {
        ShowError(FromBytes(error));
        return;
    }
    window_.ShowSlot(window_.CurrentSlot(), false);
}

}  // namespace velmar
