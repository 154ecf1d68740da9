/*
 * Carries out Clear, Cut, Copy, Insert and Paste according to the focus. With the comment editor
 * or the name field focused, each command builds a FieldState from the widget, passes it to the
 * field functions and writes the FieldEditResult back into the widget and the system clipboard.
 * Otherwise each one builds a SlotContext from the slot view and passes it to the slot functions;
 * Finish applies the SlotCommandResult to the window and refreshes pick mode. The EditState held
 * here is passed to the slot commands and to the Cut of both fields, so a later Paste sees what
 * those commands recorded.
 */
#include "editing/window/SlotClipboardCommands.h"

#include <QLineEdit>
#include <QTextCursor>

#include "editing/FieldText.h"
#include "editing/SlotClipboard.h"
#include "editing/window/EditingViews.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/PickMode.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"
#include "platform/Messages.h"
#include "platform/SystemClipboard.h"

namespace velmar {

namespace {

// Line breaks are stored as CR LF; the editor holds one character for them.
QString EditorToStored(QString text) {
    // Every '\n' becomes "\r\n"; for example "a\nb" becomes "a\r\nb".
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString StoredToEditor(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF pairs go first, then any lone CR, so "a\r\nb\rc" becomes "a\nb\nc".
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Builds the comment's FieldState in stored terms, where each line break takes two characters.
FieldState CommentField(const TCommentEdit& editor) {
    const QString plain = editor.toPlainText();
    const QTextCursor cursor = editor.textCursor();
    auto stored = [&plain](int pos) {
        // Every '\n' before pos adds one. For "ab\ncd" with the caret before 'd' (pos 4), one
        // break precedes it, giving 5, which is the same place in "ab\r\ncd".
        return static_cast<std::size_t>(pos + plain.left(pos).count(QLatin1Char('\n')));
    };
    const std::size_t start = stored(cursor.selectionStart());
    return {ToFileText(EditorToStored(plain)), start, stored(cursor.selectionEnd()) - start};
}

FieldState NameField(const QLineEdit& field) {
    const bool selection = field.hasSelectedText();
    // Without a selection the range starts at the caret and has length 0.
    const int start = selection ? field.selectionStart() : field.cursorPosition();
    return {ToFileText(field.text()), static_cast<std::size_t>(start),
            static_cast<std::size_t>(selection ? field.selectedText().size() : 0)};
}

// The system clipboard's text as the file would store it.
std::string ClipboardBytes() {
    // The round trip turns any mix of CR, LF and CR LF into CR LF: "a\rb\nc" becomes
    // "a\r\nb\r\nc".
    return ToFileText(EditorToStored(StoredToEditor(SystemClipboard().Text())));
}

// The clipboard part of a field command; false when the command was refused.
bool Publish(const FieldEditResult& result) {
    // A refused command shows its error and touches neither the clipboard nor the field.
    if (!result.error.empty()) {
        ShowError(FromBytes(result.error));
        return false;
    }
    if (result.setClipboard)
        SystemClipboard().SetText(StoredToEditor(FromBytes(result.clipboardText)));
    return true;
}

// Cut and Clear in the comment editor: the selection goes, the formatting of the rest stays.
void RemoveCommentSelection(TCommentEdit& editor, const FieldEditResult& result) {
    // The text is removed through the cursor rather than by resetting the text, and only when the
    // command changed the text.
    if (!Publish(result) || !result.textChanged) return;
    QTextCursor cursor = editor.textCursor();
    cursor.removeSelectedText();
    editor.setTextCursor(cursor);
}

// Cut and Paste in the name field; its change handling writes the name into the slot.
void ApplyNameField(QLineEdit& field, const FieldEditResult& result) {
    if (!Publish(result)) return;
    // setText runs the field's change handling, so it is called only when the text really differs.
    if (result.textChanged || result.field.text != ToFileText(field.text()))
        field.setText(FromBytes(result.field.text));
    // The caret goes to the start of the result's range, which is where pasted or cut text begins.
    field.setCursorPosition(static_cast<int>(result.field.selStart));
}

}  // namespace

SlotClipboardCommands::SlotClipboardCommands(WindowContext& window) : window_(window) {}

SlotContext SlotClipboardCommands::Context(bool fromItemIndex) const {
    const TListView& view = window_.SlotView();
    // With fromItemIndex the focused slot is the view's item index, or 0 when no item is current
    // (ItemIndex below 0); without it, the current slot.
    const int focused = !fromItemIndex          ? window_.CurrentSlot()
                        : view.ItemIndex() >= 0 ? view.ItemIndex()
                                                : 0;
    return {window_.CurrentSetList(), window_.CurrentSlot(), focused, SelectedSlots(view)};
}

void SlotClipboardCommands::Finish(const SlotCommandResult& result) {
    ApplySlotResult(window_, result);
    // Pick mode's buttons are refreshed only when a pick mode was set and the command reset the
    // pick list.
    if (result.pickReset && pick_ != nullptr) pick_->ShowState();
}

void SlotClipboardCommands::Copy() {
    TCommentEdit& comment = window_.CommentEditor();
    QLineEdit& name = window_.NameField();
    if (comment.hasFocus())
        (void)Publish(CopyFieldText(window_.Doc(), CommentField(comment)));
    else if (name.hasFocus())
        (void)Publish(CopyFieldText(window_.Doc(), NameField(name)));
    else
        Finish(CopySlots(window_.Doc(), state_, Context(false)));
}

void SlotClipboardCommands::Cut() {
    TCommentEdit& comment = window_.CommentEditor();
    QLineEdit& name = window_.NameField();
    if (comment.hasFocus()) {
        RemoveCommentSelection(comment,
                               CutFieldText(window_.Doc(), CommentField(comment), &state_));
    } else if (name.hasFocus()) {
        ApplyNameField(name, CutFieldText(window_.Doc(), NameField(name), &state_));
    } else if (window_.SlotView().hasFocus() || !window_.HasDocument()) {
        Finish(CutSlots(window_.Doc(), state_, Context(true)));
    } else {
        // Neither a field nor the slot view: nothing is cut, but like every Cut it makes the
        // slot clipboard the one Paste uses.
        state_.clipboardKind = ClipboardKind::Slots;
    }
}

void SlotClipboardCommands::CutComment() {
    TCommentEdit& comment = window_.CommentEditor();
    // This works whatever has focus, and unlike Cut it passes no edit state to CutFieldText.
    RemoveCommentSelection(comment, CutFieldText(window_.Doc(), CommentField(comment)));
}

void SlotClipboardCommands::Clear() {
    TCommentEdit& comment = window_.CommentEditor();
    if (comment.hasFocus()) {
        const FieldEditResult result = ClearFieldText(window_.Doc(), CommentField(comment));
        RemoveCommentSelection(comment, result);
        // After an error the comment is neither stored nor reloaded.
        if (!result.error.empty()) return;
        // The shortened comment reaches the slot before the panel is filled from the slot.
        window_.MemoCommentExit();
        window_.ShowSlot(window_.CurrentSlot(), false);
        return;
    }
    // Any focus other than the comment editor, the name field included, clears the selected slots.
    Finish(ClearSlots(window_.Doc(), Context(false)));
}

void SlotClipboardCommands::Paste() {
    TCommentEdit& comment = window_.CommentEditor();
    QLineEdit& name = window_.NameField();
    if (comment.hasFocus()) {
        const FieldEditResult result = PasteFieldText(window_.Doc(), TextField::Comment,
                                                      CommentField(comment), ClipboardBytes());
        if (!Publish(result)) return;
        const QString stored = FromBytes(result.field.text);
        const int caret = static_cast<int>(result.field.selStart);
        // Each CR LF before the caret is one character in the editor, so the caret moves back by
        // that count. Stored "ab\r\ncd" with the caret at 6 has one break, giving editor position
        // 5, the end of "ab\ncd".
        const int breaks = static_cast<int>(stored.left(caret).count(QLatin1String("\r\n")));
        comment.setPlainText(StoredToEditor(stored));
        QTextCursor cursor = comment.textCursor();
        cursor.setPosition(
            std::min(caret - breaks, static_cast<int>(comment.toPlainText().size())));
        comment.setTextCursor(cursor);
        // A warning is shown after the text is in place, unlike an error, which stops the paste.
        if (!result.warning.empty()) ShowError(FromBytes(result.warning));
        // setPlainText drops the formatting, so the comment is formatted again.
        window_.FormatMemoComment();
        return;
    }
    if (name.hasFocus()) {
        ApplyNameField(name, PasteFieldText(window_.Doc(), TextField::SlotName, NameField(name),
                                            ClipboardBytes()));
        return;
    }
    Finish(PasteSlots(window_.Doc(), state_, Context(true)));
}

void SlotClipboardCommands::Insert() {
    // Insert always works on slots and never on a field.
    Finish(InsertSlots(window_.Doc(), state_, Context(true)));
}

}  // namespace velmar
