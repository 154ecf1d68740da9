/*
 * TListView is a QListWidget that handles its own Shift+click ranges and turns presses, key
 * releases, focus changes and double clicks into signals, sent after the base class has handled
 * the event. TCommentEdit accepts only plain text and counts its length as stored, with two
 * characters per line break. It gives typed characters the point size from TypingPointSize and
 * shortens pastes to the room that is left.
 */
#include "mainwindow/MainControls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <algorithm>

#include "mainwindow/CommentFormatter.h"

namespace velmar {

TListView::TListView(QWidget* parent) : QListWidget(parent) {}

QString TListView::NameOf(int row) const {
    const QListWidgetItem* it = item(row);
    // The first four characters, the "000 " prefix, are dropped; a row out of range gives an empty
    // string.
    return it ? it->text().mid(4) : QString();
}

bool TListView::IsSelected(int row) const {
    const QListWidgetItem* it = item(row);
    return it && it->isSelected();
}

void TListView::SetSelected(int row, bool selected) {
    if (QListWidgetItem* it = item(row)) it->setSelected(selected);
}

void TListView::SetItemIndex(int row) {
    if (row < 0 || row >= count()) {
        // An out-of-range row clears the current index, and NoUpdate leaves the selection as it
        // is.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

void TListView::mousePressEvent(QMouseEvent* event) {
    // The right button only opens the context menu, and a press beside the items changes
    // nothing: the selection the commands act on stays as the user made it.
    if (event->button() == Qt::RightButton) {
        // The press skips the base class, so the current item and the selection stay, but
        // MouseDown is still sent so the window can open its menu.
        event->accept();
        emit MouseDown(event->button(), event->modifiers());
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press beside the items is swallowed, and no MouseDown is sent.
    if (!index.isValid()) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    // This branch needs Shift without Ctrl and an anchor that is still a row of the list;
    // otherwise the base class handles the click. With the anchor at 3, a click on 7 selects rows
    // 3..7 and a click on 1 selects rows 1..3. The anchor does not move, so repeated Shift+clicks
    // all pivot on the same row.
    if (event->button() == Qt::LeftButton && (mods & Qt::ShiftModifier) &&
        !(mods & Qt::ControlModifier) && anchor_ >= 0 && anchor_ < count()) {
        // Shift+click: the range from the anchor, and only that range.
        clearSelection();
        for (int row = std::min(anchor_, index.row()); row <= std::max(anchor_, index.row()); ++row)
            SetSelected(row, true);
        SetItemIndex(index.row());
        event->accept();
        emit MouseDown(event->button(), mods);
        return;
    }
    // Any left click that reaches this point moves the anchor, Ctrl+clicks included.
    if (event->button() == Qt::LeftButton) anchor_ = index.row();
    QListWidget::mousePressEvent(event);
    emit MouseDown(event->button(), mods);
}

void TListView::mouseReleaseEvent(QMouseEvent* event) {
    // The right release is swallowed to match the swallowed press.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void TListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

void TListView::keyReleaseEvent(QKeyEvent* event) {
    QListWidget::keyReleaseEvent(event);
    // Auto-repeat releases are dropped, so KeyUp fires once for each real release of a key.
    if (!event->isAutoRepeat()) emit KeyUp(event->key(), event->modifiers());
}

void TListView::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    emit FocusEntered();
}

void TListView::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    emit FocusLeft();
}

TCommentEdit::TCommentEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    // A comment never stores a TAB: Tab and Shift+Tab move on to the next control.
    setTabChangesFocus(true);
}

// The values are only stored here and take effect with the next typed character.
void TCommentEdit::SetTypingFont(const QString& face, int points, int blankDelta) {
    face_ = face;
    points_ = points;
    blankDelta_ = blankDelta;
}

int TCommentEdit::Length() const {
    // Counted as stored: a line break takes CR and LF.
    const QString text = toPlainText();
    // For example "ab\ncd" has 5 characters plus 1 line break, so its length is 6.
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

void TCommentEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Text keys are printable characters, Backspace, Tab and Return. Ctrl and Alt shortcuts and
    // the Delete key skip the length check and go straight to the base class.
    const bool textKey = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == '\b' ||
                                              typed.at(0) == '\t' || typed.at(0) == '\r');
    if (textKey && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        event->key() != Qt::Key_Delete) {
        // Typed text (Backspace too) is refused once the comment is full.
        if (!AcceptsTypedCharacter(Length())) {
            event->accept();
            return;
        }
        const CommentFont font{face_, points_, blankDelta_, 0};
        // The point size is changed only when TypingPointSize returns one. The format is set
        // before the base class inserts the character, so the new character takes that size.
        if (const auto size = TypingPointSize(typed.at(0), textCursor().hasSelection(), font)) {
            QTextCharFormat format = currentCharFormat();
            format.setFontPointSize(*size);
            setCurrentCharFormat(format);
        }
    }
    QTextEdit::keyPressEvent(event);
}

void TCommentEdit::keyReleaseEvent(QKeyEvent* event) {
    QTextEdit::keyReleaseEvent(event);
    emit KeyUp(event);
}

void TCommentEdit::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    emit FocusLeft();
}

void TCommentEdit::insertFromMimeData(const QMimeData* source) {
    // A paste never lets the comment grow beyond what the slot can hold.
    if (!source || !source->hasText()) return;
    // Selected text is replaced by the paste, so its length counts as room. With Length 10 below
    // the limit and 4 characters selected, the room is 14.
    const int selected = static_cast<int>(textCursor().selectedText().size());
    const int room = kCommentMaxChars - Length() + selected;
    if (room <= 0) return;
    QString text = source->text();
    // Each CR LF pair becomes one CR, so a pasted line break is inserted as one break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    // The text is cut to the room that is left; the part beyond it is dropped.
    textCursor().insertText(text.left(room));
}

}  // namespace velmar
