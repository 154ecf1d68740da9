/*
 * Stores string settings either in the Windows registry or in one INI file per key path, and keeps
 * top-level windows placed on a visible screen. Whether a backend has a root folder decides the
 * format once: Location maps a key path to a registry path or a file, and OpenSettings opens it to
 * match. Read and Write go through StoredName, so an existing value name is reused whatever its
 * case. Window placement travels as Base64 text through any backend, and restoring ends with
 * PullOntoScreen.
 */
#include "platform/SettingsBackend.h"

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <utility>

namespace velmar {
namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

QSettingsBackend::QSettingsBackend(QString configRoot) : root_(std::move(configRoot)) {
#ifndef Q_OS_WIN
    // Outside Windows the root is never left empty, so Read and Write take the INI branch there;
    // on Windows an empty root selects the registry.
    if (root_.isEmpty()) {
        root_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    if (root_.isEmpty()) root_ = QDir::homePath() + QStringLiteral("/.config");
#endif
}

QString QSettingsBackend::Location(const QString& keyPath) const {
#ifdef Q_OS_WIN
    if (root_.isEmpty()) return QStringLiteral("HKEY_CURRENT_USER\\") + keyPath;
#endif
    QStringList parts;
    // Empty parts from doubled or edge backslashes are skipped. Example: "\Software\..\App\\Main"
    // keeps App and Main and gives <root>/App/Main.conf.
    for (const QString& part : keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        // A key path never leaves the settings folder.
        if (part != QLatin1String(".") && part != QLatin1String("..")) parts << part;
    }
    if (!parts.isEmpty() && SameName(parts.first(), QStringLiteral("Software"))) {
        parts.removeFirst();
    }
    // A path of nothing but "Software", dots or backslashes still names a file:
    // <root>/Settings.conf.
    if (parts.isEmpty()) parts << QStringLiteral("Settings");
    return root_ + QLatin1Char('/') + parts.join(QLatin1Char('/')) + QStringLiteral(".conf");
}

namespace {

// The registry only on Windows without a root; INI files everywhere else.
std::unique_ptr<QSettings> OpenSettings(const QString& location, bool native) {
#ifdef Q_OS_WIN
    if (native) return std::make_unique<QSettings>(location, QSettings::NativeFormat);
#else
    Q_UNUSED(native);
#endif
    return std::make_unique<QSettings>(location, QSettings::IniFormat);
}

// The stored spelling of a value name (value names ignore case, INI files do not).
QString StoredName(const QSettings& settings, const QString& name) {
    // Without this lookup, writing "width" where the INI file holds "Width" would add a second key
    // beside the first. The first match in childKeys order wins, and a name with no match is used
    // as given.
    for (const QString& key : settings.childKeys()) {
        if (SameName(key, name)) return key;
    }
    return name;
}

}  // namespace

QString QSettingsBackend::Read(const QString& keyPath, const QString& name) {
    const auto settings = OpenSettings(Location(keyPath), root_.isEmpty());
    const QVariant value = settings->value(StoredName(*settings, name));
    // An INI value with commas reads as a list; it is one string to us.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',');
    return value.toString();
}

std::optional<QString> QSettingsBackend::Write(const QString& keyPath, const QString& name,
                                               const QString& value) {
    const QString location = Location(keyPath);
    const auto settings = OpenSettings(location, root_.isEmpty());
    settings->setValue(StoredName(*settings, name), value);
    // The sync makes status() report a failure of this write rather than one at a later flush.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        return QStringLiteral("Cannot write the setting %1 to %2")
            .arg(name, QDir::toNativeSeparators(location));
    }
    return std::nullopt;
}

namespace {
QString MemoryKey(const QString& keyPath, const QString& name) {
    // Lower-casing path and name together makes both ignore case, so "Main\Width" and "main\WIDTH"
    // share one entry.
    return (keyPath + QLatin1Char('\\') + name).toLower();
}
}  // namespace

QString MemoryBackend::Read(const QString& keyPath, const QString& name) {
    return values_.value(MemoryKey(keyPath, name));
}

std::optional<QString> MemoryBackend::Write(const QString& keyPath, const QString& name,
                                            const QString& value) {
    values_.insert(MemoryKey(keyPath, name), value);
    // Every call counts, including one that writes the value already held.
    ++writes_;
    return std::nullopt;
}

bool MemoryBackend::Contains(const QString& keyPath, const QString& name) const {
    return values_.contains(MemoryKey(keyPath, name));
}

// ---- Window placement ----------------------------------------------------------------------

namespace {
const QString kGeometryName = QStringLiteral("Geometry");
const QString kStateName = QStringLiteral("State");
}  // namespace

std::optional<QString> StoreWindowPlacement(IniBackend& backend, const QString& path,
                                            const QWidget& window) {
    // Geometry goes first; when it fails, its error is returned and no state is written.
    if (auto error = backend.Write(path, kGeometryName,
                                   QString::fromLatin1(window.saveGeometry().toBase64()))) {
        return error;
    }
    if (const auto* main = qobject_cast<const QMainWindow*>(&window)) {
        return backend.Write(path, kStateName, QString::fromLatin1(main->saveState().toBase64()));
    }
    return std::nullopt;
}

bool RestoreWindowPlacement(IniBackend& backend, const QString& path, QWidget& window) {
    const auto geometry = QByteArray::fromBase64Encoding(
        backend.Read(path, kGeometryName).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A missing value reads as empty text and decodes to an empty array. So nothing stored, text
    // that is not Base64, or geometry Qt rejects all return false with the window untouched.
    if (!geometry || geometry.decoded.isEmpty() || !window.restoreGeometry(*geometry)) return false;
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        const auto state = QByteArray::fromBase64Encoding(backend.Read(path, kStateName).toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        // A missing or undecodable state is skipped without changing the result, since the
        // geometry is already applied.
        if (state && !state.decoded.isEmpty()) main->restoreState(*state);
    }
    PullOntoScreen(window);
    return true;
}

namespace {

// `frame` moved into `area`, first made no larger than `area`.
QRect FitIntoArea(const QRect& frame, const QRect& area) {
    QRect fitted(frame.topLeft(), QSize(std::min(frame.width(), area.width()),
                                        std::min(frame.height(), area.height())));
    // QRect::right() is left + width - 1, hence the +1. Capping the width first keeps the upper
    // bound at or above area.left(). Example: area x 0..1919 with frame left 1800 and width 400
    // gives the range 0..1520, so the left edge becomes 1520.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

QScreen* ScreenOf(const QRect& frame) {
    if (QScreen* screen = QGuiApplication::screenAt(frame.center())) return screen;
    QScreen* best = QGuiApplication::primaryScreen();
    // A screen replaces the primary one only when it overlaps the frame at all; a frame off every
    // screen stays with the primary screen.
    int bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const int area = common.width() * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

void PullOntoScreen(QWidget& window) {
    if (!window.isWindow() || window.isMaximized() || window.isFullScreen()) return;
    const QRect frame = window.frameGeometry();
    const QScreen* screen = ScreenOf(frame);
    // Both lookups in ScreenOf can give nullptr when no screen is found.
    if (screen == nullptr) return;
    const QRect fitted = FitIntoArea(frame, screen->availableGeometry());
    if (fitted == frame) return;
    // The frame (title bar, borders) stays around the client area as it is.
    window.resize(window.size() - (frame.size() - fitted.size()));
    window.move(fitted.topLeft());
}

}  // namespace velmar
