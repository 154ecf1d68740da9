// The main window's file commands: the three prompts about unsaved changes, Save As, a save
// that fails, the autosave copy, a failed open after a good one, and a picture of the window.

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "document/Document.h"
#include "mainwindow/MainControls.h"
#include "test_mainwindow_fixture.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// Loads the path into a fresh Document, apart from the window, so the name is what is really on
// disk; a failed load returns a marker that matches no expected name, so the comparison fails
// showing it.
std::string SlotNameIn(const QString& path, int a, int s) {
    Document doc;
    const LoadResult result = doc.LoadFile(path.toStdString());
    return result.ok ? doc.GetSlotName(a, s) : std::string("<load failed>");
}

}  // namespace

// initTestCase writes the fixture once; init copies it to live.pcg in a new temporary directory
// before every test, so each test saves over its own copy, and resetting dir_ removes the previous
// directory with its files.
class TestMainWindowFile : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void promptsAboutUnsavedChanges_data();
    void promptsAboutUnsavedChanges();
    void noPromptWithoutChanges();
    void saveAsChangesTitleAndNextTarget();
    void failedSaveKeepsWindowOpen();
    void fileChangedByAnotherProgram_data();
    void fileChangedByAnotherProgram();
    void autosaveWritesCopyAndKeepsFlag();
    void tabsInCommentAreReportedOnSave();
    void failedOpenKeepsDocumentShown();
    void failedFirstOpenLeavesNoDocument();
    void relativePathIsRememberedAbsolute();
    void grabWindowWithDemoFile();

  private:
    // A window on a fresh copy of the fixture, with slot 4 of set list 0 renamed by typing.
    std::unique_ptr<TestFormMain> StartModified();

    QTemporaryDir fixtureDir_;
    QString fixture_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;
};

void TestMainWindowFile::initTestCase() {
    UseTestLocations();
    QVERIFY(fixtureDir_.isValid());
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 11});
    fixtures::PutSlotName(image, 0, 4, "Before");
    fixtures::FixChecksum(image);
    fixture_ = WritePcg(fixtureDir_.filePath("fixture.pcg"), image);
}

void TestMainWindowFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    file_ = dir_->filePath("live.pcg");
    QVERIFY(QFile::copy(fixture_, file_));
}

std::unique_ptr<TestFormMain> TestMainWindowFile::StartModified() {
    // The typed "After" over the selected name is what sets the modified flag the prompt tests
    // start from.
    auto form = StartWindow({file_});
    form->ShowSetList(0, false, true);
    form->ShowSlot(4, true);
    form->EditSlotName()->setFocus();
    form->EditSlotName()->selectAll();
    QTest::keyClicks(form->EditSlotName(), "After");
    return form;
}

void TestMainWindowFile::promptsAboutUnsavedChanges_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("goesOn");  // the open dialog appears / the window closes
    for (const char* where : {"open", "exit", "close"}) {
        // Yes saves and goes on, No goes on without saving, Cancel stops, for Open, the Exit
        // button and the window's close alike.
        QTest::addRow("%s, Yes", where) << where << kAnswerYes << true << true;
        QTest::addRow("%s, No", where) << where << kAnswerNo << false << true;
        QTest::addRow("%s, Cancel", where) << where << kAnswerCancel << false << false;
    }
}

