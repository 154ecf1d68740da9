/*
 * Runs slot and set-list drag and drop in the two list views, as an event filter on both viewports
 * and on the form. A press first stores its positions here; the views' MouseDown signals then feed
 * them to the DragDrop state in drag_. Moves and releases go to the view that holds the capture,
 * and the steps DragDrop returns start or stop three timers and set drop-mark roles that the item
 * painter draws. A drop runs as a named command through the window. Cancel resets capture, timers
 * and roles, while Deactivate only ends the drags.
 */
#include "mainwindow/DragAndDrop.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimer>

#include "document/Document.h"
#include "editing/window/EditingViews.h"
#include "mainwindow/ItemPainter.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/ListItemDelegate.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"
#include "platform/Messages.h"
#include "settings/IniStore.h"

namespace velmar {

namespace {

// True if Shift, Ctrl or both are held.
bool ShiftOrCtrl(Qt::KeyboardModifiers modifiers) {
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

// The first item in the view's client area.
int TopIndex(const QListView& view) {
    // The probe point (1,1) lies just inside the top-left corner; an empty area there counts as
    // row 0.
    const QModelIndex index = view.indexAt(QPoint(1, 1));
    return index.isValid() ? index.row() : 0;
}

// -1 when no item lies under pos.
int RowAt(const QListView& view, QPoint pos) {
    const QModelIndex index = view.indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

// Scrolls so that `row` is the first item; a row outside the items leaves the view as it is.
void SetTopIndex(QListView& view, int row) {
    if (view.model() == nullptr || row < 0 || row >= view.model()->rowCount()) return;
    const QModelIndex target = view.model()->index(row, 0);
    if (!view.isWrapping()) {
        view.scrollTo(target, QAbstractItemView::PositionAtTop);
        return;
    }
    // The slot view wraps its items into columns and scrolls sideways.
    QScrollBar* bar = view.horizontalScrollBar();
    // delta is the distance in pixels between the target's left edge and the current first item's.
    // Per-pixel mode adds it as it stands; otherwise it is divided by the column pitch. For
    // example, items at x 0 and x 600 with a pitch of 200 move the bar by 3.
    const QRect top = view.visualRect(view.model()->index(TopIndex(view), 0));
    const int delta = view.visualRect(target).left() - top.left();
    if (view.horizontalScrollMode() == QAbstractItemView::ScrollPerPixel) {
        bar->setValue(bar->value() + delta);
    } else {
        // The grid width is used when it is set; otherwise the first item's width. A pitch of 0
        // leaves the bar where it is.
        const int pitch = view.gridSize().width() > 0 ? view.gridSize().width() : top.width();
        if (pitch > 0) bar->setValue(bar->value() + delta / pitch);
    }
}

void StartTimer(QTimer* timer) {
    if (!timer->isActive()) timer->start();  // a running timer keeps counting
}

void StopScrollTimer(QTimer* timer) {
    timer->stop();
    // Each new start waits kScrollFirstInterval again, since the tick handlers switch to their
    // shorter interval only after the first tick.
    timer->setInterval(kScrollFirstInterval);
}

void SetRole(QListWidgetItem* item, int role, const QVariant& value) {
    // A null item is ignored, and a value equal to the stored one is not written again.
    if (item != nullptr && item->data(role) != value) item->setData(role, value);
}

// --- Drag roles of the items: what the painter shows for the drag ---

void PaintSlotDragItem(TListView& view, const DragDrop& drag, int currentSetList, int row) {
    // A row outside the items, such as -1, yields no item and nothing is painted.
    QListWidgetItem* item = view.item(row);
    if (item == nullptr) return;
    const DragState& st = drag.state;
    DropMark mark =
        ItemPainter::SlotDropMark(st.SlotDragActive, row, st.DragSourceSlot, st.DropTargetSlot);
    // In another set list the source's row number is a drop position like any other: the
    // dragged slot is inserted above the slot there.
    if (mark == DropMark::BlackTopAndBottom && !drag.SourceListShown(currentSetList))
        mark = DropMark::AmberTop;
    SetRole(item, roles::kDropMark, static_cast<int>(mark));
    // Only the source row of an active slot drag is marked as the drag source.
    SetRole(item, roles::kDragSource, st.SlotDragActive && row == st.DragSourceSlot);
    RepaintItem(view, row);
}

// List rows carry only a drop mark; unlike slots, they have no source role.
void PaintListDragItem(TListView& view, const DragDrop& drag, int row) {
    QListWidgetItem* item = view.item(row);
    if (item == nullptr) return;
    const DragState& st = drag.state;
    const DropMark mark = ItemPainter::ListDropMark(st.ListDragActive, row, st.DragSourceListRow,
                                                    st.DropTargetListRow);
    SetRole(item, roles::kDropMark, static_cast<int>(mark));
    RepaintItem(view, row);
}

// After a drag: no item keeps a source highlight or a drop line.
void ClearDragRoles(TListView& view) {
    for (int row = 0; row < view.count(); ++row) {
        QListWidgetItem* item = view.item(row);
        SetRole(item, roles::kDropMark, static_cast<int>(DropMark::None));
        SetRole(item, roles::kDragSource, false);
    }
}

}  // namespace

// All three timers are children of this object; the slot and list scroll timers start with
// intervals of their own here, which StopScrollTimer later replaces.
DragAndDrop::DragAndDrop(WindowContext& window, QWidget& form, Hooks hooks)
    : QObject(&form), window_(window), form_(form), hooks_(std::move(hooks)) {
    auto makeTimer = [this](const char* name, int interval) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(interval);
        return timer;
    };
    timerDropSlotAtList_ = makeTimer("TimerDropSlotAtList", kDropSlotAtListInterval);
    timerScrollSlot_ = makeTimer("TimerScrollSlot", 3000);
    timerScrollList_ = makeTimer("TimerScrollList", 400);
    connect(timerScrollSlot_, &QTimer::timeout, this, &DragAndDrop::ScrollSlotTick);
    connect(timerScrollList_, &QTimer::timeout, this, &DragAndDrop::ScrollListTick);
    connect(timerDropSlotAtList_, &QTimer::timeout, this, &DragAndDrop::DropSlotAtListTick);

    TListView& slotView = window_.SlotView();
    TListView& listView = window_.ListView();
    // Moves and releases over either viewport pass through eventFilter before the view sees them.
    slotView.viewport()->installEventFilter(this);
    listView.viewport()->installEventFilter(this);
    form_.installEventFilter(this);  // a modal window blocking the main window
    // The window connects these after the navigation part of the press, so they run after it.
    connect(&slotView, &TListView::MouseDown, this, &DragAndDrop::SlotMouseDown);
    connect(&listView, &TListView::MouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers) { ListMouseDown(b); });
    // Losing the focus in either view ends any drag (timers and capture stay as they are).
    auto focusLeft = [this] {
        // Without a loaded document there is no drag to end.
        if (window_.HasDocument()) Deactivate();
    };
    connect(&slotView, &TListView::FocusLeft, this, focusLeft);
    connect(&listView, &TListView::FocusLeft, this, focusLeft);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        // Switching to another application ends any drag, the same as losing the focus.
        if (s != Qt::ApplicationActive) Deactivate();
    });
    // The set list view is refilled only when another document has been loaded.
    connect(listView.model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { Cancel(); });
}

