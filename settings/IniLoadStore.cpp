// Loading settings from the backend and storing them back, by entry and by value name.

#include <utility>

#include "settings/IniControls.h"
#include "settings/IniStore.h"

namespace velmar {

// ---- Entries -------------------------------------------------------------------------------

std::optional<QString> TIniEntry::Load(IniBackend& backend) {
    QString text = backend.Read(KeyPath(), valueName);
    if (text.trimmed().isEmpty()) text = defaultText;
    QString error;
    if (std::optional<QVariant> converted = FromStoredText(type, text, &error)) {
        value = *std::move(converted);
        return std::nullopt;
    }
    // A damaged stored value must not leave the setting unusable: fall back to the default.
    value = FromStoredText(type, defaultText).value_or(QVariant());
    return error;
}

std::optional<QString> TIniEntry::Store(IniBackend& backend) {
    if (QObject* control = FindControl()) {
        QString error;
        if (std::optional<QVariant> read = ReadControl(control, type, &error)) {
            value = *std::move(read);
        } else if (!error.isEmpty()) {
            return error;
        }
    }
    return backend.Write(KeyPath(), valueName, ToStoredText(type, value));
}

// ---- By value name and for all entries -----------------------------------------------------

void IniStore::IniLoadAll() {
    QStringList errors;
    for (TIniEntry& entry : entries_) {
        if (auto error = entry.Load(*backend_)) errors << *error;
    }
    Report(errors);
}

void IniStore::IniStoreAll() {
    QStringList errors;
    for (TIniEntry& entry : entries_) {
        if (auto error = entry.Store(*backend_)) errors << *error;
    }
    Report(errors);
}

void IniStore::IniLoad(const QString& valueName) {
    QStringList errors;
    for (TIniEntry& entry : entries_) {
        if (!SameIniName(entry.valueName, valueName)) continue;
        if (auto error = entry.Load(*backend_)) errors << *error;
    }
    Report(errors);
}

int IniStore::IniSet(const QString& valueName, const QVariant& value) {
    int last = -1;
    QStringList errors;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        TIniEntry& entry = entries_[i];
        if (!SameIniName(entry.valueName, valueName)) continue;
        last = static_cast<int>(i);
        QString error;
        if (std::optional<QVariant> normalized = NormalizeIniValue(entry.type, value, &error)) {
            entry.value = *std::move(normalized);
        } else {
            errors << error;
            continue;
        }
        if (auto storeError = entry.Store(*backend_)) errors << *storeError;
    }
    Report(errors);
    return last;
}

int IniStore::IniSetAndStore(const QString& valueName, const QVariant& value) {
    const int index = IniSet(valueName, value);
    if (index >= 0) {
        if (auto error = entries_[static_cast<std::size_t>(index)].Store(*backend_)) {
            Report({*error});
        }
    }
    return index;
}

}  // namespace velmar
