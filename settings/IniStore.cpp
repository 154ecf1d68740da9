// The store and its registry of entries: registration, reading values in memory, and the
// program-wide instance.

#include "settings/IniStore.h"

#include <QTimer>
#include <utility>

#include "platform/Messages.h"

namespace velmar {

IniStore::IniStore(std::unique_ptr<IniBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<QSettingsBackend>()),
      occasion_(std::make_unique<QObject>()) {}

IniStore::~IniStore() = default;

void IniStore::IniAdd(const QString& key, const QString& section, const QString& valueName,
                      const QString& controlName, const QString& windowName,
                      const QString& defaultText, IniType type, std::optional<IniRange> range) {
    entries_.push_back(TIniEntry{key, section, valueName, type, QVariant(), defaultText, windowName,
                                 controlName, range});
}

void IniStore::IniAddBool(const QString& key, const QString& section, const QString& valueName,
                          const QString& controlName, const QString& windowName, bool defaultValue,
                          IniType type) {
    IniAdd(key, section, valueName, controlName, windowName,
           defaultValue ? QStringLiteral("1") : QStringLiteral("0"), type);
}

void IniStore::IniAddInt(const QString& key, const QString& section, const QString& valueName,
                         const QString& controlName, const QString& windowName, int defaultValue,
                         IniType type, std::optional<IniRange> range) {
    IniAdd(key, section, valueName, controlName, windowName, QString::number(defaultValue), type,
           range);
}

void IniStore::Report(const Problems& problems) {
    QStringList lines = problems.errors;
    const bool tellWriteFailure = !problems.writeFailures.isEmpty() && !writeFailureShown_;
    if (tellWriteFailure) {
        // Usually the whole store is unwritable: name the first failure and count the rest.
        const qsizetype more = problems.writeFailures.size() - 1;
        lines << problems.writeFailures.first() +
                     (more > 0 ? QStringLiteral(" (and %1 more settings)").arg(more) : QString());
        writeFailureShown_ = true;
    }
    if (!lines.isEmpty()) ShowInfo(lines.join(QLatin1Char('\n')));
    // The occasion ends when the event loop runs again. Queued only after the box has closed,
    // so that the box's own event loop does not end it while the stores of the same command
    // are still to come.
    if (tellWriteFailure) {
        QTimer::singleShot(0, occasion_.get(), [this] { writeFailureShown_ = false; });
    }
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
