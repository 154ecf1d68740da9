#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The types of settings, the range of an integer setting, and the stored text form: key paths,
// the conversion of each type to and from text, and the bringing of a value set by the
// program to its setting's type.
namespace velmar {

enum class IniType : int {
    Text = 1,
    Integer = 2,
    Real = 3,
    Boolean = 4,
    Colour = 5,
    Date = 6,
    Time = 7
};

// The values an integer setting accepts, both ends included.
struct IniRange {
    int min = 0;
    int max = 0;
    [[nodiscard]] constexpr bool Contains(int value) const { return value >= min && value <= max; }
    [[nodiscard]] constexpr int Clamp(int value) const {
        return value < min ? min : (value > max ? max : value);
    }
};

// Value names and window names are compared without regard to case, as in the registry.
[[nodiscard]] bool SameIniName(const QString& a, const QString& b);

// "Software\Velmar" + "Main" -> "Software\Velmar\Main"; a key not starting with "SOFTWARE"
// goes below "Software\Pellax\"; a key is cut at its first '.' ("Tool.ini" -> "Tool").
[[nodiscard]] QString IniKeyPath(const QString& key, const QString& section);

// Stored text form of a value and back. The conversion gives nullopt and the error text when
// the text is not of the type (letters in an integer).
[[nodiscard]] QString ToStoredText(IniType type, const QVariant& value);
[[nodiscard]] std::optional<QVariant> FromStoredText(IniType type, const QString& text,
                                                     QString* error = nullptr);

// A value set by the program, brought to `type`; nullopt and the error text when it is not
// of that type.
[[nodiscard]] std::optional<QVariant> NormalizeIniValue(IniType type, const QVariant& value,
                                                        QString* error);

// A colour as $00BBGGRR from a number ("$" for hexadecimal) or a colour name; -1 otherwise.
[[nodiscard]] int ColourFromText(const QString& text);

}  // namespace velmar
