/*
 * Links the editing core's results to the main window's list widgets. The selection bitsets are
 * read from the views and handed to the commands, and the results the commands return are then
 * written back. Errors go to a message box, and in that case the views are left as they were.
 */
#include "editing/window/EditingViews.h"

#include <QListWidgetItem>

#include "document/Document.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"
#include "platform/Messages.h"

namespace velmar {

namespace {

template <std::size_t N>
std::bitset<N> SelectedRows(const TListView& view) {
    std::bitset<N> rows;
    // Rows past N are ignored, so a view with more items than the bitset holds cannot overflow it.
    const int count = std::min(view.count(), static_cast<int>(N));
    for (int i = 0; i < count; ++i)
        if (view.IsSelected(i)) rows.set(static_cast<std::size_t>(i));
    return rows;
}

}  // namespace

QString FromBytes(const std::string& bytes) {
    return FromFileText(bytes);
}

SlotSelection SelectedSlots(const TListView& view) {
    return SelectedRows<kSlotCount>(view);
}

ListSelection SelectedLists(const TListView& view) {
    return SelectedRows<kSetListCount>(view);
}

void RewriteSlotItems(WindowContext& window, const SlotSelection& rows) {
    const Document& doc = window.Doc();
    // Items are rewritten from the set list shown at the moment the call is made.
    const int a = window.CurrentSetList();
    TListView& view = window.SlotView();
    for (int s = 0; s < kSlotCount; ++s) {
        if (!rows.test(static_cast<std::size_t>(s))) continue;
        QListWidgetItem* item = view.item(s);
        if (item == nullptr) continue;
        // Slots that changed places bring their name, colour and size along.
        item->setText(FromBytes(ItemText(s, doc.GetSlotName(a, s))));
        item->setData(roles::kColorIndex, doc.GetSlotColorIndex(a, s));
        item->setData(roles::kSizeCode, doc.GetSlotFontSize(a, s));
    }
}

void ApplySlotView(WindowContext& window, const SlotViewUpdate& view) {
    RewriteSlotItems(window, view.rewritten);
    if (view.showSlot >= 0) window.ShowSlot(view.showSlot, view.deselectOthers);
    TListView& list = window.SlotView();
    // Each row is set explicitly, both on and off, so the resulting selection is exactly the given
    // one, whatever ShowSlot selected.
    for (int s = 0; s < list.count() && s < kSlotCount; ++s)
        list.SetSelected(s, view.selection.test(static_cast<std::size_t>(s)));
    if (view.itemIndex >= 0) list.SetItemIndex(view.itemIndex);
    list.viewport()->update();
}

void ApplySlotResult(WindowContext& window, const SlotCommandResult& result) {
    if (!result.error.empty()) {
        ShowError(FromBytes(result.error));
        return;
    }
    if (result.updateView) ApplySlotView(window, result.view);
}

void ApplyListResult(WindowContext& window, const ListCommandResult& result,
                     bool numberAloneWhenNameless) {
    if (!result.error.empty()) {
        ShowError(FromBytes(result.error));
        return;
    }
    const Document& doc = window.Doc();
    TListView& view = window.ListView();
    for (int a = 0; a < kSetListCount; ++a) {
        QListWidgetItem* item = view.item(a);
        if (item == nullptr) continue;
        if (result.rewritten.test(static_cast<std::size_t>(a))) {
            const std::string name = doc.GetListName(a);
            std::string text = ItemText(a, name);
            // ItemText ends in a blank after the number; dropping it leaves the number alone.
            if (numberAloneWhenNameless && name.empty()) text.pop_back();  // "005", no blank
            item->setText(FromBytes(text));
        }
        if (result.deselect.test(static_cast<std::size_t>(a))) item->setSelected(false);
    }
    // Showing a set list again takes precedence; only without one is the current slot refreshed.
    if (result.showSetList >= 0)
        window.ShowSetList(result.showSetList, true, true);
    else if (result.refreshSlot)
        window.ShowSlot(window.CurrentSlot(), false);
}

bool Confirm(const Question& question) {
    const QString text = FromBytes(question.text);
    switch (question.kind) {
        case BoxKind::None:
            return true;
        case BoxKind::Error:
            ShowError(text);
            return false;
        case BoxKind::OkCancel:
            return AskOkCancel(text);
        case BoxKind::YesNo:
            return AskYesNo(text);
    }
    // Reached only for a kind outside the enumerators, which is treated as a refusal.
    return false;
}

}  // namespace velmar
