// Loading settings from the backend, with conversion and range checks, and storing them
// back, by entry and by value name.

#include <utility>

#include "settings/IniControls.h"
#include "settings/IniStore.h"

namespace velmar {

// ---- Entries -------------------------------------------------------------------------------

std::optional<QString> TIniEntry::Load(IniBackend& backend) {
    QString text = backend.Read(KeyPath(), valueName);
    if (text.trimmed().isEmpty()) text = defaultText;
    QString error;
    std::optional<QVariant> converted = FromStoredText(type, text, &error);
    if (converted && range && !range->Contains(converted->toInt())) {
        error = QStringLiteral("The setting %1 holds %2, outside %3 to %4; the default %5 is used.")
                    .arg(valueName, text.trimmed(), QString::number(range->min),
                         QString::number(range->max), defaultText);
        converted.reset();
    }
    if (converted) {
        value = *std::move(converted);
        return std::nullopt;
    }
    // A damaged stored value must not leave the setting unusable: fall back to the default.
    value = FromStoredText(type, defaultText).value_or(QVariant());
    return error;
}

std::optional<QString> TIniEntry::TakeFromControl() {
    QObject* control = FindControl();
    if (control == nullptr) return std::nullopt;
    QString error;
    if (std::optional<QVariant> read = ReadControl(control, type, &error)) {
        value = *std::move(read);
    } else if (!error.isEmpty()) {
        return error;
    }
    return std::nullopt;
}

std::optional<QString> TIniEntry::Write(IniBackend& backend) {
    // Never write what the next load would refuse: a panel dragged wider than its range is
    // remembered at the range's end.
    if (range && value.isValid()) value = range->Clamp(value.toInt());
    return backend.Write(KeyPath(), valueName, ToStoredText(type, value));
}

std::optional<QString> TIniEntry::Store(IniBackend& backend) {
    if (auto error = TakeFromControl()) return error;
    return Write(backend);
}

// ---- By value name and for all entries -----------------------------------------------------

void IniStore::LoadEntry(std::size_t index, Problems& problems) {
    const std::optional<QString> error = entries_[index].Load(*backend_);
    if (!error) return;
    // Start-up loads some settings twice; the same damage is told once.
    const QString key = QString::number(index) + QLatin1Char('\n') + *error;
    if (reportedLoads_.contains(key)) return;
    reportedLoads_.insert(key);
    problems.errors << *error;
}

void IniStore::StoreEntry(TIniEntry& entry, Problems& problems) {
    if (auto error = entry.TakeFromControl()) {
        problems.errors << *error;
    } else if (auto failure = entry.Write(*backend_)) {
        problems.writeFailures << *failure;
    }
}

void IniStore::IniLoadAll() {
    Problems problems;
    for (std::size_t i = 0; i < entries_.size(); ++i) LoadEntry(i, problems);
    Report(problems);
}

void IniStore::IniStoreAll() {
    Problems problems;
    for (TIniEntry& entry : entries_) StoreEntry(entry, problems);
    Report(problems);
}

void IniStore::IniLoad(const QString& valueName) {
    Problems problems;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (SameIniName(entries_[i].valueName, valueName)) LoadEntry(i, problems);
    }
    Report(problems);
}

int IniStore::IniSet(const QString& valueName, const QVariant& value) {
    int last = -1;
    Problems problems;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        TIniEntry& entry = entries_[i];
        if (!SameIniName(entry.valueName, valueName)) continue;
        last = static_cast<int>(i);
        QString error;
        if (std::optional<QVariant> normalized = NormalizeIniValue(entry.type, value, &error)) {
            entry.value = *std::move(normalized);
            StoreEntry(entry, problems);
        } else {
            problems.errors << error;
        }
    }
    Report(problems);
    return last;
}

int IniStore::IniSetAndStore(const QString& valueName, const QVariant& value) {
    const int index = IniSet(valueName, value);
    if (index >= 0) {
        Problems problems;
        StoreEntry(entries_[static_cast<std::size_t>(index)], problems);
        Report(problems);
    }
    return index;
}

}  // namespace velmar
