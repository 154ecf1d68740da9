/*
 * Turns each model index into an ItemLook and hands it to ItemPainter, and turns a QListView into
 * the slot view or the set list view. SetUpItemView installs the delegate and a focus filter on
 * the view. SetViewZoom and ApplySlotColumns then push the zoom and the column width into that
 * delegate, and its paint() and sizeHint() both read them. ItemDelegateOf only finds a delegate
 * that SetUpItemView installed; without one, SetViewZoom and RepaintItem still work on the view,
 * SetViewZoom does nothing and ItemHeightOf falls back to 13.
 */
#include "mainwindow/ListItemDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "document/Document.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/SlotColumnLayout.h"

namespace velmar {

namespace {

// Repaints the view when it gains or loses the focus, so that the text colour of the
// highlighted items follows the focus at once.
class FocusRepainter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // The filter always passes the event on, so it only adds a repaint. The whole viewport is
    // updated because the text colour of every highlighted item depends on the focus.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            if (auto* view = qobject_cast<QAbstractItemView*>(watched)) view->viewport()->update();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A value outside None..BlackTopAndBottom becomes None, so a bad model value draws only the
// separator; a missing role reads as 0, which is also None. For example 2 gives AmberBottom and 7
// gives None.
DropMark ToDropMark(const QVariant& value) {
    const int mark = value.toInt();
    if (mark < static_cast<int>(DropMark::None) ||
        mark > static_cast<int>(DropMark::BlackTopAndBottom))
        return DropMark::None;
    return static_cast<DropMark>(mark);
}

}  // namespace

ListItemDelegate::ListItemDelegate(ItemKind kind, QObject* parent)
    : QStyledItemDelegate(parent), kind_(kind) {}

// columnWidth keeps its default of -1 (no limit) for the set list view, because only the slot
// branch copies columnWidth_.
ItemLook ListItemDelegate::LookFor(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    ItemLook look;
    look.kind = kind_;
    look.text = index.data(Qt::DisplayRole).toString();
    look.rect = option.rect;
    // A null widget counts as unfocused, so the unfocused grey is used.
    look.viewHasFocus = option.widget != nullptr && option.widget->hasFocus();
    look.highlighted = option.state.testFlag(QStyle::State_Selected);
    look.dropMark = ToDropMark(index.data(roles::kDropMark));
    if (kind_ == ItemKind::Slot) {
        // The source of a running slot drag is painted highlighted even when it is not selected.
        look.highlighted = look.highlighted || index.data(roles::kDragSource).toBool();
        look.picked = index.data(roles::kPicked).toBool();
        const QVariant colorIndex = index.data(roles::kColorIndex);
        // Without a colour role there is no marker, so the item gets neither the square nor the
        // indent.
        if (colorIndex.isValid()) {
            // The mask keeps the index in 0..15; for example 0x13 gives 3.
            const int i = colorIndex.toInt() & 0x0F;  // the record holds 4 bits
            look.marker = QColor::fromRgb(kSlotColors[static_cast<std::size_t>(i)].rgb);
        }
        look.columnWidth = columnWidth_;
    }
    look.zoom = zoom_;
    return look;
}

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // An invalid index paints nothing at all.
    if (!index.isValid() || index.row() < 0) return;
    ItemPainter::Paint(*painter, LookFor(option, index));
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& index) const {
    // With a known column width, every slot item is exactly one column wide. Otherwise the width
    // is the text's advance in the zoomed font plus 4, so an 80-pixel text gives 84 x 13 at zoom
    // 100.
    if (kind_ == ItemKind::Slot && columnWidth_ > 0) return {columnWidth_, ItemHeight()};
    const QFontMetrics metrics(ItemPainter::ViewFont(zoom_));
    return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4, ItemHeight()};
}

