// Showing a set list in the slot view and a slot in the details panel, the edits of the name
// field and the comment editor, and the answers to the document's notifications.

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTextDocument>

#include "document/EditStep.h"
#include "document/SlotValues.h"
#include "mainwindow/ColorPicker.h"
#include "mainwindow/CommentFormatter.h"
#include "mainwindow/FormFeatures.h"
#include "mainwindow/FormMain.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/ListItemDelegate.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/ValueFields.h"
#include "mainwindow/WindowFit.h"
#include "platform/FileText.h"
#include "platform/Messages.h"
#include "platform/WaitCursor.h"

namespace velmar {

namespace {

// Background of the transpose field when its value is not zero. kAccent is used at zero; see
// ShowTransposeColour.
const QColor kTransposeSet{248, 80, 105};
const QColor kAccent{253, 190, 2};

// ShowSetList checks set list numbers with this same bound.
bool ValidIndex(int i) {
    return i >= 0 && i < kSlotCount;
}

// Base 10, zero-filled to a minimum width of three. For example, 7 gives "007" and 42 gives "042".
QString ThreeDigits(int i) {
    return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Each TAB becomes a blank in its own character format.
void ReplaceTabsInEditor(QTextEdit& editor) {
    // Each search resumes after the previous hit. insertText replaces the selected TAB, and a null
    // cursor ends the loop.
    QTextDocument* text = editor.document();
    for (QTextCursor found = text->find(QStringLiteral("\t")); !found.isNull();
         found = text->find(QStringLiteral("\t"), found))
        found.insertText(QStringLiteral(" "));
}

// "\r\n" is folded first so it gives one newline, not two. Lone "\r" then become newlines too, so
// "a\r\nb\rc" gives "a\nb\nc".
QString CommentToEditor(const std::string& bytes) {
    QString text = FromFileText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

std::string TFormMain::TypedCommentBytes() const {
    const QString text = w_.memoComment->toPlainText();
    // An unedited comment goes back byte for byte, whatever its line breaks were.
    if (text == shownCommentText_) return shownCommentBytes_;
    // Edited text is stored with CR LF breaks, so "a\nb" becomes "a\r\nb" before ToFileText.
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ToFileText(crlf);
}

// The previous list's selection, the last-list toggle and the list view's item index change before
// the range and document checks. The slot view, currentSetList_ and currentListPtr_ change only
// after them.
void TFormMain::ShowSetList(int list, bool showItsSlot, bool deselectPrevious) {
    WaitCursor wait;
    if (deselectPrevious && list != currentSetList_)
        w_.comboListNr->SetSelected(currentSetList_, false);
    // The two entries are written in turn, and the toggle then points at the other one. With the
    // toggle true, A gets this list and the toggle turns false. MenuLastSelectedListClick then
    // reads B, the list shown before this one.
    if (lastListToggle_)
        lastListA_ = list;
    else
        lastListB_ = list;
    lastListToggle_ = !lastListToggle_;
    w_.comboListNr->SetItemIndex(list);
    if (!ValidIndex(list) || !HasDocument()) return;

    currentSetList_ = list;
    currentListPtr_ = doc_.GetList(list);
    // Updates stay off while all kSlotCount items are rebuilt, so the view repaints once when they
    // are enabled again.
    w_.comboSlotNr->setUpdatesEnabled(false);
    w_.comboSlotNr->clear();
    for (int s = 0; s < kSlotCount; ++s) {
        // The colour index and size code ride on the item in custom roles. SlotColorWritten and
        // SizeButtonClick update them later without a rebuild.
        auto* item = new QListWidgetItem(FromFileText(ItemText(s, doc_.GetSlotName(list, s))));
        item->setData(roles::kColorIndex, doc_.GetSlotColorIndex(list, s));
        item->setData(roles::kSizeCode, doc_.GetSlotFontSize(list, s));
        w_.comboSlotNr->addItem(item);
    }
    w_.comboSlotNr->setUpdatesEnabled(true);
    w_.comboListNr->SetSelected(list, true);
    w_.comboListNr->scrollToItem(w_.comboListNr->item(list));
    // lastSlotOfList_ is written by ShowSlot, so coming back to a list reopens the slot last shown
    // in it.
    if (showItsSlot) ShowSlot(lastSlotOfList_[static_cast<std::size_t>(list)], true);
    f_->finder->Invalidate();
}

void TFormMain::ShowSlot(int slot, bool deselectOthers) {
    // showingSlot_ stays set while the fields are filled. The change handlers that fire meanwhile
    // return at once instead of writing to the document, and a nested call here returns too.
    if (showingSlot_ || !ValidIndex(slot)) return;
    if (deselectOthers) {
        for (QListWidgetItem* item : w_.comboSlotNr->selectedItems())
            if (w_.comboSlotNr->row(item) != slot) item->setSelected(false);
    }
    // Slot jump: the entry the next shown slot overwrites keeps the slot shown before.
    if (slot == currentSlot_) {
        // Showing the current slot again swaps the two entries instead of overwriting one of them.
        // The toggle below still flips.
        std::swap(abListA_, abListB_);
        std::swap(abSlotA_, abSlotB_);
    } else if (abToggle_) {
        abListA_ = currentSetList_;
        abSlotA_ = slot;
    } else {
        abListB_ = currentSetList_;
        abSlotB_ = slot;
    }
    abToggle_ = !abToggle_;
    // The jump entries change even without a document or file name. The fields are filled only
    // with both.
    if (!HasDocument() || FileName().isEmpty()) return;

    showingSlot_ = true;
    const int a = currentSetList_;
    w_.editSlotNr->setText(ThreeDigits(slot));
    w_.editSlotName->setText(w_.comboSlotNr->NameOf(slot));
    // The whole name is selected, so typing replaces it.
    w_.editSlotName->selectAll();
    w_.editSound->setText(FromFileText(doc_.GetSoundText(a, slot, false)));
    w_.editVol->ShowStored(GetVolume(doc_, a, slot));
    w_.editSST->ShowStored(GetHoldCode(doc_, a, slot));
    w_.editTranspose->ShowStored(GetTranspose(doc_, a, slot));
    ShowTransposeColour();

    // The comment panel stays disabled while its font, width and text change, and is enabled again
    // below.
    w_.panelCommentBorder->setEnabled(false);
    const int code = doc_.GetSlotFontSize(a, slot);
    // An unknown size code keeps the previous font, point size and blank delta. Only the panel
    // width below still follows the code, taking the narrower value for code 2 alone.
    if (const std::optional<CommentFont> font = CommentFontForSizeCode(code)) {
        PressSizeButton(code);
        commentFontSize_ = font->points;
        blankSizeDelta_ = font->blankDelta;
        commentFontName_ = font->family;
    }
    window_fit::SetCommentPanelWidth(*w_.panelCommentBorder, code == 2 ? 675 : 772);
    w_.memoComment->SetTypingFont(commentFontName_, commentFontSize_, blankSizeDelta_);

    w_.memoComment->clear();
    QTextCharFormat format;
    format.setFontPointSize(commentFontSize_);
    format.setForeground(kCommentText);
    w_.memoComment->setCurrentCharFormat(format);
    // panelList_ and panelSlot_ record which slot the fields belong to. The write handlers use
    // them rather than currentSetList_ and currentSlot_.
    shownCommentBytes_ = doc_.GetSlotComment(a, slot);
    panelList_ = a;
    panelSlot_ = slot;
    w_.memoComment->setPlainText(CommentToEditor(shownCommentBytes_));
    // This is read back from the editor rather than taken from CommentToEditor, so the comparison
    // in TypedCommentBytes meets the editor's own form of the text.
    shownCommentText_ = w_.memoComment->toPlainText();

    SetColorButton(*w_.buttonColor, QColor::fromRgb(doc_.GetSlotColor(a, slot)));
    // True when either of the first two size buttons is checked.
    const bool small = w_.sizeButtons[0]->isChecked() || w_.sizeButtons[1]->isChecked();
    if (const auto background = ShowSlotCommentBackground(umlautCheck_, small, shownCommentText_))
        velmar::SetCommentBackground(*w_.memoComment, *background);
    FormatMemoComment();
    w_.panelCommentBorder->setEnabled(true);

    // The view's index, selection and scroll position follow the shown slot only once the fields
    // are filled.
    w_.comboSlotNr->SetItemIndex(slot);
    currentSlot_ = slot;
    w_.comboSlotNr->SetSelected(slot, true);
    w_.comboSlotNr->scrollToItem(w_.comboSlotNr->item(slot));
    RepaintSlotItem(slot);
    lastSlotOfList_[static_cast<std::size_t>(a)] = slot;
    // Another slot in the fields: their typing is a new visit, and the editor's own undo
    // starts here, not at the formatting above.
    ++nameVisit_;
    ++commentVisit_;
    ++valueVisit_;
    w_.memoComment->document()->clearUndoRedoStacks();
    showingSlot_ = false;
}

void TFormMain::EditSlotNameChange() {
    if (showingSlot_ || !HasDocument()) return;
    const QString text = w_.editSlotName->text();
    const std::string bytes = ToFileText(text);
    // What the code page cannot hold is stored as '?': the field shows what was stored.
    const QString stored = FromFileText(bytes);
    if (stored != text) {
        const int cursor = w_.editSlotName->cursorPosition();
        // The blocker keeps setText from running this handler again, and the cursor goes back to
        // where the user was typing.
        const QSignalBlocker block(w_.editSlotName);
        w_.editSlotName->setText(stored);
        w_.editSlotName->setCursorPosition(cursor);
    }
    // The key changes each time ShowSlot raises nameVisit_, so the steps of one visit of the field
    // share a key.
    RunStep(QStringLiteral("Typing"), VisitKey("name", nameVisit_),
            [&] { doc_.SetSlotName(panelList_, panelSlot_, bytes); });
}

void TFormMain::ShowTransposeColour() {
    // Zero gives kAccent, and any other value, such as -2 or 5, gives kTransposeSet.
    const QColor colour = w_.editTranspose->value() == 0 ? kAccent : kTransposeSet;
    w_.editTranspose->setStyleSheet(
        QStringLiteral("QSpinBox { background: %1; }").arg(colour.name()));
}

// Shared by the three value fields. It does nothing while ShowSlot fills them or without a
// document. Otherwise it runs one step, named after the field and keyed by valueVisit_, on the
// slot shown in the panel. The writer's bool result is discarded.
void TFormMain::WriteValue(const char* name,
                           const std::function<bool(Document&, int, int)>& write) {
    if (showingSlot_ || !HasDocument()) return;
    RunStep(QLatin1String(name), VisitKey(name, valueVisit_),
            [&] { (void)write(doc_, panelList_, panelSlot_); });
}

void TFormMain::EditVolChange(int volume) {
    WriteValue("Volume",
               [volume](Document& d, int a, int s) { return SetVolume(d, a, s, volume); });
}

void TFormMain::EditTransposeChange(int semitones) {
    WriteValue("Transpose",
               [semitones](Document& d, int a, int s) { return SetTranspose(d, a, s, semitones); });
    // The colour is set again after each write, so the background follows every change, not only
    // ShowSlot.
    ShowTransposeColour();
}

void TFormMain::EditSSTChange(int holdCode) {
    WriteValue("Hold Time",
               [holdCode](Document& d, int a, int s) { return SetHoldCode(d, a, s, holdCode); });
}

// This only marks the file modified. The text itself reaches the document in WriteComment.
void TFormMain::MemoCommentChange() {
    if (!showingSlot_ && HasDocument()) doc_.SetFileModified(true);
}

void TFormMain::MemoCommentExit() {
    WriteComment(true);
}

void TFormMain::WriteTypedComment() {
    WriteComment(false);
}

void TFormMain::WriteComment(bool showTabInfo) {
    if (!HasDocument() || showingSlot_) return;
    const std::string bytes = TypedCommentBytes();
    // All writes of one visit of the editor (on leaving it, at a save, at the finder's check)
    // are one undo entry.
    EditStep step(doc_, "Typing", VisitKey("comment", commentVisit_));
    // A write without TAB handling passes false as the last argument, and shownCommentBytes_ and
    // shownCommentText_ are left as they were.
    if (!showTabInfo) {
        (void)doc_.SetSlotComment(panelList_, panelSlot_, bytes, false);
        return;
    }
    // The slot stores blanks for TABs; the editor shows them too before the write tells the
    // user, so that a later write (the information box takes the focus) finds nothing to
    // replace and does not tell it twice.
    if (bytes.find('\t') != std::string::npos) ReplaceTabsInEditor(*w_.memoComment);
    doc_.SetSlotComment(panelList_, panelSlot_, bytes, true);
    // What the document stored and what the editor now shows become the new baseline, so
    // TypedCommentBytes returns the stored bytes until the next edit.
    shownCommentBytes_ = doc_.GetSlotComment(panelList_, panelSlot_);
    shownCommentText_ = w_.memoComment->toPlainText();
}

void TFormMain::MemoCommentKeyUp(QKeyEvent* event) {
    // After Ctrl+V, the pasted text gets the comment formatting.
    if (event->key() == Qt::Key_V && (event->modifiers() & Qt::ControlModifier))
        FormatMemoComment();
}

void TFormMain::FormatMemoComment() {
    // The flag is restored instead of cleared, because ShowSlot calls this while it is already
    // set.
    const bool wasShowing = showingSlot_;
    showingSlot_ = true;  // formatting is no edit
    FormatComment(*w_.memoComment, CommentFont{commentFontName_, commentFontSize_, blankSizeDelta_,
                                               w_.panelCommentBorder->width()});
    showingSlot_ = wasShowing;
}

// Names from other set lists are not in the slot view. item(s) gives null for a row outside the
// view, which is skipped.
void TFormMain::SlotNameWritten(int a, int s, const std::string& text) {
    if (a != currentSetList_) return;
    if (QListWidgetItem* item = w_.comboSlotNr->item(s))
        item->setText(FromFileText(ItemText(s, text)));
}

// The background depends on umlautCheck_, the two small size buttons and whether the written
// comment held an umlaut.
void TFormMain::SlotCommentWritten(bool umlautSeen) {
    const bool small = w_.sizeButtons[0]->isChecked() || w_.sizeButtons[1]->isChecked();
    velmar::SetCommentBackground(*w_.memoComment,
                                 WrittenCommentBackground(umlautCheck_, small, umlautSeen));
}

void TFormMain::SlotColorWritten(int a, int s) {
    if (a != currentSetList_) return;
    if (QListWidgetItem* item = w_.comboSlotNr->item(s))
        item->setData(roles::kColorIndex, doc_.GetSlotColorIndex(a, s));
    RepaintSlotItem(s);
}

void TFormMain::TabsReplaced() {
    ShowInfo(QStringLiteral("Info: TABS have been deleted. KRONOS cannot handle them"));
}

void TFormMain::RepaintSlotItem(int s) {
    RepaintItem(*w_.comboSlotNr, s);
}

}  // namespace velmar