void TestMainWindowFile::promptsAboutUnsavedChanges() {
    QFETCH(QString, where);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, goesOn);
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedFileDialogs dialogs;
    auto form = StartModified();
    QVERIFY(form->Doc().FileModified());
    boxes.AnswerYesNoCancel(answer);
    if (where == "open") {
        // The open dialog appears only after Yes or No; it is answered with nothing, so no other
        // file is loaded.
        if (goesOn) dialogs.Answer(std::nullopt);
        form->Button("ButtonOpen")->click();
        QCOMPARE(dialogs.ShownDialogs().size(), goesOn ? 1 : 0);
        if (goesOn) {
            const FileDialogRequest& request = dialogs.ShownDialogs().first().request;
            QCOMPARE(request.filter, QString("PCG files (*.pcg)|*.pcg|All files (*.*)|*.*"));
            QCOMPARE(request.defaultExtension, QString("pcg"));
            // The open dialog starts at the current file and filters for .pcg first.
            QCOMPARE(request.initialPath, file_);
        }
    } else if (where == "exit") {
        form->Button("ButtonExit")->click();
        QCOMPARE(form->isVisible(), !goesOn);
    } else {
        // close() returns whether the window really closed, which is false after Cancel.
        QCOMPARE(form->close(), goesOn);
    }
    // Exactly one question, with the text of its place.
    const QStringList asked = boxes.Texts(ScriptedMessages::Kind::YesNoCancel);
    // The text differs in one capital: Open asks "Save changes to <path> ?", Exit and close "Save
    // Changes to <path> ?".
    const QString prefix = where == "open" ? "Save changes to " : "Save Changes to ";
    QCOMPARE(asked, QStringList{prefix + file_ + " ?"});
    QCOMPARE(boxes.Boxes().first().caption, QString("VELMAR"));
    QCOMPARE(SlotNameIn(file_, 0, 4), std::string(saved ? "After" : "Before"));
    // After Open the flag is clear only if Yes saved; No keeps it because the dialog loaded
    // nothing.
    if (where == "open") QCOMPARE(form->Doc().FileModified(), !saved);
    if (!goesOn) {
        // Cancel keeps the changes; a later close asks again.
        QVERIFY(form->Doc().FileModified());
        // Answered No, the second question lets the window close, and it is counted as the second
        // one asked.
        boxes.AnswerYesNoCancel(kAnswerNo);
        QVERIFY(form->close());
        QCOMPARE(boxes.Texts(ScriptedMessages::Kind::YesNoCancel).size(), 2);
    }
}

void TestMainWindowFile::noPromptWithoutChanges() {
    MemorySettings settings;
    ScriptedMessages boxes;  // any question would fail the test
    ScriptedFileDialogs dialogs;
    auto form = StartWindow({file_});
    dialogs.Answer(std::nullopt);
    // Ctrl+O on the slot view goes straight to the open dialog when nothing changed.
    PressKey(form->ComboSlotNr(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs.ShownDialogs().size(), 1);
    QVERIFY(form->close());
    QVERIFY(boxes.Boxes().isEmpty());
}

void TestMainWindowFile::saveAsChangesTitleAndNextTarget() {
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedFileDialogs dialogs;
    auto form = StartModified();
    const QString renamed = dir_->filePath("renamed.pcg");
    dialogs.Answer(renamed);
    // F12 is Save As: a save dialog starting at the current file; the answer becomes the title and
    // gets the changes, while the old file keeps "Before" and the flag is cleared.
    PressKey(form->ComboSlotNr(), Qt::Key_F12);
    QCOMPARE(dialogs.ShownDialogs().size(), 1);
    QVERIFY(dialogs.ShownDialogs().first().save);
    QCOMPARE(dialogs.ShownDialogs().first().request.initialPath, file_);
    QCOMPARE(ShownTitle(*form), "VELMAR - " + renamed);
    QCOMPARE(SlotNameIn(renamed, 0, 4), std::string("After"));
    QCOMPARE(SlotNameIn(file_, 0, 4), std::string("Before"));
    QVERIFY(!form->Doc().FileModified());

    // The next save (Ctrl+S) goes to the new name; the old file stays as it was.
    form->EditSlotName()->setText("Third");
    // Ctrl+S now writes renamed.pcg only, and close stores it as Filename.
    PressKey(form->ComboSlotNr(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(SlotNameIn(renamed, 0, 4), std::string("Third"));
    QCOMPARE(SlotNameIn(file_, 0, 4), std::string("Before"));
    QVERIFY(form->close());
    QCOMPARE(settings.Stored("Filename"), renamed);
    QVERIFY(boxes.Boxes().isEmpty());
}

void TestMainWindowFile::failedSaveKeepsWindowOpen() {
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedFileDialogs dialogs;
    auto form = StartModified();
    // A folder that does not exist makes the write fail; the error is code 010 with the system's
    // reason on a second line.
    const QString unwritable = dir_->filePath("no/such/folder/x.pcg");
    dialogs.Answer(unwritable);
    form->ButtonSaveAsClick();
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"Error 010: Cannot write file!\nNo such file or directory"});
    QVERIFY(form->Doc().FileModified());
    // The document keeps its name: title, next save and remembered file.
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file_ + "*");
    QCOMPARE(form->FileName(), file_);

    // Exit and the close box, answered Yes, while the file is read-only: the save is refused
    // and nothing is lost.
    const QByteArray original = ReadAll(file_);
    // With the file read-only, Yes at Exit and then at close each try a save that fails, so three
    // errors are counted in all, the window stays and close() returns false.
    QVERIFY(QFile::setPermissions(file_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    boxes.AnswerYesNoCancel(kAnswerYes);
    form->Button("ButtonExit")->click();
    QVERIFY(form->isVisible());
    QVERIFY(form->Doc().FileModified());
    boxes.AnswerYesNoCancel(kAnswerYes);
    QVERIFY(!form->close());
    QVERIFY(form->Doc().FileModified());
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error).size(), 3);
    QVERIFY(boxes.Texts(ScriptedMessages::Kind::Error).last().startsWith(
        "Error 010: Cannot write file!\n"));
    // The refused saves leave the file byte for byte as it was.
    QCOMPARE(ReadAll(file_), original);
    boxes.AnswerYesNoCancel(kAnswerNo);
    QVERIFY(form->close());
    QVERIFY(settings.Stored("Filename") == file_);
}

