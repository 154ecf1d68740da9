#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "editing/DragDrop.h"

class QTimer;
class QWidget;

namespace velmar {

class TListView;
class WindowContext;

// Drag and drop in the two views: slots reordered inside a set list, slots copied or moved
// into another set list after being held over the set list view, set lists reordered; the drop
// line, the auto-scroll of both views and the three drag timers. The decisions are the core's
// (DragDrop); this class carries them out on the views.
//
// While a button is held, Qt sends every pointer event to the view it was pressed in; a
// captured view gets them as its own, without capture they go to the view under the pointer,
// as the window system would send them. Events of a drag never reach the views themselves,
// so a drag does not select ranges.
class DragAndDrop : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> pickMode;     // pick mode takes the slot view's presses
        std::function<int()> columnCount;   // the slot view's columns now
        std::function<EditState&()> state;  // what a dropped slot copy changes
    };

    // `form` is the main window: a modal window blocking it ends any drag.
    DragAndDrop(WindowContext& window, QWidget& form, Hooks hooks);

    [[nodiscard]] DragDrop& Drag() { return drag_; }
    [[nodiscard]] QTimer* TimerScrollSlot() const { return timerScrollSlot_; }
    [[nodiscard]] QTimer* TimerScrollList() const { return timerScrollList_; }
    [[nodiscard]] QTimer* TimerDropSlotAtList() const { return timerDropSlotAtList_; }

    // The drag part of a press, run after the navigation part; pos is in the view's client
    // coordinates, screenPos on the screen.
    void SlotMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void SlotMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void SlotMouseUp(QPoint pos, QPoint screenPos);
    void ListMouseDown(Qt::MouseButton button);
    void ListMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void ListMouseUp(QPoint screenPos);
    void ScrollSlotTick();
    void ScrollListTick();
    void DropSlotAtListTick();
    // The focus left a view or the program was deactivated: any drag ends without a drop.
    void Deactivate();
    // Ends a drag without a drop: another document was loaded or a modal box opened.
    void Cancel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Capture { None, SlotView, ListView };

    void DropSlot(SlotRelease release);
    void DropList();
    // The view that receives a pointer event at `screenPos`: the captured one, or else the
    // one under the pointer (nullptr for none).
    [[nodiscard]] TListView* Receiver(QPoint screenPos);
    [[nodiscard]] bool Dragging() const;
    bool PointerEvent(QEvent* event);
    // Sets DropMarkDrawn when a paint covers the drop target while it shows its line.
    void NotePaint(TListView* view, QEvent* event);
    // Items of a view without a drag lose their marks.
    void FinishDragRoles();

    WindowContext& window_;
    QWidget& form_;
    Hooks hooks_;
    DragDrop drag_;
    Capture capture_ = Capture::None;
    // The press in the client coordinates of the view it happened in.
    QPoint pressPos_;
    QPoint pressScreenPos_;
    QWidget* pressedViewport_ = nullptr;
    // The pointer at the last mouse event of either view, on the screen.
    QPoint lastScreenPos_;
    // Items carry drag roles (source highlight, drop line) that must go when the drag ends.
    bool slotRolesSet_ = false;
    bool listRolesSet_ = false;
    bool forwarding_ = false;
    QTimer* timerDropSlotAtList_ = nullptr;
    QTimer* timerScrollSlot_ = nullptr;
    QTimer* timerScrollList_ = nullptr;
};

}  // namespace velmar