// A view's items are walked only once its drag has ended and roles were set for it, so no full
// walk happens on every move.
void DragAndDrop::FinishDragRoles() {
    if (!drag_.state.SlotDragActive && slotRolesSet_) {
        ClearDragRoles(window_.SlotView());
        slotRolesSet_ = false;
    }
    if (!drag_.state.ListDragActive && listRolesSet_) {
        ClearDragRoles(window_.ListView());
        listRolesSet_ = false;
    }
}

// --- Pointer events of the two views while a drag or capture is on ---

bool DragAndDrop::Dragging() const {
    return drag_.state.SlotDragActive || drag_.state.ListDragActive;
}

// A capture always wins; without one, the view whose visible viewport contains the point is
// chosen, the slot view first. Outside both views the result is nullptr.
TListView* DragAndDrop::Receiver(QPoint screenPos) {
    if (capture_ == Capture::SlotView) return &window_.SlotView();
    if (capture_ == Capture::ListView) return &window_.ListView();
    for (TListView* view : {&window_.SlotView(), &window_.ListView()}) {
        QWidget* port = view->viewport();
        if (port->isVisible() && port->rect().contains(port->mapFromGlobal(screenPos))) return view;
    }
    return nullptr;
}

bool DragAndDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_) {
        // A modal window blocking the form cancels the whole drag; the event itself is never
        // consumed.
        if (event->type() == QEvent::WindowBlocked) Cancel();
        return false;
    }
    TListView& slotView = window_.SlotView();
    TListView& listView = window_.ListView();
    QWidget* port = qobject_cast<QWidget*>(watched);
    // forwarding_ lets the release that PointerEvent sends through to the view unfiltered.
    if (forwarding_ || port == nullptr ||
        (port != slotView.viewport() && port != listView.viewport()))
        return false;
    switch (event->type()) {
        case QEvent::Paint:
            // Paint events are only observed and never consumed.
            NotePaint(port == slotView.viewport() ? &slotView : &listView, event);
            return false;
        case QEvent::MouseButtonPress: {
            // Kept for the drag part of the press, which runs after the view has moved its
            // item index.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressPos_ = mouse->position().toPoint();
            pressScreenPos_ = mouse->globalPosition().toPoint();
            lastScreenPos_ = pressScreenPos_;
            pressedViewport_ = port;
            return false;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return PointerEvent(event);
        default:
            return false;
    }
}

