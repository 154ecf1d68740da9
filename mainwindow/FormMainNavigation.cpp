// Navigation and selection: previous and next slot and set list, the two last-selected jumps,
// select all, the focus commands, mouse and keys in the two views; and the views' column
// rules, focus changes and the size buttons.

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "mainwindow/FormMain.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/ListItemDelegate.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowFit.h"

namespace velmar {

namespace {

bool ShiftOrCtrl(Qt::KeyboardModifiers modifiers) {
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift;
}

}  // namespace

// --- Previous / next ---

void TFormMain::MenuPrevSlotClick() {
    if (!HasDocument()) return;
    const int index = w_.comboSlotNr->ItemIndex();
    if (index > 0 && w_.comboSlotNr->IsSelected(index)) {
        ShowSlot(index - 1, true);
    }
}

void TFormMain::MenuNextSlotClick() {
    if (!HasDocument()) return;
    const int index = w_.comboSlotNr->ItemIndex();
    if (index < kSlotCount - 1) {
        ShowSlot(index + 1, true);
    }
}

void TFormMain::MenuPrevListClick() {
    if (!HasDocument()) return;
    const int index = w_.comboListNr->ItemIndex();
    if (index > 0) ShowSetList(index - 1, true, true);
}

void TFormMain::MenuNextListClick() {
    if (!HasDocument()) return;
    const int index = w_.comboListNr->ItemIndex();
    if (index < kSetListCount - 1) ShowSetList(index + 1, true, true);
}

// --- The two jumps ---

void TFormMain::MenuLastSelectedClick() {
    if (!HasDocument()) return;
    int target = 0;
    if (abToggle_) {
        w_.comboSlotNr->SetSelected(abSlotB_, false);
        if (abListA_ != currentSetList_) ShowSetList(abListA_, false, true);
        target = abSlotA_;
    } else {
        w_.comboSlotNr->SetSelected(abSlotA_, false);
        if (abListB_ != currentSetList_) ShowSetList(abListB_, false, true);
        target = abSlotB_;
    }
    ShowSlot(target, false);
    w_.comboSlotNr->SetSelected(target, true);
}

void TFormMain::MenuLastSelectedListClick() {
    if (!HasDocument()) return;
    ShowSetList(lastListToggle_ ? lastListA_ : lastListB_, true, true);
}

// --- Selection and focus ---

void TFormMain::MenuSelectAllClick() {
    if (w_.memoComment->hasFocus())
        w_.memoComment->selectAll();
    else if (w_.editSlotName->hasFocus())
        w_.editSlotName->selectAll();
    else if (w_.comboSlotNr->hasFocus() && HasDocument())
        w_.comboSlotNr->selectAll();
}

void TFormMain::MenuFocusNameClick() {
    w_.editSlotName->setFocus(Qt::ShortcutFocusReason);
}

void TFormMain::MenuFocusCommentClick() {
    w_.memoComment->setFocus(Qt::ShortcutFocusReason);
}

void TFormMain::MenuColumnsClick() {
    w_.editNumCols->setFocus(Qt::ShortcutFocusReason);
    w_.editNumCols->selectAll();
}

// --- Mouse and keys in the views ---

void TFormMain::ComboSlotNrMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (button != Qt::LeftButton || !HasDocument()) return;
    slotModifierClick_ = ShiftOrCtrl(modifiers);
    // The view has already moved its item index to the slot under the pointer.
    if (!slotModifierClick_) ShowSlot(w_.comboSlotNr->ItemIndex(), true);
}

void TFormMain::ComboSlotNrKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (!HasDocument()) return;
    if (key == Qt::Key_Delete) RunCommand(QStringLiteral("Cut"), [this] { MenuCutClick(); });
    // Releasing Ctrl or Shift after a Ctrl+click or Shift+click leaves the selection the click
    // made; after Shift+arrow keys the slot at the item index is shown as before.
    if (IsModifierKey(key) && slotModifierClick_) return;
    if (!IsModifierKey(key)) slotModifierClick_ = false;
    const int index = w_.comboSlotNr->ItemIndex();
    if (!ShiftOrCtrl(modifiers) && index >= 0 && index != currentSlot_) ShowSlot(index, false);
}

