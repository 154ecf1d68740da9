#pragma once

// Shared by the drag tests: one drag as the window system delivers it.

#include <QApplication>
#include <QMouseEvent>
#include <cstdint>

#include "mainwindow/MainControls.h"
#include "test_mainwindow_fixture.h"

namespace velmar::testing {

// One drag as the window system delivers it: every event after the press goes to the view
// that was pressed, with the pointer's screen position.
class Mouse {
  public:
    explicit Mouse(TestFormMain& form, std::int64_t& clock) : form_(form), clock_(clock) {}

    void Press(TListView* view, QPoint local, Qt::KeyboardModifiers modifiers = {}) {
        port_ = view->viewport();
        Send(QEvent::MouseButtonPress, port_->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
             modifiers);
    }
    void PressItem(TListView* view, int row) { Press(view, Center(view, row)); }
    // Moves with the left button held; `ms` pass first.
    void MoveTo(QPoint screen, int ms = 50) {
        clock_ += ms;
        Send(QEvent::MouseMove, screen, Qt::NoButton, Qt::LeftButton);
    }
    void MoveToItem(TListView* view, int row, int ms = 50) {
        MoveTo(view->viewport()->mapToGlobal(Center(view, row)), ms);
    }
    void Release(QPoint screen, int ms = 50) {
        clock_ += ms;
        Send(QEvent::MouseButtonRelease, screen, Qt::LeftButton, Qt::NoButton);
    }
    void ReleaseOnItem(TListView* view, int row, int ms = 50) {
        Release(view->viewport()->mapToGlobal(Center(view, row)), ms);
    }

    static QPoint Center(TListView* view, int row) {
        return view->visualItemRect(view->item(row)).center();
    }

  private:
    void Send(QEvent::Type type, QPoint screen, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = {}) {
        QMouseEvent event(type, QPointF(port_->mapFromGlobal(screen)), QPointF(screen), button,
                          buttons, modifiers);
        QApplication::sendEvent(port_, &event);
        QApplication::processEvents();  // the repaints that draw the drop line
    }

    TestFormMain& form_;
    std::int64_t& clock_;
    QWidget* port_ = nullptr;
};

}  // namespace velmar::testing