// Returns whether the event is swallowed. lastScreenPos_ is updated on every move or release,
// because ScrollListTick has no event of its own to read the pointer from.
bool DragAndDrop::PointerEvent(QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint screen = mouse->globalPosition().toPoint();
    lastScreenPos_ = screen;
    if (!Dragging() && capture_ == Capture::None) return false;  // the view's own business
    const bool dragging = Dragging();
    TListView& slotView = window_.SlotView();
    TListView& listView = window_.ListView();
    TListView* receiver = Receiver(screen);

    if (event->type() == QEvent::MouseMove) {
        if (receiver == &slotView)
            SlotMouseMove(mouse->buttons(), slotView.viewport()->mapFromGlobal(screen));
        else if (receiver == &listView)
            ListMouseMove(mouse->buttons(), listView.viewport()->mapFromGlobal(screen));
        // During a capture without a drag, the view still gets its moves.
        return dragging;
    }

    // A release of another button is swallowed only while dragging.
    if (mouse->button() != Qt::LeftButton) return dragging;
    // The pressed view ends its press as a click where it was pressed (the selection the press
    // made stays); the drop then sets what it needs. After a set list switch the pressed slot
    // item is gone, so there is nothing to end.
    const bool pressedItemShown =
        pressedViewport_ != slotView.viewport() || drag_.SourceListShown(window_.CurrentSetList());
    if (pressedViewport_ != nullptr && pressedItemShown) {
        // The release is rebuilt at the press position, so the view ends the press as a click on
        // the item it was pressed on.
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(pressPos_),
                          QPointF(pressedViewport_->mapToGlobal(pressPos_)), Qt::LeftButton,
                          mouse->buttons(), mouse->modifiers());
        forwarding_ = true;
        QCoreApplication::sendEvent(pressedViewport_, &click);
        forwarding_ = false;
    }
    pressedViewport_ = nullptr;
    if (receiver == &slotView)
        SlotMouseUp(slotView.viewport()->mapFromGlobal(screen), screen);
    else if (receiver == &listView)
        ListMouseUp(screen);
    else
        Cancel();  // released outside both views: no drop
    // A left release with a drag or capture never reaches the view itself.
    return true;
}

