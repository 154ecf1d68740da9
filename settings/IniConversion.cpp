/*
 * Converts setting values between typed QVariants and the text they are stored as, and builds
 * registry-style key paths from a key and a section. Text is written in the user's locale in forms
 * chosen to read back unchanged: no group separators, a four-digit year, and times with seconds.
 * FromStoredText reverses ToStoredText and also accepts a few looser forms. NormalizeIniValue
 * brings a variant of any type to the form of an IniType and parses strings through
 * FromStoredText.
 */
#include "settings/IniConversion.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QTime>
#include <utility>

namespace velmar {
namespace {

// The user's locale without group separators, so that a real reads back exactly.
QLocale UserLocale() {
    QLocale locale;
    // Rejecting group separators on input makes parsing match the written form and refuse text
    // that uses them.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// The user's short date format with a four-digit year: a two-digit year would read back in
// the wrong century.
QString DateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Example: "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), "yyyy");
    return format;
}

// The user's time format with seconds, without the time zone.
QString TimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Example: "HH:mm:ss t" becomes "HH:mm:ss" after the trim.
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

// The zero of a date-time value.
QDate ZeroDate() {
    return QDate(1899, 12, 30);
}

QString NotValid(const QString& text, const char* what) {
    return QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what));
}

std::optional<QVariant> Fail(QString* error, QString message) {
    // A null `error` lets callers skip the message; nullopt is returned either way.
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

bool SameIniName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString IniKeyPath(const QString& key, const QString& section) {
    // Everything from the first dot on is cut: key "Editor.ini" with section "Fonts" ends in
    // "\Editor\Fonts".
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    const QString cut = dot >= 0 ? key.left(dot) : key;
    // A key whose first eight characters spell SOFTWARE in any case is taken as a full path and
    // only gets the section appended. Any other key goes under the fixed prefix below.
    if (key.left(8).toUpper() == QLatin1String("SOFTWARE")) {
        return cut + QLatin1Char('\\') + section;
    }
    return QStringLiteral("Software\\Pellax\\") + cut + QLatin1Char('\\') + section;
}

QString ToStoredText(IniType type, const QVariant& value) {
    const QLocale locale = UserLocale();
    switch (type) {
        case IniType::Text:
            return value.toString();
        case IniType::Integer:
        case IniType::Colour:
            // A double is rounded, so 2.5 is stored as "3"; other values keep all 64 bits of
            // digits.
            if (value.typeId() == QMetaType::Double)
                return QString::number(qRound64(value.toDouble()));
            return QString::number(value.toLongLong());
        case IniType::Real:
            // FloatingPointShortest writes the fewest digits that read back to the same double.
            return locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        case IniType::Boolean:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case IniType::Date:
            return locale.toString(value.toDate(), DateFormat(locale));
        case IniType::Time:
            return locale.toString(value.toTime(), TimeFormat(locale));
    }
    return value.toString();
}

std::optional<QVariant> FromStoredText(IniType type, const QString& text, QString* error) {
    const QLocale locale = UserLocale();
    const QString trimmed = text.trimmed();
    bool ok = false;
    switch (type) {
        case IniType::Text:
            return QVariant(text);
        case IniType::Boolean:
            // Only exactly "1" is true: "true", " 1" and empty text are false.
            return QVariant(text == QLatin1String("1"));
        case IniType::Integer:
        case IniType::Colour: {
            if (trimmed.isEmpty()) return QVariant(0);
            // Only decimal is read: "$FF" and "0x10" fail here, unlike in ColourFromText.
            const int number = trimmed.toInt(&ok, 10);
            if (!ok) return Fail(error, NotValid(text, "integer value"));
            return QVariant(number);
        }
        case IniType::Real: {
            if (trimmed.isEmpty()) return QVariant(0.0);
            const double number = locale.toDouble(trimmed, &ok);
            if (!ok) return Fail(error, NotValid(text, "floating point value"));
            return QVariant(number);
        }
        case IniType::Date: {
            // Empty text is the zero date, not an error, just as empty Integer and Real text give
            // 0 and empty Time text gives midnight.
            if (trimmed.isEmpty()) return QVariant(ZeroDate());
            // The four-digit form comes first, then the locale's own short and long forms, so a
            // two-digit year or a long date still parses.
            for (const QString& format :
                 {DateFormat(locale), locale.dateFormat(QLocale::ShortFormat),
                  locale.dateFormat(QLocale::LongFormat)}) {
                const QDate date = locale.toDate(trimmed, format);
                if (date.isValid()) return QVariant(date);
            }
            return Fail(error, NotValid(text, "date"));
        }
        case IniType::Time: {
            if (trimmed.isEmpty()) return QVariant(QTime(0, 0));
            for (const QString& format :
                 {TimeFormat(locale), locale.timeFormat(QLocale::ShortFormat)}) {
                const QTime time = locale.toTime(trimmed, format);
                if (time.isValid()) return QVariant(time);
            }
            return Fail(error, NotValid(text, "time"));
        }
    }
    return Fail(error, NotValid(text, "value"));
}

int ColourFromText(const QString& raw) {
    const QString text = raw.trimmed();
    if (text.isEmpty()) return -1;
    bool ok = false;
    // A leading "$" marks hexadecimal: "$FF" gives 255.
    const int number =
        text.startsWith(QLatin1Char('$')) ? text.mid(1).toInt(&ok, 16) : text.toInt(&ok, 10);
    if (ok) return number;
    const QColor colour = QColor::fromString(text);
    if (!colour.isValid()) return -1;
    // Colour names and "#rrggbb" are packed with red in the low byte: "#0000ff" gives 255 << 16,
    // which is 16711680.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

std::optional<QVariant> NormalizeIniValue(IniType type, const QVariant& value, QString* error) {
    if (!value.isValid() || type == IniType::Text) {
        // An invalid value stays invalid for every type; for Text, any valid value becomes its
        // string.
        return value.isValid() ? QVariant(value.toString()) : QVariant();
    }
    if (value.typeId() == QMetaType::QString) return FromStoredText(type, value.toString(), error);
    switch (type) {
        case IniType::Integer:
        case IniType::Colour:
            // A double is rounded rather than truncated, so 2.7 becomes 3.
            if (value.typeId() == QMetaType::Double) return QVariant(qRound(value.toDouble()));
            if (value.canConvert<int>()) return QVariant(value.toInt());
            break;
        case IniType::Real:
            if (value.canConvert<double>()) return QVariant(value.toDouble());
            break;
        case IniType::Boolean:
            if (value.canConvert<bool>()) return QVariant(value.toBool());
            break;
        case IniType::Date:
            if (value.canConvert<QDate>()) return QVariant(value.toDate());
            break;
        case IniType::Time:
            // A date-time keeps only its time of day.
            if (value.typeId() == QMetaType::QDateTime) return QVariant(value.toDateTime().time());
            if (value.canConvert<QTime>()) return QVariant(value.toTime());
            break;
        case IniType::Text:
            break;
    }
    return Fail(error, NotValid(value.toString(), "value for this setting"));
}

}  // namespace velmar
