// The store and its registry of entries: registration, reading values in memory, and the
// program-wide instance.

#include "settings/IniStore.h"

#include <utility>

#include "platform/Messages.h"

namespace velmar {

IniStore::IniStore(std::unique_ptr<IniBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<QSettingsBackend>()) {}

IniStore::~IniStore() = default;

void IniStore::IniAdd(const QString& key, const QString& section, const QString& valueName,
                      const QString& controlName, const QString& windowName,
                      const QString& defaultText, IniType type) {
    entries_.push_back(
        TIniEntry{key, section, valueName, type, QVariant(), defaultText, windowName, controlName});
}

void IniStore::IniAddBool(const QString& key, const QString& section, const QString& valueName,
                          const QString& controlName, const QString& windowName, bool defaultValue,
                          IniType type) {
    IniAdd(key, section, valueName, controlName, windowName,
           defaultValue ? QStringLiteral("1") : QStringLiteral("0"), type);
}

void IniStore::IniAddInt(const QString& key, const QString& section, const QString& valueName,
                         const QString& controlName, const QString& windowName, int defaultValue,
                         IniType type) {
    IniAdd(key, section, valueName, controlName, windowName, QString::number(defaultValue), type);
}

void IniStore::Report(const QStringList& errors) const {
    if (!errors.isEmpty()) ShowInfo(errors.join(QLatin1Char('\n')));
}

bool IniStore::IniGet(const QString& valueName, QVariant& value) const {
    for (const TIniEntry& entry : entries_) {
        if (SameIniName(entry.valueName, valueName)) {
            value = entry.value;
            return true;
        }
    }
    ShowInfo(QStringLiteral("Programmfehler (IniGet): Ini-Eintrag <") + valueName +
             QStringLiteral("> nicht gefunden!"));
    return false;
}

QVariant IniStore::IniGet(const QString& valueName) const {
    QVariant value;
    IniGet(valueName, value);
    return value;
}

int IniStore::IniGetInt(const QString& valueName, int fallback) const {
    QVariant value(fallback);
    IniGet(valueName, value);
    return value.toInt();
}

bool IniStore::IniGetBool(const QString& valueName, bool fallback) const {
    QVariant value(fallback);
    IniGet(valueName, value);
    return value.toBool();
}

QString IniStore::IniGetText(const QString& valueName) const {
    return IniGet(valueName).toString();
}

namespace {
IniStore* installedStore = nullptr;
}  // namespace

IniStore& Ini() {
    if (installedStore != nullptr) return *installedStore;
    static IniStore store;
    return store;
}

IniStore* InstallIniStore(IniStore* store) {
    return std::exchange(installedStore, store);
}

QString WindowPlacementPath() {
    return IniKeyPath(QStringLiteral("Software\\Velmar"), QStringLiteral("Window"));
}

}  // namespace velmar
