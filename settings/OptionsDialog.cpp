/*
 * Shows the options dialog, where three check boxes and the similar-comment threshold slider edit
 * settings kept in the IniStore. The check boxes reach the store only through their object names,
 * which match the control names registered for the window "FormOptions": IniShowForm fills them
 * each time the dialog is shown, and IniStoreForm reads them back on OK. The threshold setting is
 * registered without a control, so the constructor reads it into the slider and OK stores it by
 * value name. OK then emits the stored threshold and closes; any other way out stores nothing.
 */
#include "settings/OptionsDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include "platform/DialogStyle.h"
#include "settings/CentreOnScreen.h"
#include "settings/IniStore.h"
#include "settings/SettingsTable.h"

namespace velmar {

namespace {

// The slider's ends come from the setting's range, so the slider cannot produce a value that the
// next load would refuse.
constexpr int kMinPercent = kSimilarPercentageRange.min;
constexpr int kMaxPercent = kSimilarPercentageRange.max;
const QColor kAmber(0xFD, 0xBE, 0x02);

// Buttons in Arial on amber, larger than the find dialog's.
const char* const kStyle =
    "QPushButton { background: #FDBE02; color: black; font-family: Arial; font-weight: bold;"
    " font-size: 19px; border: none; min-width: 90px; min-height: 30px; }";

// The threshold track bar with its tick marks in amber (the style would draw them in the
// dark outline colour, invisible on black).
class AmberTrackBar : public QSlider {
  public:
    AmberTrackBar() : QSlider(Qt::Horizontal) { setMinimumHeight(30); }

  protected:
    // Draws the tick marks again in amber over the ones the style has already painted.
    void paintEvent(QPaintEvent* event) override {
        QSlider::paintEvent(event);
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        // A tick is placed under the handle's centre, so ticks span the groove minus one handle
        // width. With a groove 200 wide and a handle 20 wide, span is 180, and value 70 of 50..90
        // maps to 90, giving x = groove.left() + 10 + 90.
        const int span = groove.width() - handle.width();
        QPainter painter(this);
        painter.setPen(kAmber);
        // The loop needs a positive tickInterval, which the constructor sets to 5; over 50..90
        // this draws 9 ticks.
        for (int value = minimum(); value <= maximum(); value += tickInterval()) {
            const int x = groove.left() + handle.width() / 2 +
                          QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
            painter.drawLine(x, height() - 6, x, height() - 2);
        }
    }
};

QCheckBox* AddCheck(QVBoxLayout* layout, const char* name, const QString& caption,
                    const QString& hint) {
    auto* check = new QCheckBox(caption);
    // The object name is how IniShowForm and IniStoreForm find the box, so it must equal the
    // control name given when the setting was registered.
    check->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) check->setToolTip(hint);
    layout->addWidget(check);
    return check;
}

}  // namespace

TFormOptions::TFormOptions(IniStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    // This name must equal the window name the settings were registered with, or the check boxes
    // are never filled or stored.
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QString::fromLatin1(kAmberDialogStyle) + QString::fromLatin1(kStyle));
    setFixedSize(338, 180);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(4);
    checkAutoOpen_ = AddCheck(layout, "CheckAutoOpen", QStringLiteral("Autoload last File"),
                              QStringLiteral("Load last opened file at startup"));
    checkAutoSave_ =
        AddCheck(layout, "CheckAutoSave", QStringLiteral("Autosave "),
                 QStringLiteral("Save current file every 3 Minutes in %TEMP% directory"));
    checkDeleteDragSource_ =
        AddCheck(layout, "CheckDeleteDragSource",
                 QStringLiteral("Clear Source Slot after Dragging to other List"), {});

    layout->addSpacing(4);
    layout->addWidget(new QLabel(QStringLiteral("Min. % Value for Comment Similarity")));
    auto* trackRow = new QHBoxLayout;
    // The end labels are fixed text matching kSimilarPercentageRange, 50 to 90.
    trackRow->addWidget(new QLabel(QStringLiteral("50")));
    trackSimilarPercentage_ = new AmberTrackBar;
    trackSimilarPercentage_->setObjectName(QStringLiteral("TrackSimilarPercentage"));
    trackSimilarPercentage_->setRange(kMinPercent, kMaxPercent);
    trackSimilarPercentage_->setSingleStep(1);
    trackSimilarPercentage_->setPageStep(5);
    trackSimilarPercentage_->setTickPosition(QSlider::TicksBelow);
    trackSimilarPercentage_->setTickInterval(5);
    QPalette amber = trackSimilarPercentage_->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::Button, QPalette::WindowText,
                                     QPalette::Text, QPalette::Mid, QPalette::Dark})
        amber.setColor(role, kAmber);
    amber.setColor(QPalette::Window, Qt::black);
    trackSimilarPercentage_->setPalette(amber);
    trackRow->addWidget(trackSimilarPercentage_, 1);
    trackRow->addWidget(new QLabel(QStringLiteral("90")));
    layout->addLayout(trackRow);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addSpacing(12);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TFormOptions::ButtonOKClick);
    // Escape, the close box and Cancel all reject: nothing is stored.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate: the threshold comes from the value in memory.
    trackSimilarPercentage_->setValue(
        store_.IniGetInt(QStringLiteral("SimilarPercentage"), kMinPercent));
}

void TFormOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    // Runs on every show, so a reopened dialog shows the values in memory rather than what was
    // last left in the boxes.
    store_.IniShowForm(objectName());
}

void TFormOptions::ButtonOKClick() {
    // Only the check boxes are stored here. The threshold has no bound control, so it goes through
    // IniSetAndStore by name.
    store_.IniStoreForm(objectName());
    store_.IniSetAndStore(QStringLiteral("SimilarPercentage"), trackSimilarPercentage_->value());
    // The value is read back from the store, so listeners get what was kept after conversion; the
    // slider value is only the fallback when the entry is missing.
    emit SimilarThresholdChanged(
        store_.IniGetInt(QStringLiteral("SimilarPercentage"), trackSimilarPercentage_->value()));
    accept();
}

}  // namespace velmar