void TestMainWindowFile::fileChangedByAnotherProgram_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("Yes overwrites") << true;
    QTest::newRow("No keeps the other program's file") << false;
}

void TestMainWindowFile::fileChangedByAnotherProgram() {
    QFETCH(bool, overwrite);
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartModified();
    // Another program rewrites the file after the load.
    QFile other(file_);
    // One byte appended after the load is enough for the save to notice the file changed.
    QVERIFY(other.open(QIODevice::Append));
    QVERIFY(other.write("x") == 1);
    other.close();
    const QByteArray theirs = ReadAll(file_);

    boxes.AnswerYesNo(overwrite);
    PressKey(form->ComboSlotNr(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::YesNo),
             QStringList{file_ + " was changed by another program since it was loaded. "
                                 "Overwrite it?"});
    // Yes writes over the file and clears the flag; No leaves the other program's bytes and keeps
    // the flag.
    QCOMPARE(form->Doc().FileModified(), !overwrite);
    if (overwrite) {
        QCOMPARE(SlotNameIn(file_, 0, 4), std::string("After"));
        return;
    }
    QCOMPARE(ReadAll(file_), theirs);
    // Closing with Yes asks again; No there too keeps the window open.
    boxes.AnswerYesNoCancel(kAnswerYes).AnswerYesNo(false);
    QVERIFY(!form->close());
    boxes.AnswerYesNoCancel(kAnswerNo);
    QVERIFY(form->close());
}

void TestMainWindowFile::autosaveWritesCopyAndKeepsFlag() {
    MemorySettings settings;
    ScriptedMessages boxes;
    const QByteArray tempBefore = qgetenv("TEMP");
    // TEMP points at the test directory so the autosave copy, named after live.pcg, lands where
    // the test looks for it; the old value is put back at the end.
    qputenv("TEMP", dir_->path().toLocal8Bit());
    const QString copy = dir_->filePath("Velmar_Autosave_live.pcg");

    settings.Put("AutoSave", "0");
    auto form = StartModified();
    // With AutoSave "0" the timer writes no copy.
    form->TimerAutoSaveTimer();
    QVERIFY(!QFile::exists(copy));

    settings.Put("AutoSave", "1");
    // Put changes only the stored value; IniLoad reads it back into the program before the timer
    // runs again.
    Ini().IniLoad("AutoSave");
    form->TimerAutoSaveTimer();
    // The copy holds the typed change while live.pcg still has "Before"; the flag and the "*" in
    // the title stay because the document itself is not saved.
    QCOMPARE(SlotNameIn(copy, 0, 4), std::string("After"));
    QCOMPARE(SlotNameIn(file_, 0, 4), std::string("Before"));
    QVERIFY(form->Doc().FileModified());
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file_ + "*");
    boxes.AnswerYesNoCancel(kAnswerNo);  // the changes are still unsaved at exit
    QVERIFY(form->close());
    qputenv("TEMP", tempBefore);
}

void TestMainWindowFile::tabsInCommentAreReportedOnSave() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSlot(2, true);
    form->MemoComment()->setFocus();
    // The tab is put in with setPlainText while the editor has the focus, so the save starts from
    // the editor.
    form->MemoComment()->setPlainText("one\ttwo");
    // Ctrl+S with the editor focused: the message once, though the box takes the focus.
    PressKey(form->MemoComment(), Qt::Key_S, Qt::ControlModifier);
    // The info is shown once although the box takes the focus from the editor; the tab becomes a
    // space both in the editor and in the saved file.
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Info),
             QStringList{"Info: TABS have been deleted. KRONOS cannot handle them"});
    QCOMPARE(form->MemoComment()->toPlainText(), QString("one two"));
    Document saved;
    QVERIFY(saved.LoadFile(file_.toStdString()).ok);
    QCOMPARE(saved.GetSlotComment(0, 2), std::string("one two"));
}