ListItemDelegate* SetUpItemView(QListView& view, ItemKind kind) {
    // The view is the delegate's parent, so the view deletes it and the returned pointer lives as
    // long as the view.
    auto* delegate = new ListItemDelegate(kind, &view);
    view.setItemDelegate(delegate);
    // This is the font at zoom 100; SetViewZoom replaces it later.
    view.setFont(ItemPainter::ViewFont());
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, item_colors::kBackground);
    palette.setColor(QPalette::Window, item_colors::kBackground);
    palette.setColor(QPalette::Text, item_colors::kText);
    view.setPalette(palette);
    view.setViewMode(QListView::ListMode);
    view.setMovement(QListView::Static);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With uniform sizes the view measures one item and uses that size for all of them, which is
    // why a zoom change has to lay the items out again.
    view.setUniformItemSizes(true);
    view.setSpacing(0);
    view.setFlow(QListView::TopToBottom);
    // The drag of both views is the program's own (raw mouse events), not Qt's.
    view.setDragEnabled(false);
    view.setAcceptDrops(false);
    if (kind == ItemKind::Slot) {
        // With Adjust the slot view lays out its columns again on every resize. Both bars start
        // off; ApplySlotColumns turns the horizontal one on when the layout needs it.
        view.setWrapping(true);
        view.setResizeMode(QListView::Adjust);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        view.setWrapping(false);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // The filter is parented to the view and is deleted with it.
    view.installEventFilter(new FocusRepainter(&view));
    return delegate;
}

ListItemDelegate* ItemDelegateOf(const QListView& view) {
    return qobject_cast<ListItemDelegate*>(view.itemDelegate());
}

int ItemHeightOf(const QListView& view) {
    const ListItemDelegate* delegate = ItemDelegateOf(view);
    return delegate != nullptr ? delegate->ItemHeight() : ItemPainter::kItemHeight;
}

void SetViewZoom(QListView& view, int percent) {
    ListItemDelegate* delegate = ItemDelegateOf(view);
    // A view without a delegate of this kind is left untouched.
    if (delegate == nullptr) return;
    delegate->SetZoom(percent);
    view.setFont(ItemPainter::ViewFont(percent));
    // A grid is set only once ApplySlotColumns has run on the slot view. Its width is kept and its
    // height follows the new row height.
    if (view.gridSize().isValid())
        view.setGridSize(QSize(view.gridSize().width(), delegate->ItemHeight()));
    // The rows are all one size, measured again when the view lays its items out anew.
    view.doItemsLayout();
    view.viewport()->update();
}

// A view with a contents height of 0 gives 0 rather than -1; a height of 200 gives 199.
int ItemAreaHeight(const QListView& slotView) {
    // The list starts a new column when an item would end on the last pixel row of the view
    // (it compares with the bottom row, not the height), so that row holds no item.
    return std::max(0, slotView.contentsRect().height() - 1);
}

void ApplySlotColumns(QListView& slotView, const SlotColumnLayout& layout, int setting) {
    // With no columns the grid, paint width and scroll bar stay as they are.
    if (layout.ColumnCount() == 0) return;
    const int width = slotView.width();
    const int grid = layout.GridColumnWidth(width);
    // A grid width of 0 or less keeps the previous grid.
    if (grid > 0) slotView.setGridSize(QSize(grid, ItemHeightOf(slotView)));
    if (ListItemDelegate* delegate = ItemDelegateOf(slotView))
        delegate->SetColumnWidth(layout.PaintColumnWidth(width));
    const bool scroll = layout.NeedsHorizontalScrollBar(setting, slotView.viewport()->height(),
                                                        ItemHeightOf(slotView));
    slotView.setHorizontalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The viewport is repainted because the paint width can change without the layout moving any
    // item.
    slotView.viewport()->update();
}

void RepaintItem(QListView& view, int row) {
    // No model or a row out of range does nothing; otherwise only that item's rectangle is
    // redrawn.
    if (view.model() == nullptr || row < 0 || row >= view.model()->rowCount()) return;
    view.viewport()->update(view.visualRect(view.model()->index(row, 0)));
}

}  // namespace velmar
