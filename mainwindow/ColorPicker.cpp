#include "mainwindow/ColorPicker.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QPushButton>

#include "document/Document.h"
#include "editing/window/EditingViews.h"
#include "mainwindow/FormColor.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"

namespace velmar {

void SetColorButton(QPushButton& button, const QColor& color) {
    button.setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }"
                                        "QPushButton:disabled { color: #a0a0a0; }")
                             .arg(color.name()));
}

ColorPicker::ColorPicker(WindowContext& window, QWidget& form, QPushButton& button)
    : QObject(&form), window_(window), form_(form), button_(button) {
    picker_ = new TFormColor(&form);
    picker_->SetAnchor(&button);
    connect(picker_, &TFormColor::ColorChosen, this, [this](int tag) {
        if (tag < 0 || tag >= static_cast<int>(kSlotColors.size())) return;
        window_.RunCommand(QStringLiteral("Color"), [this, tag] { Choose(tag); });
    });
    qApp->installEventFilter(this);
}

void ColorPicker::Toggle() {
    if (picker_->isVisible()) {
        picker_->hide();
        return;
    }
    // The keyboard starts on the shown slot's colour.
    if (window_.HasDocument())
        picker_->SetCurrent(
            window_.Doc().GetSlotColorIndex(window_.CurrentSetList(), window_.CurrentSlot()));
    picker_->show();
}

void ColorPicker::Hide() {
    if (picker_) picker_->hide();
}

void ColorPicker::Choose(int tag) {
    if (window_.HasDocument()) {
        const SlotSelection selected = SelectedSlots(window_.SlotView());
        // Each write notifies the window, which repaints that slot's marker at once.
        for (int s = 0; s < kSlotCount; ++s)
            if (selected.test(static_cast<std::size_t>(s)))
                window_.Doc().SetSlotColor(window_.CurrentSetList(), s, tag);
    }
    SetColorButton(button_, QColor::fromRgb(kSlotColors[static_cast<std::size_t>(tag)].rgb));
    picker_->hide();
}

bool ColorPicker::eventFilter(QObject* watched, QEvent* event) {
    // The picker never takes the focus, so its keys arrive at the main window: the arrows move
    // between the colours, Enter chooses, Esc closes the picker (and does not exit).
    if (event->type() == QEvent::KeyPress && picker_ && picker_->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (picker_->MoveCurrent(key->key())) return true;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                const int tag = picker_->Current();
                window_.RunCommand(QStringLiteral("Color"), [this, tag] { Choose(tag); });
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                picker_->hide();
                return true;
            }
        }
    }
    // The picker does not take the focus from the main window, so a click into the main window
    // (other than on "Color", which toggles it) closes it as activating the window would.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && picker_ &&
        picker_->isVisible()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == &form_ && widget != &button_) picker_->hide();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velmar