void TestMainWindowFile::failedOpenKeepsDocumentShown() {
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedFileDialogs dialogs;
    const QString broken = dir_->filePath("broken.pcg");
    // A file built without its SBK part fails to load after a good one was opened.
    WritePcg(broken, fixtures::GeneratePcg({.seed = 3, .variant = fixtures::PcgVariant::NoSbk}));
    auto form = StartWindow({file_});
    form->ShowSetList(5, true, true);
    form->ShowSlot(7, true);
    dialogs.Answer(broken);
    form->ButtonOpenClick();
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error).size(), 1);
    QVERIFY(form->Doc().HasImage());
    QCOMPARE(form->FileName(), file_);
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file_);
    QCOMPARE(form->ComboListNr()->count(), 128);
    QCOMPARE(form->ComboSlotNr()->count(), 128);
    // The failed open leaves the earlier document shown as it was: name, title, 128 set lists and
    // 128 slots, list 5 and slot "007".
    QCOMPARE(form->CurrentSetList(), 5);
    QCOMPARE(form->Widgets().editSlotNr->text(), QString("007"));
    QVERIFY(form->Button("ButtonSave")->isEnabled());
    // The kept document is still the one saved, to its own file.
    form->EditSlotName()->setText("Kept");
    form->ButtonSaveClick();
    // Saving still writes to the first file, now with the name "Kept".
    QCOMPARE(SlotNameIn(file_, 5, 7), std::string("Kept"));
    QVERIFY(form->close());
    QCOMPARE(settings.Stored("Filename"), file_);
}

void TestMainWindowFile::failedFirstOpenLeavesNoDocument() {
    MemorySettings settings;
    ScriptedMessages boxes;
    const QString broken = dir_->filePath("broken.pcg");
    // A file with its SBK part twice fails as the first file, so no document is loaded at all.
    WritePcg(broken, fixtures::GeneratePcg({.seed = 3, .variant = fixtures::PcgVariant::SbkTwice}));
    auto form = StartWindow({broken});
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error).size(), 1);
    QVERIFY(!form->Doc().HasImage());
    QVERIFY(form->FileName().isEmpty());
    QCOMPARE(ShownTitle(*form), QString("VELMAR 1.0.4"));
    QCOMPARE(form->ComboListNr()->count(), 0);
    QVERIFY(!form->Button("ButtonSave")->isEnabled());
    QVERIFY(form->close());
    // Closing without a document stores an empty Filename and "0" as LastSetList.
    QCOMPARE(settings.Stored("Filename"), QString());
    QCOMPARE(settings.Stored("LastSetList"), QString("0"));
}

void TestMainWindowFile::relativePathIsRememberedAbsolute() {
    MemorySettings settings;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
    // The relative argument is resolved against the current directory at start, which is restored
    // before the checks; FileName, title and the stored Filename all hold the absolute path.
    auto form = StartWindow({"live.pcg"});
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(form->Doc().FileLoaded());
    QCOMPARE(form->FileName(), file_);
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file_);
    QVERIFY(form->close());
    QCOMPARE(settings.Stored("Filename"), file_);
}

void TestMainWindowFile::grabWindowWithDemoFile() {
    MemorySettings settings;
    const QString demo = WritePcg(dir_->filePath("demo.pcg"), fixtures::GeneratePcg());
    auto form = StartWindow({demo});
    // The design size: the window opened fitted to the smaller test screen.
    form->resize(TFormMain::kWidth, TFormMain::kHeight);
    form->ShowSetList(0, true, true);
    form->ComboSlotNr()->setFocus();
    QApplication::processEvents();
    const QImage picture = form->grab().toImage();
    QCOMPARE(picture.size(), QSize(1280, 768));
    // The accent colour on the bar's buttons, the views on black.
    const QPoint exitButton = form->Button("ButtonExit")->geometry().center();
    // The pixel 30 px left of the Exit button's centre must have the accent colour.
    QCOMPARE(QColor(picture.pixel(exitButton.x() - 30, exitButton.y())), QColor(253, 190, 2));
    const QString out = QCoreApplication::applicationDirPath() + "/mainwindow-demo.png";
    // The picture is saved next to the test binary and its path logged.
    QVERIFY(picture.save(out));
    qInfo("window picture: %s", qPrintable(out));
}

QTEST_MAIN(TestMainWindowFile)
#include "test_mainwindow_file.moc"
