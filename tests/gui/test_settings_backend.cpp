/*
 * Checks the per-user settings backend, which turns a backslash key path such as
 * Software\Velmar\Main into a file under a root folder (Velmar/Main.conf), or a registry key on
 * Windows, and holds named string values there. Each test works in its own QTemporaryDir, or in
 * the test-mode config location, so the user's real settings are never touched. Write returns
 * std::nullopt on success and a value on failure. The later tests put IniStore and the
 * window-placement helpers on top of a backend to check that settings survive a restart, that
 * failed saves are reported as message boxes, and that a window's geometry comes back.
 */
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <memory>

#include "platform/SettingsBackend.h"
#include "settings/IniStore.h"
#include "settings/SettingsTable.h"
#include "support/ScriptedMessages.h"

using namespace velmar;

// The per-user backend against real files in a temporary folder (and the test-mode config
// location), never the user's own settings.
class SettingsBackendTest : public QObject {
    Q_OBJECT

  private slots:
    // This runs once before every other slot; without test mode the default root would be the
    // user's real config folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void valuesRoundTripThroughTheFile_data();
    void valuesRoundTripThroughTheFile();
    void keyPathsMapToFilesInsideTheRoot_data();
    void keyPathsMapToFilesInsideTheRoot();
    void defaultRootIsThePerUserConfigLocation();
    void storeSurvivesAProgramRestart();
    void unwritableStoreTellsOncePerOccasion();
    void windowPlacementRoundTrips();
};

void SettingsBackendTest::valuesRoundTripThroughTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("path") << "Filename"
                          << "C:\\Music\\Live Set, 2026.pcg";
    // A name with dots must be kept as a single name, not split into parts.
    QTest::newRow("dots in name") << "DonationPressed1.0.4"
                                  << "1";
    QTest::newRow("empty") << "Filename"
                           << "";
    QTest::newRow("blanks kept") << "Filename"
                                 << "  x  ";
    QTest::newRow("accented") << "Filename" << QString::fromUtf8("/home/zoë/Müller.pcg");
    // Quotes, equals signs and semicolons have meaning in INI syntax, but they must come back
    // unchanged.
    QTest::newRow("quote and equals") << "Filename"
                                      << "a=\"b\";c";
}

void SettingsBackendTest::valuesRoundTripThroughTheFile() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = QStringLiteral("Software\\Velmar\\Main");
    {
        QSettingsBackend writer(root.path());
        QCOMPARE(writer.Read(path, name), QString());  // missing reads as empty
        QCOMPARE(writer.Write(path, name, value), std::nullopt);
        QCOMPARE(writer.Write(path, "Other", "7"), std::nullopt);
    }
    // The leading "Software" segment is dropped, so the path maps to root/Velmar/Main.conf.
    QVERIFY(QFile::exists(root.filePath("Velmar/Main.conf")));
    QSettingsBackend reader(root.path());
    QCOMPARE(reader.Read(path, name), value);
    QCOMPARE(reader.Read(path, name.toUpper()), value);  // names ignore case, like the registry
    QCOMPARE(reader.Read(path, "other"), QStringLiteral("7"));
    // Writing another spelling replaces the value instead of adding a second one.
    QCOMPARE(reader.Write(path, name.toLower(), "new"), std::nullopt);
    // A fresh backend reads the file again, so the replaced value is checked on disk and not only
    // in the writer's memory.
    QCOMPARE(QSettingsBackend(root.path()).Read(path, name), QStringLiteral("new"));
}

void SettingsBackendTest::keyPathsMapToFilesInsideTheRoot_data() {
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("file");
    QTest::newRow("program") << "Software\\Velmar\\Main"
                             << "Velmar/Main.conf";
    QTest::newRow("placement") << "Software\\Velmar\\Window"
                               << "Velmar/Window.conf";
    QTest::newRow("other key") << "Software\\Pellax\\Tool\\Main"
                               << "Pellax/Tool/Main.conf";
    // The ".." segments are dropped, so the path lands at root/x/Main.conf and never above the
    // root.
    QTest::newRow("no escape") << "Software\\..\\..\\x\\Main"
                               << "x/Main.conf";
}

void SettingsBackendTest::keyPathsMapToFilesInsideTheRoot() {
    QFETCH(QString, keyPath);
    QFETCH(QString, file);
    QTemporaryDir root;
    QSettingsBackend backend(root.path());
    QCOMPARE(backend.Location(keyPath), root.path() + QLatin1Char('/') + file);
    QCOMPARE(backend.Write(keyPath, "Probe", "1"), std::nullopt);
    QVERIFY(QFile::exists(root.filePath(file)));
}

void SettingsBackendTest::defaultRootIsThePerUserConfigLocation() {
#ifdef Q_OS_WIN
    // On Windows the default backend is the registry under HKEY_CURRENT_USER, and Location names
    // that key.
    QCOMPARE(QSettingsBackend().Location("Software\\Velmar\\Main"),
             QStringLiteral("HKEY_CURRENT_USER\\Software\\Velmar\\Main"));
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(config.contains(QStringLiteral("qttest")));  // test mode keeps us out of ~/.config
    QCOMPARE(QSettingsBackend().Location("Software\\Velmar\\Main"),
             config + QStringLiteral("/Velmar/Main.conf"));
#endif
}

