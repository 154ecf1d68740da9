/*
 * Builds a small colour picker window with sixteen label fields in a 4 x 4 grid, one per entry of
 * kSlotColors, each showing the colour's name in white on that colour. A click on a field goes
 * through the field's `clicked` callback to Panel03Click, which emits ColorChosen with the field's
 * tag. The keyboard's current field is marked through the dynamic property "current", which the
 * style sheet draws as a white border. Every show places the window below the anchor button, so
 * SetAnchor must be called before the first show; without an anchor the window stays where it is.
 */
#include "mainwindow/FormColor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <functional>

#include "document/Document.h"

namespace velmar {

// One colour field: the colour's name in white on the colour.
class TColorField : public QLabel {
  public:
    // The tag is the field's index into kSlotColors and is handed back unchanged on a click.
    TColorField(int tag, QWidget* parent) : QLabel(parent), tag_(tag) {}
    [[nodiscard]] int Tag() const { return tag_; }
    // An empty callback makes a click do nothing.
    std::function<void(int)> clicked;

  protected:
    // The field counts as clicked only when the left button is released inside it, so a press
    // dragged off the field is dropped.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            clicked)
            clicked(tag_);
    }

  private:
    int tag_;
};

TFormColor::TFormColor(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("FormColor"));
    setWindowTitle(QStringLiteral("Click on Color"));
    setFixedSize(kClientWidth, kClientHeight);
    // The main window keeps the focus while the picker is open: its selection can still change.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    for (int tag = 0; tag < 16; ++tag) {
        auto* field = new TColorField(tag, this);
        field->setObjectName(QStringLiteral("Panel%1").arg(tag + 1, 2, 10, QLatin1Char('0')));
        // Fields sit on a 100 x 40 pitch from (4, 4) with 95 x 37 size, leaving gaps that show the
        // black background; tag 6 is column 2, row 1, giving (204, 44).
        field->setGeometry(4 + 100 * (tag % 4), 4 + 40 * (tag / 4), kFieldWidth, kFieldHeight);
        field->setAlignment(Qt::AlignCenter);
        const QColor color = QColor::fromRgb(kSlotColors[static_cast<std::size_t>(tag)].rgb);
        field->setText(QString::fromLatin1(kSlotColors[static_cast<std::size_t>(tag)].name));
        // The normal border uses the field's own colour, so the white border of the current field
        // changes only the colour and never the text's position.
        field->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: white; font-family: Verdana; "
                           "font-weight: bold; font-size: 11px; border: 2px solid %1; }"
                           "QLabel[current=\"true\"] { border: 2px solid white; }")
                .arg(color.name()));
        field->setAccessibleName(
            QString::fromLatin1(kSlotColors[static_cast<std::size_t>(tag)].name));
        field->setCursor(Qt::PointingHandCursor);
        field->clicked = [this](int t) { Panel03Click(t); };
        fields_[static_cast<std::size_t>(tag)] = field;
    }
    color1_ = new QLabel(this);
    color1_->setObjectName(QStringLiteral("Color1"));
    color2_ = new QLabel(this);
    color2_->setObjectName(QStringLiteral("Color2"));
    for (QLabel* picture : {color1_, color2_}) picture->setGeometry(-20, -20, 12, 12);
}

QWidget* TFormColor::Field(int tag) const {
    // A tag outside 0..15 gives nullptr.
    return tag >= 0 && tag < 16 ? fields_[static_cast<std::size_t>(tag)] : nullptr;
}

QPoint TFormColor::Placement(QPoint windowOrigin, QPoint buttonTopLeft, int buttonHeight,
                             QSize windowSize, QRect screen) {
    // Example: window corner (100, 50), button at (10, 300), height 25 gives top 50 + 300 + 25 +
    // 22 = 397 and left 110; a 200-high window on a screen ending at 500 is pulled up to top 300.
    int top = windowOrigin.y() + buttonTopLeft.y() + buttonHeight + 22;
    int left = windowOrigin.x() + buttonTopLeft.x();
    const int bottomEdge = screen.y() + screen.height();
    const int rightEdge = screen.x() + screen.width();
    if (top + windowSize.height() > bottomEdge) top = bottomEdge - windowSize.height();
    if (left + windowSize.width() > rightEdge) left = rightEdge - windowSize.width();
    return {left, top};
}

void TFormColor::FormShow() {
    if (anchor_ == nullptr) return;
    QWidget* owner = anchor_->window();
    // A main window not yet on a screen uses the primary screen; with no screen at all the picker
    // is not moved.
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // The frame size is used so the title bar also stays on the screen.
    move(Placement(owner->frameGeometry().topLeft(), anchor_->pos(), anchor_->height(),
                   frameGeometry().size(), screen->geometry()));
}

void TFormColor::SetCurrent(int tag) {
    // An out-of-range tag leaves the current field as it was.
    if (tag < 0 || tag >= 16) return;
    current_ = tag;
    for (TColorField* field : fields_) {
        field->setProperty("current", field->Tag() == tag);
        // Style sheets do not re-check property selectors on their own, so each field is
        // re-polished to redraw its border.
        field->style()->unpolish(field);
        field->style()->polish(field);
    }
}

bool TFormColor::MoveCurrent(int key) {
    const int row = current_ / 4;
    const int column = current_ % 4;
    // Moves wrap around the grid: (column + 3) % 4 is one column left, so Left on field 4 gives 7,
    // and Up on field 2 gives row 3, field 14.
    switch (key) {
        case Qt::Key_Left:
            SetCurrent(row * 4 + (column + 3) % 4);
            return true;
        case Qt::Key_Right:
            SetCurrent(row * 4 + (column + 1) % 4);
            return true;
        case Qt::Key_Up:
            SetCurrent(((row + 3) % 4) * 4 + column);
            return true;
        case Qt::Key_Down:
            SetCurrent(((row + 1) % 4) * 4 + column);
            return true;
        default:
            return false;
    }
}

void TFormColor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Placement runs on every show, since the main window may have moved while the picker was
    // hidden.
    FormShow();
}

void TFormColor::Panel03Click(int tag) {
    emit ColorChosen(tag);
}

}  // namespace velmar
