#pragma once

#include <QObject>
#include <QPointer>

#include "mainwindow/FormColor.h"

class QColor;
class QEvent;
class QPushButton;

namespace velmar {

class WindowContext;

// The "Color" button and its picker window: the button opens and closes the picker, a choice
// colours every selected slot (one command) and the button, and the picker closes when the
// user clicks anywhere else in the main window or the window becomes active again.
class ColorPicker : public QObject {
    Q_OBJECT
  public:
    ColorPicker(WindowContext& window, QWidget& form, QPushButton& button);

    [[nodiscard]] TFormColor* Picker() const { return picker_.data(); }
    void Toggle();  // the "Color" button
    void Hide();
    // Colours the selected slots of the shown set list with colour index `tag`.
    void Choose(int tag);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WindowContext& window_;
    QWidget& form_;
    QPushButton& button_;
    // A child window of the main window, so it lives exactly as long as the window.
    QPointer<TFormColor> picker_;
};

// The colour the "Color" button shows: the shown slot's or the last chosen.
void SetColorButton(QPushButton& button, const QColor& color);

}  // namespace velmar
