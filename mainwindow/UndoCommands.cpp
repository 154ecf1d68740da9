/*
 * Undo and Redo first give the focused name field or comment editor its own Qt step. The
 * document's history moves only when that field has none left, and only after the typed comment
 * has been written into its slot. The document returns the scope of the step it undid or redid.
 * Show then renames the changed set lists in the list view and shows the first changed list and
 * slot. UpdateEntries reads the history to name and enable the menu actions.
 */
#include "mainwindow/UndoCommands.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTextDocument>

#include "document/Document.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"

namespace velmar {

namespace {

QString EntryText(const char* verb, const std::string& name) {
    // An empty step name leaves the bare verb, "Undo" or "Redo".
    if (name.empty()) return QLatin1String(verb);
    return QLatin1String(verb) + QLatin1Char(' ') + QString::fromStdString(name);
}

}  // namespace

void UndoCommands::Undo() {
    QLineEdit& name = window_.NameField();
    TCommentEdit& comment = window_.CommentEditor();
    if (name.hasFocus() && name.isUndoAvailable()) {
        name.undo();
        return;
    }
    if (comment.hasFocus() && comment.document()->isUndoAvailable()) {
        comment.undo();
        return;
    }
    // What was typed into the comment is a step of its own, and the one undone first.
    window_.MemoCommentExit();
    // When no scope comes back, nothing is shown again.
    if (const std::optional<EditScope> scope = window_.Doc().Undo()) Show(*scope);
}

void UndoCommands::Redo() {
    QLineEdit& name = window_.NameField();
    TCommentEdit& comment = window_.CommentEditor();
    if (name.hasFocus() && name.isRedoAvailable()) {
        name.redo();
        return;
    }
    if (comment.hasFocus() && comment.document()->isRedoAvailable()) {
        comment.redo();
        return;
    }
    // As in Undo, the typed comment becomes a step before the history moves.
    window_.MemoCommentExit();
    if (const std::optional<EditScope> scope = window_.Doc().Redo()) Show(*scope);
}

void UndoCommands::Show(const EditScope& scope) {
    const Document& doc = window_.Doc();
    TListView& lists = window_.ListView();
    // Only the set lists flagged in the scope's bit set get their list item text rewritten from
    // the document.
    for (int a = 0; a < kSetListCount; ++a) {
        if (!scope.lists.test(static_cast<std::size_t>(a))) continue;
        if (QListWidgetItem* item = lists.item(a))
            item->setText(FromFileText(ItemText(a, doc.GetListName(a))));
    }
    // A negative first list or slot in the scope falls back to what is shown now.
    const int list = scope.firstList >= 0 ? scope.firstList : window_.CurrentSetList();
    const int slot = scope.firstSlot >= 0 ? scope.firstSlot : window_.CurrentSlot();
    // Shown again even when it is the set list shown: its items and the panel follow the image.
    window_.ShowSetList(list, false, true);
    // The slot is shown after its set list, so it lands in the list's refilled items.
    window_.ShowSlot(slot, true);
}

void UndoCommands::UpdateEntries(QAction& undo, QAction& redo) const {
    const UndoHistory& history = window_.Doc().History();
    undo.setText(EntryText("Undo", history.UndoName()));
    redo.setText(EntryText("Redo", history.RedoName()));
    undo.setEnabled(history.CanUndo());
    redo.setEnabled(history.CanRedo());
}

}  // namespace velmar