void TFormMain::ComboListNrMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (button != Qt::LeftButton || !HasDocument()) return;
    listModifierClick_ = ShiftOrCtrl(modifiers);
    const int index = w_.comboListNr->ItemIndex();
    if (!listModifierClick_ && index >= 0) ShowSetList(index, true, false);
}

void TFormMain::ComboListNrClick() {
    // With Ctrl or Shift held only the selection changes.
    if (!HasDocument() || listModifierClick_) return;
    const int index = w_.comboListNr->ItemIndex();
    if (index >= 0 && index != currentSetList_) ShowSetList(index, true, true);
}

void TFormMain::ComboListNrKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (IsModifierKey(key) && listModifierClick_) return;
    if (!IsModifierKey(key)) {
        listModifierClick_ = false;
        if (ShiftOrCtrl(modifiers)) return;
    }
    ComboListNrClick();
}

// --- Focus changes: the highlighted items follow the focus at once ---

void TFormMain::RepaintSelectedItems(TListView* view) {
    if (HasDocument()) view->viewport()->update();
}

void TFormMain::ComboSlotNrEnter() {
    RepaintSelectedItems(w_.comboSlotNr);
}
void TFormMain::ComboSlotNrExit() {
    RepaintSelectedItems(w_.comboSlotNr);
}
void TFormMain::ComboListNrEnter() {
    RepaintSelectedItems(w_.comboListNr);
}
void TFormMain::ComboListNrExit() {
    RepaintSelectedItems(w_.comboListNr);
}

// --- Columns of the slot view ---

void TFormMain::AdjustSlotColumns() {
    if (columns_.ColumnCount() == 0) return;
    ApplySlotColumns(*w_.comboSlotNr, columns_, w_.editNumCols->value());
}

void TFormMain::EditNumColsChange() {
    bool ok = false;
    const int setting = w_.editNumCols->text().toInt(&ok);
    // A field being retyped (empty) keeps the count it had.
    if (!ok || w_.comboSlotNr->height() == 0) return;
    columns_.OnColumnsChanged(setting, ItemAreaHeight(*w_.comboSlotNr),
                              ItemHeightOf(*w_.comboSlotNr));
    AdjustSlotColumns();
    EnsureSixteenRows();
}

void TFormMain::FormResize() {
    if (w_.panelTool == nullptr || w_.comboSlotNr == nullptr) return;
    // A window narrower than the design wraps the button bar (the tool panel right-aligned
    // where it fits); a lower one takes height from the details panel for the slot view.
    const int rows = window_fit::FlowTopBar(*w_.panelMenu, width());
    const int centreHeight = height() - window_fit::BarHeight(rows);
    // A new height reaches the slot view with the next layout; its resize runs these rules again.
    w_.dockComment->setFixedHeight(
        window_fit::DetailsPanelHeight(centreHeight, w_.comboSlotNr->frameWidth()));
    columns_.OnResize(w_.editNumCols->value(), ItemAreaHeight(*w_.comboSlotNr),
                      ItemHeightOf(*w_.comboSlotNr));
    AdjustSlotColumns();
}

void TFormMain::ListZoomChanged() {
    // Rows and columns follow the new item height, and the window keeps 16 rows where the
    // screen lets it.
    FormResize();
    if (isVisible()) EnsureSixteenRows();
}

// --- Size buttons ---

void TFormMain::SizeButtonClick(int code) {
    if (!HasDocument()) return;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!w_.comboSlotNr->IsSelected(s)) continue;
        doc_.SetSlotFontSize(currentSetList_, s, code);
        w_.comboSlotNr->item(s)->setData(roles::kSizeCode, code);
    }
    ShowSlot(w_.comboSlotNr->ItemIndex(), false);
    PressSizeButton(code);
}

}  // namespace velmar