// DropMarkDrawn is set once a paint covers the drop target's item while that item carries a
// nonzero drop mark. A target of -1 has no item and is skipped.
void DragAndDrop::NotePaint(TListView* view, QEvent* event) {
    const DragState& st = drag_.state;
    int row = -1;
    if (view == &window_.SlotView()) {
        if (!st.SlotDragActive) return;
        row = st.DropTargetSlot;
    } else {
        if (!st.ListDragActive) return;
        row = st.DropTargetListRow;
    }
    const QListWidgetItem* item = view->item(row);
    if (item == nullptr || item->data(roles::kDropMark).toInt() == 0) return;
    const auto* paint = static_cast<QPaintEvent*>(event);
    if (paint->region().intersects(view->visualItemRect(item))) drag_.state.DropMarkDrawn = true;
}

// --- Slot view ---

void DragAndDrop::SlotMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (!window_.HasDocument()) return;
    DragDrop& drag = drag_;
    // SlotPressed runs for any mouse button, before the left-button test.
    drag.SlotPressed(window_.CurrentSetList());
    if (button != Qt::LeftButton) return;
    const QPoint screen = pressScreenPos_;
    // The view has already moved its item index for this press, which is why the press position
    // comes from eventFilter rather than from the signal.
    if (!drag.SlotLeftPressed(window_.SlotView().ItemIndex(), screen.x(), screen.y(),
                              ShiftOrCtrl(modifiers), hooks_.pickMode()))
        return;
    capture_ = Capture::SlotView;
    StopScrollTimer(timerScrollSlot_);
    slotRolesSet_ = true;
    PaintSlotDragItem(window_.SlotView(), drag, window_.CurrentSetList(),
                      drag.state.DragSourceSlot);
}

void DragAndDrop::SlotMouseMove(Qt::MouseButtons buttons, QPoint pos) {
    DragDrop& drag = drag_;
    SlotViewMetrics view;
    view.width = window_.SlotView().viewport()->width();
    view.height = window_.SlotView().viewport()->height();
    view.topIndex = TopIndex(window_.SlotView());
    view.itemCount = window_.SlotView().count();
    view.columnCount = hooks_.columnCount();
    view.itemHeight = ItemHeightOf(window_.SlotView());
    // The client height already leaves out the horizontal scroll bar.
    view.scrollBarSize = 0;
    // The steps are carried out in a fixed order: release the capture, stop and start the scroll
    // timer, repaint the old and new drop rows, then clear the roles if the drag has ended.
    const SlotMoveSteps steps =
        drag.SlotMoved(pos.x(), RowAt(window_.SlotView(), pos), (buttons & Qt::LeftButton) != 0,
                       timerScrollSlot_->isActive(), view);
    if (steps.releaseCapture) capture_ = Capture::None;
    if (steps.stopScrollTimer) StopScrollTimer(timerScrollSlot_);
    if (steps.startScrollTimer) StartTimer(timerScrollSlot_);
    if (steps.repaintDropLine) {
        const DropLineRepaint repaint = drag.SlotDropLine(window_.CurrentSetList());
        PaintSlotDragItem(window_.SlotView(), drag, window_.CurrentSetList(), repaint.previous);
        PaintSlotDragItem(window_.SlotView(), drag, window_.CurrentSetList(), repaint.target);
    }
    FinishDragRoles();
}

void DragAndDrop::ScrollSlotTick() {
    // From the second tick on, the slot view scrolls at kSlotScrollInterval until StopScrollTimer
    // sets the first interval again.
    timerScrollSlot_->setInterval(kSlotScrollInterval);
    SlotViewMetrics view;
    view.height = window_.SlotView().viewport()->height();
    view.topIndex = TopIndex(window_.SlotView());
    view.columnCount = hooks_.columnCount();
    view.itemHeight = ItemHeightOf(window_.SlotView());
    SetTopIndex(window_.SlotView(), drag_.SlotScrollTop(view));
}

