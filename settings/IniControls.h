#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "settings/IniConversion.h"

class QObject;

// Settings shown in and taken from the controls of open windows, found by window name and
// control name.
namespace velmar {

// The first control named `controlName` (in creation order) of an open window named
// `windowName`; nullptr when there is none or either name is empty.
[[nodiscard]] QObject* FindIniControl(const QString& windowName, const QString& controlName);

// The control's content as a value of `type`; nullopt (with `error` set when the text did not
// convert) when the control does not give that type.
[[nodiscard]] std::optional<QVariant> ReadControl(QObject* control, IniType type, QString* error);
// Puts `value` into the control according to the control's kind.
void WriteControl(QObject* control, IniType type, const QVariant& value);

}  // namespace velmar
