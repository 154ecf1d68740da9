/*
 * Provides two Qt widgets for the details panel. TValueSpin keeps two ranges: the editable one set
 * by its kind, and a wider one that ShowStored opens so an out-of-range stored value can be
 * displayed. UserChanged narrows back to the editable range and clamps on the first user change,
 * then emits Edited. Text goes both ways through the shared value formatters and parsers, with
 * Bare stripping the field's letter and unit. TSoundField is a read-only line edit that emits
 * Activated on a left-button release, Return, Enter or Space.
 */
#include "mainwindow/ValueFields.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "document/SlotValues.h"

namespace velmar {

namespace {

// What is typed, without the field's letter and unit: "V 100" and "100" alike.
QString Bare(QString text, QChar letter, const QString& unit) {
    text = text.trimmed();
    // Example: " h 0.5s " with letter H and unit "s" is trimmed to "h 0.5s", loses the letter to
    // give "0.5s", and then loses the unit to give "0.5".
    if (text.startsWith(letter, Qt::CaseInsensitive)) text = text.mid(1).trimmed();
    if (!unit.isEmpty() && text.endsWith(unit, Qt::CaseInsensitive)) text.chop(unit.size());
    return text.trimmed();
}

}  // namespace

TValueSpin::TValueSpin(Kind kind, QWidget* parent) : QSpinBox(parent), kind_(kind) {
    switch (kind) {
        case Kind::Volume:
            editMin_ = 0;
            editMax_ = kVolumeMax;
            break;
        case Kind::Transpose:
            editMin_ = kTransposeMin;
            editMax_ = kTransposeMax;
            break;
        case Kind::Hold:
            editMin_ = 0;
            editMax_ = kHoldCodeMax;
            break;
    }
    // The editable range is the spin box's range until ShowStored widens it.
    setRange(editMin_, editMax_);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignCenter);
    // A typed value counts once it is confirmed (Enter, leaving the field), not per digit.
    setKeyboardTracking(false);
    connect(this, &QSpinBox::valueChanged, this, &TValueSpin::UserChanged);
}

void TValueSpin::ShowStored(int value) {
    // Blocked, so showing a stored value emits no valueChanged and therefore no Edited.
    const QSignalBlocker quiet(this);
    // A stored value beyond editMax_ or below editMin_ stretches the range to reach it, so
    // setValue does not clamp it.
    setRange(std::min(editMin_, value), std::max(editMax_, value));
    setValue(value);
}

void TValueSpin::UserChanged(int value) {
    // Any change made while the widened range is in place, or beyond the editable range, quietly
    // resets the range and the value; Edited always receives the clamped value.
    const int edited = std::clamp(value, editMin_, editMax_);
    if (minimum() != editMin_ || maximum() != editMax_ || edited != value) {
        // A value shown as read goes once the user changes it.
        const QSignalBlocker quiet(this);
        setRange(editMin_, editMax_);
        setValue(edited);
    }
    emit Edited(edited);
}

QString TValueSpin::textFromValue(int value) const {
    switch (kind_) {
        case Kind::Volume:
            return QString::fromStdString(VolumeText(value));
        case Kind::Transpose:
            return QString::fromStdString(TransposeText(value));
        case Kind::Hold:
            return QString::fromStdString(HoldText(value));
    }
    return {};
}

std::optional<int> TValueSpin::Parse(const QString& text) const {
    switch (kind_) {
        case Kind::Volume: {
            bool ok = false;
            // Volume has no parser of its own, so the bare text must be a whole number.
            const int v = Bare(text, QLatin1Char('V'), {}).toInt(&ok);
            return ok ? std::optional<int>(v) : std::nullopt;
        }
        case Kind::Transpose:
            return ParseTranspose(Bare(text, QLatin1Char('T'), {}).toStdString());
        case Kind::Hold:
            return ParseHoldSeconds(
                Bare(text, QLatin1Char('H'), QStringLiteral("s")).toStdString());
    }
    return std::nullopt;
}

int TValueSpin::valueFromText(const QString& text) const {
    // Text that does not parse keeps the current value.
    return Parse(text).value_or(value());
}

QValidator::State TValueSpin::validate(QString& text, int& /*pos*/) const {
    // The current value's own text is accepted as it is, even while only the widened range holds
    // it.
    if (text == textFromValue(value())) return QValidator::Acceptable;
    const std::optional<int> v = Parse(text);
    // A parsed value counts only inside the current range, whether widened or not.
    if (v && *v >= minimum() && *v <= maximum()) return QValidator::Acceptable;
    // Half typed ("T -", "H 0.") may still become a value.
    return QValidator::Intermediate;
}

TSoundField::TSoundField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void TSoundField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // The base handler runs first, and the field activates only for the left button and while
    // enabled.
    if (event->button() == Qt::LeftButton && isEnabled()) emit Activated();
}

void TSoundField::keyPressEvent(QKeyEvent* event) {
    // Return, Enter and Space are consumed here; any other key goes on to the read-only line edit.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit Activated();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace velmar
