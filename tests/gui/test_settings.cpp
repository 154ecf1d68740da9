/*
 * Tests the settings store: a table of entries is registered into an IniStore over an in-memory
 * backend, and each entry has a value name, a type, a default text and, optionally, a control and
 * window it is bound to. The tests drive loading, where backend text becomes a typed value and
 * missing, blank, bad or out-of-range text falls back to the default; storing, where the value or
 * the open control's content becomes text; and Show, which puts a value into a control. They also
 * check how key paths are built and that names match without regard to case. ScriptedMessages
 * collects the info boxes so that the tests can count and read them. Windows made here are found
 * by their object name, standing in for the program's forms.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>
#include <QtTest/QtTest>
#include <memory>

#include "settings/IniStore.h"
#include "settings/SettingsTable.h"
#include "support/ScriptedMessages.h"

using namespace velmar;

namespace {

// The path that key "Software\\Velmar" with section "Main" resolves to; every test reads and
// writes stored text here.
const QString kMain = QStringLiteral("Software\\Velmar\\Main");

// A store over memory with the program's table registered.
struct Fixture {
    // Raw pointer kept after the store takes ownership on the next line; it is declared first so
    // that it is set before the store is built, and it lives as long as the store.
    MemoryBackend* backend = new MemoryBackend;
    IniStore store{std::unique_ptr<IniBackend>(backend)};
    // Registration only builds the entries; their values stay unset until a load.
    Fixture() { RegisterSettings(store); }
    // Writes straight to the backend, bypassing the store, as text left by an earlier run would
    // be.
    void Put(const QString& name, const QString& value) {
        (void)backend->Write(kMain, name, value);
    }
    [[nodiscard]] QString Stored(const QString& name) const { return backend->Read(kMain, name); }
};

// A top-level window with the given object name.
std::unique_ptr<QWidget> Window(const QString& name) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(name);
    return window;
}

template <typename T>
T* Control(QWidget& window, const QString& name) {
    // Parented to the window, so it goes away with it; the object name is what an entry's control
    // name must match.
    auto* control = new T(&window);
    control->setObjectName(name);
    return control;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void tableRegistersTheSettingsInOrder();
    void loadReadsStoredTextsByType_data();
    void loadReadsStoredTextsByType();
    void realsUseTheUserLocale();
    void unconvertibleTextIsReportedAndTheDefaultKept();
    void outOfRangeStoredValueIsReportedAndTheDefaultUsed_data();
    void outOfRangeStoredValueIsReportedAndTheDefaultUsed();
    void valuesSetByTheProgramAreStoredWithinTheRange();
    void keyPathFollowsTheKeyRule_data();
    void keyPathFollowsTheKeyRule();
    void valueNamesMatchWithoutRegardToCase();
    void iniGetOfAMissingNameShowsTheMessageAndKeepsTheOutput();
    void iniSetStoresTheOpenControlsContent();
    void storeAllWithTheDialogClosedWritesMemoryValues();
    void showAndStoreFollowTheControlKind();
    void showOfAMissingControlShowsItsMessage();
    void storeOfAnUnconvertibleControlTextWritesNothing();
};

void SettingsTest::tableRegistersTheSettingsInOrder() {
    struct Row {
        const char* name;
        IniType type;
        const char* defaultText;
        const char* control;
        const char* window;
    };
    // Expected registration order; an empty control and window mean the setting has no bound
    // control.
    const Row expected[] = {
        {"Filename", IniType::Text, "", "EditFileName", "FormMain"},
        {"LastSetList", IniType::Integer, "0", "", ""},
        {"LastSlot", IniType::Integer, "0", "", ""},
        {"Columns", IniType::Integer, "0", "EditNumCols", "FormMain"},
        {"SameName", IniType::Boolean, "1", "CheckSameName", "FormMain"},
        {"SimilarName", IniType::Boolean, "1", "CheckSimilarName", "FormMain"},
        {"SameComment", IniType::Boolean, "0", "CheckSameComment", "FormMain"},
        {"SimilarComment", IniType::Boolean, "0", "CheckSimilarComment", "FormMain"},
        {"SimilarPercentage", IniType::Integer, "50", "", ""},
        {"DonationPressed1.0.4", IniType::Boolean, "0", "", ""},
        {"AutoOpenFile", IniType::Boolean, "1", "CheckAutoOpen", "FormOptions"},
        {"AutoSave", IniType::Boolean, "0", "CheckAutoSave", "FormOptions"},
        {"DeleteDragSource", IniType::Boolean, "0", "CheckDeleteDragSource", "FormOptions"},
        {"ListWidth", IniType::Integer, "200", "", ""},
        {"SyncWidth", IniType::Integer, "200", "", ""},
        {"ListZoom", IniType::Integer, "100", "", ""},
    };
    Fixture f;
    const auto& entries = f.store.Entries();
    // The counts must match exactly, so any new setting must be added to this table too.
    QCOMPARE(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TIniEntry& e = entries[i];
        QCOMPARE(e.valueName, QString::fromLatin1(expected[i].name));
        QCOMPARE(e.type, expected[i].type);
        QCOMPARE(e.defaultText, QString::fromLatin1(expected[i].defaultText));
        QCOMPARE(e.controlName, QString::fromLatin1(expected[i].control));
        QCOMPARE(e.windowName, QString::fromLatin1(expected[i].window));
        QCOMPARE(e.KeyPath(), kMain);
        QVERIFY(!e.value.isValid());  // unset until loaded
    }
    // First run: everything takes its default, and storing writes every value.
    f.store.IniLoadAll();
    QCOMPARE(f.store.IniGetInt("ListWidth"), 200);
    QCOMPARE(f.store.IniGetBool("AutoOpenFile"), true);
    // With nothing stored, each entry writes its default text, e.g. ListWidth "200".
    f.store.IniStoreAll();
    for (const Row& row : expected)
        QCOMPARE(f.Stored(row.name), QString::fromLatin1(row.defaultText));
}

void SettingsTest::loadReadsStoredTextsByType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("expected");
    // The type travels as an int and is cast back to IniType when the entry is built.
    const int text = int(IniType::Text), integer = int(IniType::Integer),
              boolean = int(IniType::Boolean), colour = int(IniType::Colour);
    QTest::newRow("missing integer") << integer << "200" << false << "" << QVariant(200);
    // Blank text counts as missing, so the default 200 is used.
    QTest::newRow("blank integer") << integer << "200" << true << "   " << QVariant(200);
    QTest::newRow("integer") << integer << "200" << true << "-17" << QVariant(-17);
    // An empty default with empty stored text gives 0.
    QTest::newRow("integer empty default") << integer << "" << true << "" << QVariant(0);
    QTest::newRow("missing text") << text << "x.pcg" << false << "" << QVariant("x.pcg");
    QTest::newRow("blank text") << text << "x.pcg" << true << " \t " << QVariant("x.pcg");
    QTest::newRow("text kept untrimmed") << text << "" << true << " a.pcg " << QVariant(" a.pcg ");
    QTest::newRow("bool 1") << boolean << "0" << true << "1" << QVariant(true);
    QTest::newRow("bool 0") << boolean << "1" << true << "0" << QVariant(false);
    // Only "1" reads as true: "true" and "yes" give false, yet blank or missing text falls back to
    // the default true.
    QTest::newRow("bool true is false") << boolean << "1" << true << "true" << QVariant(false);
    QTest::newRow("bool yes is false") << boolean << "1" << true << "yes" << QVariant(false);
    QTest::newRow("bool missing default") << boolean << "1" << false << "" << QVariant(true);
    QTest::newRow("bool blank default") << boolean << "1" << true << "  " << QVariant(true);
    // 179965 in decimal is 0x0002BEFD.
    QTest::newRow("colour") << colour << "0" << true << "179965" << QVariant(0x0002BEFD);
}

void SettingsTest::loadReadsStoredTextsByType() {
    QFETCH(int, type);
    QFETCH(QString, defaultText);
    QFETCH(bool, present);
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);
    ScriptedMessages messages;
    MemoryBackend backend;
    // The value is written under "probe" while the entry is named "Probe", so the load also shows
    // that names match without regard to case.
    TIniEntry entry{"Software\\Velmar", "Main", "Probe", IniType(type), {}, defaultText, {}, {}};
    if (present) (void)backend.Write(kMain, "probe", stored);
    // Load returns nullopt when it succeeds, and a value otherwise.
    QCOMPARE(entry.Load(backend), std::nullopt);
    QCOMPARE(entry.value, expected);
}

void SettingsTest::realsUseTheUserLocale() {
    const QLocale saved;
    // The German locale uses a decimal comma: "1234,5" loads as 1234.5, and 0.25 is stored as
    // "0,25".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MemoryBackend backend;
    TIniEntry entry{"Software\\Velmar", "Main", "Ratio", IniType::Real, {}, "0", {}, {}};
    (void)backend.Write(kMain, "Ratio", "1234,5");
    QCOMPARE(entry.Load(backend), std::nullopt);
    QCOMPARE(entry.value.toDouble(), 1234.5);
    entry.value = 0.25;
    QCOMPARE(entry.Store(backend), std::nullopt);
    QCOMPARE(backend.Read(kMain, "Ratio"), QStringLiteral("0,25"));
    // Dates keep a four-digit year so that they read back in the right century.
    TIniEntry date{"Software\\Velmar",  "Main", "Day", IniType::Date,
                   QDate(2026, 12, 10), "",     {},    {}};
    QCOMPARE(date.Store(backend), std::nullopt);
    // The value is cleared first, so the date compared afterwards must come from the backend.
    date.value.clear();
    QCOMPARE(date.Load(backend), std::nullopt);
    QCOMPARE(date.value.toDate(), QDate(2026, 12, 10));
    QLocale::setDefault(saved);
}

void SettingsTest::unconvertibleTextIsReportedAndTheDefaultKept() {
    ScriptedMessages messages;
    Fixture f;
    f.Put("Columns", "abc");
    f.Put("ListWidth", "250");
    f.store.IniLoadAll();
    // The damaged value is reported, the others still load.
    QCOMPARE(messages.Texts(ScriptedMessages::Kind::Info),
             QStringList{QStringLiteral("'abc' is not a valid integer value")});
    // The fallback -1 is not returned: Columns holds its default 0 once the bad text is refused.
    QCOMPARE(f.store.IniGetInt("Columns", -1), 0);
    QCOMPARE(f.store.IniGetInt("ListWidth"), 250);
    QCOMPARE(f.store.IniGetInt("SyncWidth"), 200);

    // A value set by the program that is not of the entry's type is refused the same way.
    messages.ClearBoxes();
    // IniSet returns 2 for a value that cannot be converted, and nothing reaches the backend.
    QCOMPARE(f.store.IniSet("LastSlot", QStringLiteral("twelve")), 2);
    QCOMPARE(messages.Texts(ScriptedMessages::Kind::Info).size(), 1);
    QCOMPARE(f.Stored("LastSlot"), QString());
}

void SettingsTest::outOfRangeStoredValueIsReportedAndTheDefaultUsed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("reported");
    // The rows bracket each range: SimilarPercentage 50 to 90, Columns 0 to 9, ListWidth down to
    // 40, SyncWidth up to 2000, ListZoom 60 to 300, LastSetList up to 127 and LastSlot from 0. A
    // value outside falls back to the default and is reported once.
    QTest::newRow("percentage far above") << "SimilarPercentage"
                                          << "500" << 50 << true;
    QTest::newRow("percentage negative") << "SimilarPercentage"
                                         << "-20" << 50 << true;
    QTest::newRow("percentage below") << "SimilarPercentage"
                                      << "49" << 50 << true;
    QTest::newRow("percentage above") << "SimilarPercentage"
                                      << "91" << 50 << true;
    QTest::newRow("percentage top") << "SimilarPercentage"
                                    << "90" << 90 << false;
    QTest::newRow("columns above") << "Columns"
                                   << "10" << 0 << true;
    QTest::newRow("columns 12") << "Columns"
                                << "12" << 0 << true;
    QTest::newRow("columns negative") << "Columns"
                                      << "-1" << 0 << true;
    QTest::newRow("columns top") << "Columns"
                                 << "9" << 9 << false;
    QTest::newRow("list width negative") << "ListWidth"
                                         << "-100" << 200 << true;
    QTest::newRow("list width below") << "ListWidth"
                                      << "39" << 200 << true;
    QTest::newRow("list width bottom") << "ListWidth"
                                       << "40" << 40 << false;
    QTest::newRow("sync width above") << "SyncWidth"
                                      << "2001" << 200 << true;
    QTest::newRow("sync width top") << "SyncWidth"
                                    << "2000" << 2000 << false;
    QTest::newRow("list zoom below") << "ListZoom"
                                     << "59" << 100 << true;
    QTest::newRow("list zoom top") << "ListZoom"
                                   << "300" << 300 << false;
    QTest::newRow("set list above") << "LastSetList"
                                    << "128" << 0 << true;
    QTest::newRow("set list top") << "LastSetList"
                                  << "127" << 127 << false;
    QTest::newRow("slot negative") << "LastSlot"
                                   << "-1" << 0 << true;
    QTest::newRow("slot bottom") << "LastSlot"
                                 << "0" << 0 << false;
}

void SettingsTest::outOfRangeStoredValueIsReportedAndTheDefaultUsed() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(int, expected);
    QFETCH(bool, reported);
    ScriptedMessages messages;
    Fixture f;
    f.Put(name, stored);
    f.store.IniLoadAll();
    // The fallback -999 is never expected, since every loaded entry holds a value.
    QCOMPARE(f.store.IniGetInt(name, -999), expected);
    const QStringList boxes = messages.Texts(ScriptedMessages::Kind::Info);
    QCOMPARE(boxes.size(), reported ? 1 : 0);
    if (reported) {
        // The message must name both the setting and the refused text.
        QVERIFY2(boxes[0].contains(name) && boxes[0].contains(stored), qPrintable(boxes[0]));
    }
    // Start-up loads some settings a second time: the same damage is not told again.
    f.store.IniLoad(name);
    QCOMPARE(messages.Boxes().size(), boxes.size());
    // The value used is the one written back.
    f.store.IniStoreAll();
    QCOMPARE(f.Stored(name), QString::number(expected));
}

void SettingsTest::valuesSetByTheProgramAreStoredWithinTheRange() {
    ScriptedMessages messages;
    Fixture f;
    f.store.IniLoadAll();
    // A panel dragged wider than the range (a very large screen) is remembered at its end, so
    // the next start does not refuse it.
    f.store.IniSet("ListWidth", 2600);
    QCOMPARE(f.Stored("ListWidth"), QStringLiteral("2000"));
    QCOMPARE(f.store.IniGetInt("ListWidth"), 2000);
    // A bound control with a wider range than the setting's.
    auto main = Window("FormMain");
    auto* spin = Control<QSpinBox>(*main, "EditNumCols");
    // The spin box allows up to 16, while Columns ends at 9, so storing 14 writes "9".
    spin->setRange(0, 16);
    spin->setValue(14);
    f.store.IniStoreForm("FormMain");
    QCOMPARE(f.Stored("Columns"), QStringLiteral("9"));
    // Reloading raises no box, since both clamped values now lie inside their ranges.
    f.store.IniLoadAll();
    QCOMPARE(f.store.IniGetInt("ListWidth"), 2000);
    QCOMPARE(f.store.IniGetInt("Columns"), 9);
    QVERIFY(messages.Boxes().isEmpty());
}

void SettingsTest::keyPathFollowsTheKeyRule_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("path");
    // The rows show the rule. A key starting with "Software", in any case, is kept and cut at its
    // first dot. Any other key is cut at its first dot and put under a fixed prefix. The section
    // is then appended.
    QTest::newRow("program") << "Software\\Velmar"
                             << "Main"
                             << "Software\\Velmar\\Main";
    QTest::newRow("window") << "Software\\Velmar"
                            << "Window"
                            << "Software\\Velmar\\Window";
    QTest::newRow("ini name") << "Tool.ini"
                              << "Main"
                              << "Software\\Pellax\\Tool\\Main";
    QTest::newRow("first dot cuts") << "My.Tool.ini"
                                    << "S"
                                    << "Software\\Pellax\\My\\S";
    QTest::newRow("software any case") << "SOFTWARE\\A.b"
                                       << "S"
                                       << "SOFTWARE\\A\\S";
    QTest::newRow("prefix only counts") << "SoftwareX"
                                        << "S"
                                        << "SoftwareX\\S";
    QTest::newRow("short key") << "Soft"
                               << "S"
                               << "Software\\Pellax\\Soft\\S";
}

void SettingsTest::keyPathFollowsTheKeyRule() {
    QFETCH(QString, key);
    QFETCH(QString, section);
    QFETCH(QString, path);
    QCOMPARE(IniKeyPath(key, section), path);
}

void SettingsTest::valueNamesMatchWithoutRegardToCase() {
    ScriptedMessages messages;
    Fixture f;
    f.Put("Filename", "C:\\live.pcg");
    // Loading through an upper-case spelling loads the entry named "Filename".
    f.store.IniLoad("FILENAME");
    for (const char* name : {"filename", "FILENAME", "FileName"}) {
        QCOMPARE(f.store.IniGetText(name), QStringLiteral("C:\\live.pcg"));
    }
    // Storing through another spelling writes the value under the entry's own name.
    QCOMPARE(f.store.IniSetAndStore("FileName", QStringLiteral("D:\\set.pcg")), 0);
    QCOMPARE(f.Stored("Filename"), QStringLiteral("D:\\set.pcg"));
    QCOMPARE(f.backend->WriteCount(), 3);  // Put, IniSet's Store, the Store once more
    QVERIFY(messages.Boxes().isEmpty());
    // An unknown name gives -1 from IniSet.
    QCOMPARE(f.store.IniSet("NoSuchName", 1), -1);
}

void SettingsTest::iniGetOfAMissingNameShowsTheMessageAndKeepsTheOutput() {
    ScriptedMessages messages;
    Fixture f;
    QVariant out(42);
    // The misspelt name matches nothing: IniGet returns false, leaves the output untouched and
    // shows one info box.
    QVERIFY(!f.store.IniGet("Colums", out));
    QCOMPARE(out, QVariant(42));
    QCOMPARE(messages.Boxes().size(), 1);
    QCOMPARE(messages.Boxes()[0].kind, ScriptedMessages::Kind::Info);
    QCOMPARE(messages.Boxes()[0].caption, QStringLiteral("VELMAR"));
    QCOMPARE(messages.Boxes()[0].text,
             QStringLiteral("Programmfehler (IniGet): Ini-Eintrag <Colums> nicht gefunden!"));
    // The operations by name stay silent when nothing matches.
    f.store.IniLoad("Colums");
    f.store.IniShow("Colums");
    f.store.IniShowForm("FormNone");
    f.store.IniStoreForm("FormNone");
    QCOMPARE(messages.Boxes().size(), 1);
}

void SettingsTest::iniSetStoresTheOpenControlsContent() {
    ScriptedMessages messages;
    Fixture f;
    auto main = Window("formmain");  // window names ignore case too
    // The open control shows other text than the value passed to IniSet; the control's content is
    // what gets stored and kept in memory.
    Control<QLineEdit>(*main, "EditFileName")->setText("C:\\shown.pcg");
    QCOMPARE(f.store.IniSet("Filename", QStringLiteral("C:\\passed.pcg")), 0);
    QCOMPARE(f.Stored("Filename"), QStringLiteral("C:\\shown.pcg"));
    QCOMPARE(f.store.IniGetText("Filename"), QStringLiteral("C:\\shown.pcg"));
    // Destroying the window means the store no longer finds the control.
    main.reset();
    // Without the window the value passed is what is stored.
    f.store.IniSet("Filename", QStringLiteral("C:\\passed.pcg"));
    QCOMPARE(f.Stored("Filename"), QStringLiteral("C:\\passed.pcg"));
    QVERIFY(messages.Boxes().isEmpty());
}

void SettingsTest::storeAllWithTheDialogClosedWritesMemoryValues() {
    ScriptedMessages messages;
    Fixture f;
    f.Put("AutoSave", "1");
    f.Put("AutoOpenFile", "0");
    f.store.IniLoadAll();
    f.Put("AutoSave", "0");  // changed behind the store's back: memory wins at IniStoreAll
    f.store.IniStoreAll();
    QCOMPARE(f.Stored("AutoSave"), QStringLiteral("1"));
    QCOMPARE(f.Stored("AutoOpenFile"), QStringLiteral("0"));
    QCOMPARE(f.Stored("DeleteDragSource"), QStringLiteral("0"));

    // With the dialog open its boxes are what is stored.
    auto options = Window("FormOptions");
    Control<QCheckBox>(*options, "CheckAutoSave")->setChecked(false);
    Control<QCheckBox>(*options, "CheckAutoOpen")->setChecked(true);
    Control<QCheckBox>(*options, "CheckDeleteDragSource")->setChecked(true);
    f.store.IniStoreForm("FormOptions");
    QCOMPARE(f.Stored("AutoSave"), QStringLiteral("0"));
    QCOMPARE(f.Stored("AutoOpenFile"), QStringLiteral("1"));
    QCOMPARE(f.Stored("DeleteDragSource"), QStringLiteral("1"));
    QVERIFY(messages.Boxes().isEmpty());
}

void SettingsTest::showAndStoreFollowTheControlKind() {
    ScriptedMessages messages;
    MemoryBackend backend;
    auto window = Window("FormProbe");
    // Each probe entry uses the control's name as its value name, lives in window "FormProbe" and
    // starts with a value for Show to put in.
    auto entry = [](IniType type, const char* control, QVariant value) {
        return TIniEntry{"Software\\Velmar", "Main", control,     type,
                         std::move(value),   "",     "FormProbe", control};
    };

    auto* edit = Control<QLineEdit>(*window, "EditText");
    auto* memo = Control<QPlainTextEdit>(*window, "MemoText");
    auto* choose = Control<QComboBox>(*window, "ComboChoose");
    choose->addItems({"Auto", "1", "2"});
    auto* editable = Control<QComboBox>(*window, "ComboEdit");
    editable->setEditable(true);
    auto* spin = Control<QSpinBox>(*window, "EditNumCols");
    spin->setRange(0, 16);
    auto* realSpin = Control<QDoubleSpinBox>(*window, "EditReal");
    auto* slider = Control<QSlider>(*window, "TrackPercent");
    slider->setRange(0, 100);
    auto* check = Control<QCheckBox>(*window, "CheckProbe");
    auto* radio = Control<QRadioButton>(*window, "RadioProbe");
    // The group is not a widget; its integer value is the index of the checked button.
    auto* group = new QButtonGroup(window.get());
    group->setObjectName("GroupProbe");
    for (int i = 0; i < 3; ++i) group->addButton(new QRadioButton(window.get()));

    // Show puts the value in, Store reads the user's change back out.
    struct Case {
        TIniEntry entry;
        std::function<bool()> shown;
        std::function<void()> change;
        QString stored;
    };
    std::vector<Case> cases;
    cases.push_back({entry(IniType::Text, "EditText", "a.pcg"),
                     [&] { return edit->text() == "a.pcg"; }, [&] { edit->setText("b.pcg"); },
                     "b.pcg"});
    cases.push_back({entry(IniType::Text, "MemoText", "x"),
                     [&] { return memo->toPlainText() == "x"; },
                     [&] { memo->setPlainText("y\nz"); }, "y\nz"});
    // For a combo box, an integer value selects by index, and storing writes the index.
    cases.push_back({entry(IniType::Integer, "ComboChoose", 2),
                     [&] { return choose->currentIndex() == 2; },
                     [&] { choose->setCurrentIndex(1); }, "1"});
    // Text that matches no item leaves no selection; choosing item 0 stores that item's text,
    // "Auto".
    cases.push_back({entry(IniType::Text, "ComboChoose", "none"),
                     [&] { return choose->currentIndex() == -1; },
                     [&] { choose->setCurrentIndex(0); }, "Auto"});
    cases.push_back({entry(IniType::Text, "ComboEdit", "free"),
                     [&] { return editable->currentText() == "free"; },
                     [&] { editable->setEditText("typed"); }, "typed"});
    cases.push_back({entry(IniType::Integer, "EditNumCols", 4), [&] { return spin->value() == 4; },
                     [&] { spin->setValue(7); }, "7"});
    // An integer entry bound to a real spin box stores the rounded value, so 2.6 becomes "3".
    cases.push_back({entry(IniType::Integer, "EditReal", 3),
                     [&] { return realSpin->value() == 3.0; }, [&] { realSpin->setValue(2.6); },
                     "3"});
    cases.push_back({entry(IniType::Integer, "TrackPercent", 50),
                     [&] { return slider->value() == 50; }, [&] { slider->setValue(80); }, "80"});
    cases.push_back({entry(IniType::Boolean, "CheckProbe", true),
                     [&] { return check->isChecked(); }, [&] { check->setChecked(false); }, "0"});
    cases.push_back({entry(IniType::Boolean, "RadioProbe", true),
                     [&] { return radio->isChecked(); }, [&] { radio->setChecked(false); }, "0"});
    cases.push_back({entry(IniType::Integer, "GroupProbe", 1),
                     [&] { return group->buttons()[1]->isChecked(); },
                     [&] { group->buttons()[2]->setChecked(true); }, "2"});
    // A colour is shown in an edit as decimal text; text that is not a colour is stored as "-1".
    cases.push_back({entry(IniType::Colour, "EditText", 0x0002BEFD),
                     [&] { return edit->text() == "179965"; },
                     [&] { edit->setText("not a colour"); }, "-1"});
    // The hex form #FDBE02 is stored as the same number that 179965 gives.
    cases.push_back({entry(IniType::Colour, "EditText", 0), [] { return true; },
                     [&] { edit->setText("#FDBE02"); }, QString::number(0x0002BEFD)});

    // For each case: Show puts the value in, the check confirms it, the change acts as the user,
    // and Store writes the control's content to the backend.
    for (Case& c : cases) {
        const QByteArray where = c.entry.controlName.toLatin1() + " " + c.stored.toLatin1();
        QVERIFY2(c.entry.Show() == std::nullopt, where);
        QVERIFY2(c.shown(), where);
        c.change();
        QVERIFY2(c.entry.Store(backend) == std::nullopt, where);
        QCOMPARE(backend.Read(kMain, c.entry.valueName), c.stored);
    }
    QVERIFY(messages.Boxes().isEmpty());
}

void SettingsTest::showOfAMissingControlShowsItsMessage() {
    ScriptedMessages messages;
    Fixture f;
    f.store.IniLoadAll();
    auto main = Window("FormMain");
    // Only the exact name matches, so Show cannot find "EditNumCols" here.
    Control<QSpinBox>(*main, "EditNumColumns");  // a near miss is no match
    f.store.IniShow("Columns");
    QCOMPARE(
        messages.Texts(ScriptedMessages::Kind::Info),
        QStringList{QStringLiteral(
            "Programmfehler (IniEntry.Show): Ini-Eintrag [Main] -> Columns  nicht gefunden!")});
}

void SettingsTest::storeOfAnUnconvertibleControlTextWritesNothing() {
    ScriptedMessages messages;
    Fixture f;
    // The arguments are key, section, value name, control, window, default text and type.
    f.store.IniAdd("Software\\Velmar", "Main", "Transpose", "EditTranspose", "FormProbe", "0",
                   IniType::Integer);
    f.store.IniLoadAll();
    auto window = Window("FormProbe");
    // "12a" is not an integer, so storing reports it, writes nothing, and the value in memory
    // stays 0.
    Control<QLineEdit>(*window, "EditTranspose")->setText("12a");
    f.store.IniStoreForm("FormProbe");
    QCOMPARE(messages.Texts(ScriptedMessages::Kind::Info),
             QStringList{QStringLiteral("'12a' is not a valid integer value")});
    QVERIFY(!f.backend->Contains(kMain, "Transpose"));
    QCOMPARE(f.store.IniGetInt("Transpose", -1), 0);
}

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