void DragAndDrop::SlotMouseUp(QPoint pos, QPoint screenPos) {
    DragDrop& drag = drag_;
    const SlotRelease release =
        drag.SlotReleased(pos.x(), pos.y(), window_.SlotView().viewport()->width(),
                          window_.SlotView().viewport()->height(), screenPos.x(), screenPos.y(),
                          window_.CurrentSetList());
    // NotDragging leaves the scroll timer and the capture as they are.
    if (release != SlotRelease::NotDragging) StopScrollTimer(timerScrollSlot_);
    if (release == SlotRelease::NoDrop) capture_ = Capture::None;
    FinishDragRoles();
    if (release == SlotRelease::NotDragging || release == SlotRelease::NoDrop) return;
    capture_ = Capture::None;
    // The drop body runs inside a named command, so a move or a drop is a single edit step.
    window_.RunCommand(release == SlotRelease::MoveWithinList ? QStringLiteral("Move Slot")
                                                              : QStringLiteral("Drop Slot"),
                       [&] { DropSlot(release); });
}

// ShowItem only shows the slot at the view's index, leaving the document unchanged.
void DragAndDrop::DropSlot(SlotRelease release) {
    const DragState& st = drag_.state;
    const int s = st.DragSourceSlot;
    const int t = st.DropTargetSlot;
    TListView& view = window_.SlotView();
    if (release == SlotRelease::ShowItem) {
        window_.ShowSlot(view.ItemIndex(), true);
        return;
    }
    Document& doc = window_.Doc();
    const int list = window_.CurrentSetList();
    int first = std::min(s, t);
    if (release == SlotRelease::MoveWithinList) {
        // The source row is deselected before its slot changes place.
        view.SetSelected(s, false);
        MoveSlotInList(doc, list, s, t);
    } else {
        // Declining the overwrite question leaves the document and the views unchanged.
        if (!Confirm(DropOverwriteQuestion(doc, list, t))) return;
        const bool clearSource = Ini().IniGetBool(QStringLiteral("DeleteDragSource"), false);
        const std::string error =
            InsertDraggedSlot(doc, hooks_.state(), st.DragFromList, s, list, t, clearSource);
        if (!error.empty()) {
            ShowError(QString::fromLatin1(error.c_str()));
            return;
        }
        first = t;
    }
    // A move rewrites the rows between s and t, so s=3 and t=7 gives rows 3 to 7. A drop rewrites
    // from t down to the last slot.
    const int last = release == SlotRelease::MoveWithinList ? std::max(s, t) : kSlotCount - 1;
    SlotSelection moved;
    for (int row = first; row <= last; ++row) moved.set(static_cast<std::size_t>(row));
    RewriteSlotItems(window_, moved);
    window_.ShowSlot(t, true);
    // Afterwards only the target row remains selected.
    view.clearSelection();
    view.SetSelected(t, true);
}

// --- Set list view ---

void DragAndDrop::ListMouseDown(Qt::MouseButton button) {
    if (button != Qt::LeftButton || !window_.HasDocument()) return;
    DragDrop& drag = drag_;
    const QPoint screen = pressScreenPos_;
    // Every left press here takes the capture, without the test that SlotLeftPressed makes for
    // slots.
    drag.ListLeftPressed(window_.ListView().ItemIndex(), screen.x(), screen.y());
    capture_ = Capture::ListView;
    StopScrollTimer(timerScrollList_);
    listRolesSet_ = true;
}

void DragAndDrop::ListMouseMove(Qt::MouseButtons buttons, QPoint pos) {
    DragDrop& drag = drag_;
    const int height = window_.ListView().viewport()->height();
    // The row is looked up at x 0, so only the pointer's height picks the row.
    const ListMoveSteps steps =
        drag.ListMoved(pos.y(), RowAt(window_.ListView(), QPoint(0, pos.y())),
                       (buttons & Qt::LeftButton) != 0, timerScrollList_->isActive(), height,
                       TopIndex(window_.ListView()), window_.ListView().count());
    if (steps.releaseCapture) capture_ = Capture::None;
    if (steps.startDropSlotAtListTimer) StartTimer(timerDropSlotAtList_);
    if (steps.stopScrollTimer) StopScrollTimer(timerScrollList_);
    if (steps.repaintDropLine) {
        const DropLineRepaint repaint = drag.ListDropLine();
        PaintListDragItem(window_.ListView(), drag, repaint.previous);
        PaintListDragItem(window_.ListView(), drag, repaint.target);
    }
    // Unlike the slot view, the scroll timer starts only after the drop line has been repainted.
    if (steps.startScrollTimer) StartTimer(timerScrollList_);
    FinishDragRoles();
}

