/*
 * Binds settings to widgets: a control is found by the object name of an open top-level window and
 * its own object name, both compared without regard to case. ReadControl and WriteControl choose
 * what to do from the control's class. Where a control only has text, they fall back to the
 * stored-text conversions. The IniStore methods at the end walk the entries, show values in
 * matching controls or store from them, and hand all problems to one Report call.
 */
#include "settings/IniControls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include "settings/IniStore.h"

namespace velmar {
namespace {

// First object of that name below `parent`, depth first in creation order.
QObject* FindInCreationOrder(const QObject* parent, const QString& name) {
    // Each child is tested before its own children and before its later siblings, so a match deep
    // inside an earlier child wins over a later direct child. Children include plain QObjects such
    // as a QButtonGroup, which is why a QObject is returned.
    for (QObject* child : parent->children()) {
        if (SameIniName(child->objectName(), name)) return child;
        if (QObject* found = FindInCreationOrder(child, name)) return found;
    }
    return nullptr;
}

// The text of a control that has one; nullopt for the others.
std::optional<QString> ControlText(QObject* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) return edit->toPlainText();
    if (auto* edit = qobject_cast<QTextEdit*>(control)) return edit->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    return std::nullopt;
}

int CheckedIndex(const QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // The index follows the order of buttons(). A result of -1 means no button is checked, and
        // SelectIndex turns -1 back into no selection.
        if (buttons[i]->isChecked()) return static_cast<int>(i);
    }
    return -1;
}

void SelectIndex(QButtonGroup& group, int index) {
    const QList<QAbstractButton*> buttons = group.buttons();
    // Any index out of range, -1 included, clears the group.
    if (index >= 0 && index < buttons.size()) {
        buttons[index]->setChecked(true);
        return;
    }
    // No item selected: an exclusive group refuses to clear its checked button otherwise.
    const bool exclusive = group.exclusive();
    group.setExclusive(false);
    for (QAbstractButton* button : buttons) button->setChecked(false);
    group.setExclusive(exclusive);
}

}  // namespace

QObject* FindIniControl(const QString& windowName, const QString& controlName) {
    if (windowName.isEmpty() || controlName.isEmpty()) return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Several windows may carry the same name; they are tried in topLevelWidgets order, and
        // the first that contains the control wins.
        if (!SameIniName(window->objectName(), windowName)) continue;
        if (QObject* control = FindInCreationOrder(window, controlName)) return control;
    }
    return nullptr;
}

std::optional<QVariant> ReadControl(QObject* control, IniType type, QString* error) {
    const std::optional<QString> text = ControlText(control);
    switch (type) {
        case IniType::Text:
            if (text) return QVariant(*text);
            break;
        case IniType::Integer:
            // A double spin box is rounded with qRound, so 2.5 reads as 3; a button group gives
            // the index of its checked button.
            if (auto* spin = qobject_cast<QSpinBox*>(control)) return QVariant(spin->value());
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
                return QVariant(qRound(spin->value()));
            }
            if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
                return QVariant(slider->value());
            }
            if (auto* group = qobject_cast<QButtonGroup*>(control)) {
                return QVariant(CheckedIndex(*group));
            }
            // Only the text branches pass `error` on, through FromStoredText; the control branches
            // above cannot fail.
            if (text) return FromStoredText(type, *text, error);
            break;
        case IniType::Real:
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) return QVariant(spin->value());
            if (auto* spin = qobject_cast<QSpinBox*>(control))
                return QVariant(double(spin->value()));
            if (text) return FromStoredText(type, *text, error);
            break;
        case IniType::Boolean:
            // Only buttons give a Boolean; a text control yields nullopt without setting `error`.
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                return QVariant(button->isChecked());
            }
            break;
        case IniType::Colour:
            // Text ColourFromText cannot read becomes -1 rather than an error.
            if (text) return QVariant(ColourFromText(*text));
            break;
        case IniType::Date:
        case IniType::Time:
            // QDateEdit and QTimeEdit derive from QDateTimeEdit, so they are taken here too.
            if (auto* edit = qobject_cast<QDateTimeEdit*>(control)) {
                return type == IniType::Date ? QVariant(edit->date()) : QVariant(edit->time());
            }
            if (text) return FromStoredText(type, *text, error);
            break;
    }
    return std::nullopt;
}

void WriteControl(QObject* control, IniType type, const QVariant& value) {
    // An invalid value shows as empty text in text controls. The numeric, button and date branches
    // below take the value itself instead of this text.
    const QString text = value.isValid() ? ToStoredText(type, value) : QString();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        edit->setPlainText(text);
    } else if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        edit->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            // With no exact, case-sensitive match, findText gives -1, which leaves the combo box
            // with no current item.
            combo->setCurrentIndex(
                combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
        spin->setValue(value.toDouble());
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        spin->setValue(value.toInt());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        slider->setValue(value.toInt());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setChecked(value.toBool());
    } else if (auto* group = qobject_cast<QButtonGroup*>(control)) {
        SelectIndex(*group, value.toInt());
    } else if (auto* edit = qobject_cast<QDateTimeEdit*>(control)) {
        // Every type other than Time sets the date. A control of a kind not listed here is left
        // unchanged.
        if (type == IniType::Time) {
            edit->setTime(value.toTime());
        } else {
            edit->setDate(value.toDate());
        }
    }
}

// ---- Entries bound to controls -------------------------------------------------------------

QObject* TIniEntry::FindControl() const {
    return FindIniControl(windowName, controlName);
}

std::optional<QString> TIniEntry::Show() const {
    QObject* control = FindControl();
    // A missing window or control gives an error naming the section and value name, and nothing is
    // written.
    if (control == nullptr) {
        return QStringLiteral("Programmfehler (IniEntry.Show): Ini-Eintrag [") + section +
               QStringLiteral("] -> ") + valueName + QStringLiteral("  nicht gefunden!");
    }
    WriteControl(control, type, value);
    return std::nullopt;
}

void IniStore::IniShow(const QString& valueName) {
    QStringList errors;
    for (const TIniEntry& entry : entries_) {
        // Entries of every window with this value name are shown, and their errors go into one
        // report.
        if (!SameIniName(entry.valueName, valueName)) continue;
        if (auto error = entry.Show()) errors << *error;
    }
    Report(errors);
}

void IniStore::IniShowForm(const QString& windowName) {
    QStringList errors;
    for (const TIniEntry& entry : entries_) {
        // An entry without a window name never matches, even when `windowName` is empty too.
        if (entry.windowName.isEmpty() || !SameIniName(entry.windowName, windowName)) continue;
        if (auto error = entry.Show()) errors << *error;
    }
    Report(errors);
}

void IniStore::IniStoreForm(const QString& windowName) {
    Problems problems;
    for (TIniEntry& entry : entries_) {
        if (entry.windowName.isEmpty() || !SameIniName(entry.windowName, windowName)) continue;
        // Problems from all matching entries gather in `problems` and are reported once after the
        // loop.
        StoreEntry(entry, problems);
    }
    Report(problems);
}

}  // namespace velmar
