/*
 * Builds the sound-list comparator. One case-insensitive QCollator, shared by every copy of the
 * returned function, compares the keys after converting them from CP1252 to UTF-8.
 */
#include "analysis/window/SoundCollation.h"

#include <QCollator>
#include <QString>
#include <memory>

#include "document/Cp1252.h"

namespace velmar {

KeyLess LocaleKeyLess() {
    auto collator = std::make_shared<QCollator>();
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator](const std::string& a, const std::string& b) {
        return collator->compare(QString::fromStdString(Cp1252ToUtf8(a)),
                                 QString::fromStdString(Cp1252ToUtf8(b))) < 0;
    };
}

}  // namespace velmar
