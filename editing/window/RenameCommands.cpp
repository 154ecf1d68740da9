/*
 * The rename and name-conversion commands. Each asks the core for a prompt or a question, shows
 * it, converts the answer to file text, runs the core rename, and then sets the view item and the
 * name fields from the returned texts. A refused prompt or an error stops the command before
 * anything in the window is changed.
 */
#include "editing/window/RenameCommands.h"

#include <QLineEdit>

#include "editing/Rename.h"
#include "editing/window/EditingViews.h"
#include "editing/window/RenameDialog.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"
#include "platform/Messages.h"

namespace velmar {

namespace {

// The prompt's answer as file text; nothing when it was refused or cancelled.
std::optional<std::string> AskName(QWidget* parent, const Prompt& prompt) {
    // A prompt that carries an error is shown as an error, and no dialog opens.
    if (!prompt.error.empty()) {
        ShowError(FromBytes(prompt.error));
        return std::nullopt;
    }
    const std::optional<QString> text = RunNamePrompt(
        parent, FromBytes(prompt.caption), FromBytes(prompt.label), FromBytes(prompt.text));
    if (!text) return std::nullopt;
    // The dialog's answer is converted into the file's single-byte text before it reaches the
    // core.
    return ToFileText(*text);
}

}  // namespace

void RenameCommands::RenameList() {
    const int list = window_.CurrentSetList();
    const auto text =
        AskName(&window_.Window(),
                RenameListPrompt(window_.Doc(), list, SelectedLists(window_.ListView())));
    if (!text) return;
    const RenameResult result = velmar::RenameList(window_.Doc(), list, *text);
    if (!result.error.empty()) {
        ShowError(FromBytes(result.error));
        return;
    }
    // A result item index with no view item behind it is skipped.
    if (QListWidgetItem* item = window_.ListView().item(result.item))
        item->setText(FromBytes(result.itemText));
}

void RenameCommands::RenameSlot() {
    const int list = window_.CurrentSetList();
    const int slot = window_.CurrentSlot();
    const auto text = AskName(&window_.Window(), RenameSlotPrompt(window_.Doc(), list, slot));
    if (!text) return;
    const RenameResult result = velmar::RenameSlot(window_.Doc(), list, slot, *text);
    if (!result.error.empty()) {
        ShowError(FromBytes(result.error));
        return;
    }
    if (QListWidgetItem* item = window_.SlotView().item(result.item))
        item->setText(FromBytes(result.itemText));
    // A slot rename also updates the name field that shows the current slot.
    window_.NameField().setText(FromBytes(result.nameField));
}

void RenameCommands::Convert(Conversion kind) {
    const SlotSelection selected = SelectedSlots(window_.SlotView());
    if (!Confirm(ConversionQuestion(window_.Doc(), kind, selected))) return;
    // For SoundAndName, the slot view takes focus before the names are written.
    if (kind == Conversion::SoundAndName) window_.SlotView().setFocus(Qt::OtherFocusReason);
    const ConversionResult result = ConvertSlotNames(window_.Doc(), kind, window_.CurrentSetList(),
                                                     window_.CurrentSlot(), selected);
    if (!result.error.empty()) {
        ShowError(FromBytes(result.error));
        return;
    }
    // The view items follow each name write; the panel shows the current slot's name, which
    // its change handling writes to the slot again.
    slotNumberField_.setText(FromBytes(result.slotNrField));
    window_.NameField().setText(FromBytes(result.nameField));
}

}  // namespace velmar
