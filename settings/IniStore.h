#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "platform/SettingsBackend.h"
#include "settings/IniConversion.h"

class QObject;

// The settings store: every setting is registered once with where it lives, its type, its
// default and optionally the control that shows it; afterwards the program reads and writes
// settings by value name only. Values are kept as strings under a key path such as
// "Software\Velmar\Main" (in the per-user registry on Windows, in per-user INI files
// elsewhere).
namespace velmar {

// One registered setting.
struct TIniEntry {
    QString key;
    QString section;
    QString valueName;
    IniType type = IniType::Text;
    QVariant value;  // invalid until the first Load or IniSet
    QString defaultText;
    QString windowName;   // may be empty
    QString controlName;  // may be empty
    // Integer settings: the values accepted. A stored value outside is replaced by the default
    // when loaded, and a value set by the program is brought into the range when stored.
    std::optional<IniRange> range = std::nullopt;

    [[nodiscard]] QString KeyPath() const { return IniKeyPath(key, section); }
    // Reads the stored text (the default when it is missing or blank) into `value`. On a
    // conversion error or a value outside the range the value becomes the default and the
    // error text is returned.
    std::optional<QString> Load(IniBackend& backend);
    // Puts the value into the bound control; the "not found" message text when there is none.
    std::optional<QString> Show() const;
    // Takes the value from the bound control when it exists now, then writes the stored text.
    // A control text that does not convert is returned as error and nothing is written.
    std::optional<QString> Store(IniBackend& backend);
    // The two halves of Store: the control's content into `value` (the error text when it
    // does not convert), and the value, brought into the range, to the backend (the
    // backend's error text).
    std::optional<QString> TakeFromControl();
    std::optional<QString> Write(IniBackend& backend);
    // The bound control if its window is open now (first match in creation order).
    [[nodiscard]] QObject* FindControl() const;
};

// The program's store. Value names and window names are compared without regard to case;
// operations on all entries visit them in registration order. Errors are shown through the
// message layer's plain box, one box per operation. A damaged stored value is reported once,
// not again each time it is loaded. A store that cannot be written says so once per occasion:
// after the first such box, further write failures stay quiet until the program is back in
// its event loop, so that closing (several stores, then IniStoreAll) gives one box.
class IniStore {
  public:
    // Without a backend the per-user QSettingsBackend is used.
    explicit IniStore(std::unique_ptr<IniBackend> backend = nullptr);
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    void IniAdd(const QString& key, const QString& section, const QString& valueName,
                const QString& controlName, const QString& windowName, const QString& defaultText,
                IniType type, std::optional<IniRange> range = std::nullopt);
    void IniAddBool(const QString& key, const QString& section, const QString& valueName,
                    const QString& controlName, const QString& windowName, bool defaultValue,
                    IniType type = IniType::Boolean);
    void IniAddInt(const QString& key, const QString& section, const QString& valueName,
                   const QString& controlName, const QString& windowName, int defaultValue,
                   IniType type = IniType::Integer, std::optional<IniRange> range = std::nullopt);

    void IniLoadAll();
    void IniStoreAll();
    void IniLoad(const QString& valueName);
    void IniShow(const QString& valueName);
    void IniShowForm(const QString& windowName);
    void IniStoreForm(const QString& windowName);
    // Copies the value of the first entry with that name into `value`; shows
    // "Programmfehler (IniGet): ..." and leaves `value` unchanged when there is none.
    bool IniGet(const QString& valueName, QVariant& value) const;
    // Shorthands: the value converted, `fallback` when the entry is missing (after the message).
    [[nodiscard]] QVariant IniGet(const QString& valueName) const;
    [[nodiscard]] int IniGetInt(const QString& valueName, int fallback = 0) const;
    [[nodiscard]] bool IniGetBool(const QString& valueName, bool fallback = false) const;
    [[nodiscard]] QString IniGetText(const QString& valueName) const;
    // Sets and stores every entry with that name (a bound control that exists wins over
    // `value`); the index of the last one, or -1.
    int IniSet(const QString& valueName, const QVariant& value);
    // IniSet, then stores the last such entry once more. The index, or -1.
    int IniSetAndStore(const QString& valueName, const QVariant& value);

    [[nodiscard]] const std::vector<TIniEntry>& Entries() const { return entries_; }
    [[nodiscard]] IniBackend& Backend() { return *backend_; }

  private:
    // What one operation has to tell.
    struct Problems {
        QStringList errors;         // shown every time
        QStringList writeFailures;  // shown once per occasion
    };
    void LoadEntry(std::size_t index, Problems& problems);
    void StoreEntry(TIniEntry& entry, Problems& problems);
    // One box for all of an operation's problems; none when there are none.
    void Report(const Problems& problems);
    void Report(const QStringList& errors) { Report(Problems{errors, {}}); }

    std::unique_ptr<IniBackend> backend_;
    std::vector<TIniEntry> entries_;
    QSet<QString> reportedLoads_;        // entry index and error text of each damaged value shown
    bool writeFailureShown_ = false;     // in the current occasion
    std::unique_ptr<QObject> occasion_;  // context of the call that ends the occasion
};

// The program-wide store (created on first use with the per-user backend).
[[nodiscard]] IniStore& Ini();
// Installs `store` (not owned) as the program-wide one; nullptr goes back to the default.
IniStore* InstallIniStore(IniStore* store);

// The main window's position, size and state live in the section "Window" of
// "Software\Velmar"; use with StoreWindowPlacement / RestoreWindowPlacement
// (platform/SettingsBackend.h) on Ini().Backend().
[[nodiscard]] QString WindowPlacementPath();

}  // namespace velmar