void SettingsBackendTest::storeSurvivesAProgramRestart() {
    // Collects the message boxes shown while it lives; a successful save must produce none.
    ScriptedMessages messages;
    QTemporaryDir root;
    {
        // The store owns its backend. The first store is destroyed at the end of the block before
        // the second opens the same root, just as a program restart would.
        IniStore first(std::make_unique<QSettingsBackend>(root.path()));
        RegisterSettings(first);
        first.IniLoadAll();
        first.IniSet("LastSetList", 12);
        first.IniSet("LastSlot", 40);
        first.IniSet("SameComment", true);
        first.IniStoreAll();
    }
    IniStore second(std::make_unique<QSettingsBackend>(root.path()));
    RegisterSettings(second);
    second.IniLoadAll();
    QCOMPARE(second.IniGetInt("LastSetList"), 12);
    QCOMPARE(second.IniGetInt("LastSlot"), 40);
    QCOMPARE(second.IniGetBool("SameComment"), true);
    // This value was never set, so it reads back as its registered default.
    QCOMPARE(second.IniGetInt("SimilarPercentage"), 50);
    QSettings file(root.filePath("Velmar/Main.conf"), QSettings::IniFormat);
    // There is one key in the file for each registered entry, so IniStoreAll writes every setting,
    // not only the changed ones.
    QCOMPARE(file.childKeys().size(), int(second.Entries().size()));
    QCOMPARE(file.value("SameComment").toString(), QStringLiteral("1"));
    QVERIFY(messages.Boxes().isEmpty());
}

void SettingsBackendTest::unwritableStoreTellsOncePerOccasion() {
    // The settings folder cannot be created: a file stands where it would be.
    QTemporaryDir root;
    // A plain file stands at the root path, so no folder can be created there and every write
    // fails.
    const QString blocked = root.filePath("blocked");
    {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString main = QStringLiteral("Software\\Velmar\\Main");
    QSettingsBackend probe(blocked);
    // This confirms that writes really fail here before the store's reporting is tested.
    QVERIFY(probe.Write(main, "Probe", "1").has_value());
    const QString location = QDir::toNativeSeparators(probe.Location(main));

    ScriptedMessages messages;
    IniStore store(std::make_unique<QSettingsBackend>(blocked));
    RegisterSettings(store);
    // Loading from the unusable location shows no box; only failed writes are reported.
    store.IniLoadAll();
    QVERIFY(messages.Boxes().isEmpty());

    // Start-up: the opened file is remembered (set, then stored once more).
    store.IniSetAndStore("FileName", QStringLiteral("/music/live.pcg"));
    QCOMPARE(messages.Boxes().size(), 1);
    QVERIFY2(messages.Boxes()[0].text.contains(location), qPrintable(messages.Boxes()[0].text));
    // Handling events ends the current occasion, so the next failure may show a new box. Further
    // failures within one occasion add no box.
    QCoreApplication::processEvents();  // back in the event loop: the next occasion

    // Closing: the last set list and slot, the panel widths, then every setting.
    store.IniSetAndStore("LastSetList", 12);
    store.IniSetAndStore("LastSlot", 40);
    store.IniSet("ListWidth", 250);
    store.IniSet("SyncWidth", 250);
    store.IniStoreAll();
    // All the failed writes while closing together produced only one more box.
    QCOMPARE(messages.Boxes().size(), 2);
    QCoreApplication::processEvents();

    // Every setting written at once: one box that counts the rest.
    store.IniStoreAll();
    QCOMPARE(messages.Boxes().size(), 3);
    // With N registered entries, one failure is named in the box and the rest are counted as "N-1
    // more".
    const QString more = QStringLiteral("%1 more").arg(store.Entries().size() - 1);
    QVERIFY2(messages.Boxes()[2].text.contains(more), qPrintable(messages.Boxes()[2].text));
    // Nothing was lost in memory.
    QCOMPARE(store.IniGetInt("LastSlot"), 40);
}

void SettingsBackendTest::windowPlacementRoundTrips() {
    MemoryBackend backend;
    const QString path = WindowPlacementPath();
    QCOMPARE(path, QStringLiteral("Software\\Velmar\\Window"));
    QMainWindow empty;
    // It returns false and leaves the window as it is when nothing has been stored.
    QVERIFY(!RestoreWindowPlacement(backend, path, empty));  // nothing stored yet

    QMainWindow first;
    first.setGeometry(40, 50, 700, 500);  // on the test screen (800 x 800): it stays as it was
    QCOMPARE(StoreWindowPlacement(backend, path, first), std::nullopt);
    QMainWindow second;
    QVERIFY(RestoreWindowPlacement(backend, path, second));
    QCOMPARE(second.geometry(), QRect(40, 50, 700, 500));
    // One stored near the bottom edge (the screen was larger then) comes back wholly on it.
    first.setGeometry(40, 780, 700, 500);
    QCOMPARE(StoreWindowPlacement(backend, path, first), std::nullopt);
    QMainWindow pulled;
    QVERIFY(RestoreWindowPlacement(backend, path, pulled));
    QVERIFY(pulled.screen()->availableGeometry().contains(pulled.frameGeometry()));
    QCOMPARE(pulled.geometry().size(), QSize(700, 500));

    (void)backend.Write(path, "Geometry", "not base64 !!");
    QMainWindow third;
    const QRect before = third.geometry();
    QVERIFY(!RestoreWindowPlacement(backend, path, third));
    QCOMPARE(third.geometry(), before);
}

QTEST_MAIN(SettingsBackendTest)
#include "test_settings_backend.moc"
