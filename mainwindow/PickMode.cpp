/*
 * Keeps the window's pick buttons and the pick colour of the slot view's items in step with the
 * core pick list. Each public action (Start, PressPasteButton, Reset) and each left press in the
 * slot view first changes the pick list and then calls ShowState. ShowState rereads the captions
 * and visibility from the pick list and sets the flag on every shown item. Items added to the slot
 * view later are marked as they arrive through MarkItems, so a refill keeps the colour.
 */
#include "mainwindow/PickMode.h"

#include <QAbstractItemModel>
#include <QListWidgetItem>
#include <QPushButton>

#include "document/Document.h"
#include "editing/PickList.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"

namespace velmar {

PickMode::PickMode(WindowContext& window, PickList& picks, Buttons buttons,
                   std::function<void()> paste)
    : window_(window), picks_(picks), buttons_(buttons), paste_(std::move(paste)) {
    TListView& view = window_.SlotView();
    // Connected after the window's own press handler, so the slot is already shown.
    QObject::connect(&view, &TListView::MouseDown, &view,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers) {
                         // Only the left button toggles a slot; other buttons leave the picks as
                         // they are.
                         if (button == Qt::LeftButton) SlotPressed();
                     });
    // Rows inserted into the model come from a refill of the view, and marking just those rows
    // keeps the colour without a full ShowState.
    QObject::connect(view.model(), &QAbstractItemModel::rowsInserted, &view,
                     [this](const QModelIndex&, int first, int last) { MarkItems(first, last); });
    // The buttons match the pick list from the start, before any action.
    ShowState();
}

bool PickMode::On() const {
    return picks_.PickMode();
}

void PickMode::Start() {
    if (!window_.HasDocument()) return;
    picks_.Start();
    ShowState();
}

void PickMode::PressPasteButton() {
    using Action = PickList::PasteButtonAction;
    const Action action = picks_.PressPasteButton();
    ShowState();
    // Only the Paste result runs the paste command, after the buttons already show the new state;
    // any other result of the press only changes the buttons.
    if (action == Action::Paste) paste_();
}

void PickMode::Reset() {
    picks_.Reset();
    ShowState();
}

void PickMode::SlotPressed() {
    // A press outside pick mode, or while no image is held, does nothing.
    if (!On() || !window_.HasDocument()) return;
    picks_.Toggle(window_.CurrentSetList(), window_.CurrentSlot());
    ShowState();
}

void PickMode::MarkItems(int first, int last) {
    // Outside pick mode, inserted items are not marked here.
    if (!On()) return;
    TListView& view = window_.SlotView();
    // first and last are inclusive, as rowsInserted reports them, and rows without an item are
    // skipped.
    for (int s = first; s <= last; ++s)
        if (QListWidgetItem* item = view.item(s))
            item->setData(roles::kPicked, picks_.IsPicked(window_.CurrentSetList(), s));
}

void PickMode::ShowState() {
    buttons_.pick.setText(QString::fromStdString(PickList::PickButtonCaption()));
    buttons_.pick.setVisible(picks_.PickButtonVisible());
    // The caption is only rewritten while the button shows; a hidden button keeps its old text.
    if (picks_.PasteButtonVisible())
        buttons_.paste.setText(QString::fromStdString(picks_.PasteButtonCaption()));
    buttons_.paste.setVisible(picks_.PasteButtonVisible());
    buttons_.paste.setEnabled(picks_.PasteButtonVisible());
    buttons_.reset.setVisible(picks_.ResetButtonVisible());
    buttons_.reset.setEnabled(picks_.ResetButtonVisible());

    // The pick colour shows only while picking.
    TListView& view = window_.SlotView();
    const bool picking = On();
    for (int s = 0; s < view.count(); ++s) {
        const bool picked = picking && picks_.IsPicked(window_.CurrentSetList(), s);
        // Only items whose flag differs are written, and the viewport is then repainted once for
        // all of them.
        if (view.item(s)->data(roles::kPicked).toBool() != picked)
            view.item(s)->setData(roles::kPicked, picked);
    }
    view.viewport()->update();
}

}  // namespace velmar