void DragAndDrop::ScrollListTick() {
    DragDrop& drag = drag_;
    timerScrollList_->setInterval(kListScrollInterval);
    QWidget* port = window_.ListView().viewport();
    const QPoint pointer = port->mapFromGlobal(lastScreenPos_);
    // The pointer is read from lastScreenPos_; it counts as over an item only inside the viewport
    // and on a row.
    const bool overItem = port->rect().contains(pointer) && RowAt(window_.ListView(), pointer) >= 0;
    const ListScrollStep step =
        drag.ListScroll(TopIndex(window_.ListView()), window_.ListView().count(), overItem);
    if (step.stopTimer) StopScrollTimer(timerScrollList_);
    if (!step.scroll) return;
    SetTopIndex(window_.ListView(), step.newTop);
    const DropLineRepaint repaint = drag.ListDropLine();
    PaintListDragItem(window_.ListView(), drag, repaint.previous);
    PaintListDragItem(window_.ListView(), drag, repaint.target);
}

void DragAndDrop::ListMouseUp(QPoint screenPos) {
    DragDrop& drag = drag_;
    // The flag is read before ListReleased, which can end the drag.
    const bool listDrag = drag.state.ListDragActive;
    const bool drop = drag.ListReleased(screenPos.x(), screenPos.y());
    if (listDrag) {
        StopScrollTimer(timerScrollList_);
        capture_ = Capture::None;
    }
    FinishDragRoles();
    if (!drop) return;
    window_.RunCommand(QStringLiteral("Move Set List"), [this] { DropList(); });
}

void DragAndDrop::DropList() {
    const int s = drag_.state.DragSourceListRow;
    const int t = drag_.state.DropTargetListRow;
    Document& doc = window_.Doc();
    MoveSetList(doc, s, t);
    // Moving a set list shifts the names between s and t, so those rows get new texts; s=5 and t=2
    // gives rows 2 to 5.
    for (int row = std::min(s, t); row <= std::max(s, t); ++row)
        if (QListWidgetItem* item = window_.ListView().item(row))
            item->setText(FromFileText(ItemText(row, doc.GetListName(row))));
    window_.ShowSetList(t, true, true);
}

// The slot has been held over the set list view long enough: show the set list under it, so
// that the slot can be dropped there.
void DragAndDrop::DropSlotAtListTick() {
    // MemoCommentExit runs before the shown set list changes.
    window_.MemoCommentExit();
    DragDrop& drag = drag_;
    const int list = drag.ListToShow();
    if (list >= 0 && window_.HasDocument()) {
        window_.ShowSetList(list, true, true);
        // The new items: the source's row number is highlighted in whatever set list is shown.
        PaintSlotDragItem(window_.SlotView(), drag, window_.CurrentSetList(),
                          drag.state.DragSourceSlot);
        // The next drop-line repaint then treats the source row as the previous target.
        drag.state.PrevDropTargetSlot = drag.state.DragSourceSlot;
    }
    // Each tick stops the timer, so it fires once per StartTimer.
    timerDropSlotAtList_->stop();
}

// --- Ending a drag from outside ---

// Also the drag part of losing the focus in either view.
void DragAndDrop::Deactivate() {
    // Capture, timers and DropListIndex stay as they are; only Cancel resets them.
    drag_.EndDrags();
    FinishDragRoles();
}

void DragAndDrop::Cancel() {
    drag_.EndDrags();
    // Cancel also clears the set list chosen for a slot drop, which Deactivate keeps.
    drag_.state.DropListIndex = kNoDropList;
    capture_ = Capture::None;
    StopScrollTimer(timerScrollSlot_);
    StopScrollTimer(timerScrollList_);
    timerDropSlotAtList_->stop();
    FinishDragRoles();
}

}  // namespace velmar
