// The main window: start-up and closing, the details panel, the modified flag, the size
// buttons and the column rules.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include "document/Layout.h"
#include "mainwindow/MainControls.h"
#include "platform/FileText.h"
#include "test_mainwindow_fixture.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void startUpChoosesFile_data();
    void startUpChoosesFile();
    void aboutOnlyUntilDonated_data();
    void aboutOnlyUntilDonated();
    void firstStartRestoresListAndSlot_data();
    void firstStartRestoresListAndSlot();
    void closingStoresEverything();
    void detailsPanelShowsSlot_data();
    void detailsPanelShowsSlot();
    void fontCodeOutsideTableKeepsFont();
    void showingNeverModifiesTypingDoes();
    void typedTextIsStoredInCodePage();
    void commentLimitRefusesTyping();
    void sizeButtonsChangeSelectedSlots();
    void columnRules();

  private:
    QTemporaryDir dir_;
    QString file_;
};

// The image is edited in place by every Put call, so FixChecksum comes after the last one and
// before WritePcg; set list 3 gets, slot by slot, the transposes and size codes that the details
// rows below expect, and slot 40 of set list 12 gets the name the restore test looks for.
void TestMainWindow::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid());
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 7});
    fixtures::PutSlotName(image, 12, 40, "Restore Me");
    fixtures::PutListName(image, 3, "Details");
    fixtures::PutSlotName(image, 3, 0, "Plain");
    // A raw 0 is what the rows expect to show as "T 0"; nonzero shifts are written through
    // TransposeRaw, as +3 and -5 below.
    fixtures::PutTranspose(image, 3, 0, 0);
    fixtures::PutFontSize(image, 3, 0, 0);
    fixtures::PutSlotName(image, 3, 1, "Medium Up");
    fixtures::PutTranspose(image, 3, 1, fixtures::TransposeRaw(3));
    // The size codes line up with the details rows: 0 S, 1 XS, 2 M, 3 L, 4 XL; code 6 on slot 2
    // has no button and is what fontCodeOutsideTableKeepsFont relies on.
    fixtures::PutFontSize(image, 3, 1, 2);
    fixtures::PutSlotName(image, 3, 2, "Odd Size");
    fixtures::PutFontSize(image, 3, 2, 6);
    fixtures::PutTranspose(image, 3, 2, fixtures::TransposeRaw(-5));
    for (int slot : {3, 4, 5}) fixtures::PutTranspose(image, 3, slot, 0);
    fixtures::PutFontSize(image, 3, 3, 4);
    fixtures::PutFontSize(image, 3, 4, 1);
    fixtures::PutFontSize(image, 3, 5, 3);
    // Stored with \r\n; detailsPanelShowsSlot and showingNeverModifiesTypingDoes expect the editor
    // to show \n and the document to keep \r\n.
    fixtures::PutSlotComment(image, 3, 0, "Count in 4\r\nIntro: pad only");
    fixtures::FixChecksum(image);
    file_ = WritePcg(dir_.filePath("main.pcg"), image);
}

// withArgument passes a path on the command line, autoOpen is the stored AutoOpenFile value, and
// lastFileStored puts the fixture path under Filename; an argument opens even with autoload off,
// the stored file opens only with "1", and an argument naming no file opens nothing.
void TestMainWindow::startUpChoosesFile_data() {
    QTest::addColumn<bool>("withArgument");
    QTest::addColumn<QString>("argumentName");
    QTest::addColumn<QString>("autoOpen");
    QTest::addColumn<bool>("lastFileStored");
    QTest::addColumn<bool>("opened");
    QTest::newRow("argument while autoload is off") << true << "main.pcg"
                                                    << "0" << false << true;
    QTest::newRow("last file, autoload on") << false << ""
                                            << "1" << true << true;
    QTest::newRow("last file, autoload off") << false << ""
                                             << "0" << true << false;
    QTest::newRow("argument names no file") << true << "missing.pcg"
                                            << "1" << false << false;
}

void TestMainWindow::startUpChoosesFile() {
    QFETCH(bool, withArgument);
    QFETCH(QString, argumentName);
    QFETCH(QString, autoOpen);
    QFETCH(bool, lastFileStored);
    QFETCH(bool, opened);
    MemorySettings settings;
    ScriptedMessages boxes;  // a missing file is dropped without a box
    settings.Put("AutoOpenFile", autoOpen);
    if (lastFileStored) settings.Put("Filename", file_);
    QStringList args;
    if (withArgument) args << dir_.filePath(argumentName);

    auto form = StartWindow(args);
    // At start-up the about box is shown once with no owner; only the About button
    // (aboutOnlyUntilDonated) passes the form as owner.
    QCOMPARE(form->aboutShown, 1);
    QCOMPARE(form->aboutOwner, nullptr);
    QCOMPARE(form->Doc().FileLoaded(), opened);
    // Without a document the set list view is empty, Save, XL and the slot view are disabled and
    // the title falls back to the name with its version, while Open stays enabled.
    QCOMPARE(form->ComboListNr()->count(), opened ? 128 : 0);
    QCOMPARE(ShownTitle(*form), opened ? "VELMAR - " + file_ : QString("VELMAR 1.0.4"));
    QCOMPARE(form->Button("ButtonSave")->isEnabled(), opened);
    QCOMPARE(form->Button("ButtonXL")->isEnabled(), opened);
    QCOMPARE(form->ComboSlotNr()->isEnabled(), opened);
    QVERIFY(form->Button("ButtonOpen")->isEnabled());
    // Filename is checked only when a file opened; the missing-file row says nothing about what is
    // stored.
    if (opened) QCOMPARE(settings.Stored("Filename"), file_);
    QVERIFY(boxes.Boxes().isEmpty());
}

// An empty DonationPressed value shows the about box at creation and "1" suppresses it; the About
// button shows it in both rows, hence shown + 1 at the end.
void TestMainWindow::aboutOnlyUntilDonated_data() {
    QTest::addColumn<QString>("donated");
    QTest::addColumn<int>("shown");
    QTest::newRow("never donated") << "" << 1;
    QTest::newRow("donate pressed") << "1" << 0;
}

void TestMainWindow::aboutOnlyUntilDonated() {
    QFETCH(QString, donated);
    QFETCH(int, shown);
    MemorySettings settings;
    settings.Put("DonationPressed1.0.4", donated);
    // Built directly and created with no arguments instead of through StartWindow, so the timers
    // FormCreate starts can be read straight after it.
    TestFormMain form;
    form.FormCreate({});
    QCOMPARE(form.aboutShown, shown);
    QVERIFY(form.TimerFirstStart()->isActive());
    // The first-start timer runs after 100 ms, the autosave timer every 180000 ms, that is three
    // minutes.
    QCOMPARE(form.TimerFirstStart()->interval(), 100);
    QVERIFY(form.TimerAutoSave()->isActive());
    QCOMPARE(form.TimerAutoSave()->interval(), 180000);
    form.ButtonAboutClick();
    QCOMPARE(form.aboutShown, shown + 1);
    QCOMPARE(form.aboutOwner, &form);
}

// Stored values outside 0..127 fall back to 0 one by one: "128" and "-1" give 0 / 0, while list
// "127" is kept and slot "999" becomes 0; nothing stored also gives 0 / 0.
void TestMainWindow::firstStartRestoresListAndSlot_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("shownList");
    QTest::addColumn<int>("shownSlot");
    QTest::newRow("last run ended on 12 / 40") << "12"
                                               << "40" << 12 << 40;
    QTest::newRow("nothing stored") << ""
                                    << "" << 0 << 0;
    QTest::newRow("values beyond the records") << "128"
                                               << "-1" << 0 << 0;
    QTest::newRow("slot beyond, list fine") << "127"
                                            << "999" << 127 << 0;
}

void TestMainWindow::firstStartRestoresListAndSlot() {
    QFETCH(QString, list);
    QFETCH(QString, slot);
    QFETCH(int, shownList);
    QFETCH(int, shownSlot);
    ScriptedMessages boxes;  // a value out of range is reported
    MemorySettings settings;
    settings.Put("LastSetList", list);
    settings.Put("LastSlot", slot);
    auto form = StartWindow({file_});
    QCOMPARE(form->CurrentSetList(), shownList);
    QCOMPARE(form->CurrentSlot(), shownSlot);
    // The restored place must show in both views and the number field: current row, selection,
    // exactly one selected slot, and the slot zero-padded to three digits, e.g. 40 as "040", 0 as
    // "000".
    QCOMPARE(form->ComboListNr()->currentRow(), shownList);
    QVERIFY(form->ComboListNr()->IsSelected(shownList));
    QCOMPARE(form->ComboSlotNr()->currentRow(), shownSlot);
    QCOMPARE(form->ComboSlotNr()->selectedItems().size(), 1);
    QCOMPARE(form->Widgets().editSlotNr->text(), QString("%1").arg(shownSlot, 3, 10, QChar('0')));
    // The name field shows the document's bytes through FromFileText; the row for list 12 also
    // checks the literal written by initTestCase.
    QCOMPARE(form->EditSlotName()->text(),
             FromFileText(form->Doc().GetSlotName(shownList, shownSlot)));
    if (shownList == 12) QCOMPARE(form->EditSlotName()->text(), QString("Restore Me"));
    QVERIFY(!form->Doc().FileModified());
}

void TestMainWindow::closingStoresEverything() {
    MemorySettings settings;
    {
        // The inner scope destroys the first window after close, so the second start below finds
        // nothing but what the shared MemorySettings kept.
        auto form = StartWindow({file_});
        form->ShowSetList(12, false, true);
        form->ShowSlot(40, true);
        // Within the test screen (800 x 800), or the next start pulls it onto the screen.
        form->setGeometry(2, 40, 790, 700);
        QApplication::processEvents();
        QSplitter* splitter = form->Widgets().splitter;
        // The middle pane takes the rest: the splitter width less 120 and 60 and the two handles,
        // so the outer panes keep exactly the sizes stored as ListWidth and SyncWidth.
        splitter->setSizes({120, splitter->width() - 180 - 2 * splitter->handleWidth(), 60});
        QVERIFY(form->close());
    }
    QCOMPARE(settings.Stored("LastSetList"), QString("12"));
    QCOMPARE(settings.Stored("LastSlot"), QString("40"));
    QCOMPARE(settings.Stored("Filename"), file_);
    QCOMPARE(settings.Stored("ListWidth"), QString("120"));
    QCOMPARE(settings.Stored("SyncWidth"), QString("60"));
    // Beyond the values compared above, each listed key must exist in the memory backend's main
    // section after close, whatever its value; QVERIFY2 names the key that is missing.
    auto* backend = dynamic_cast<MemoryBackend*>(&settings.Store().Backend());
    QVERIFY(backend != nullptr);
    for (const char* name :
         {"Filename", "LastSetList", "LastSlot", "Columns", "SameName", "SimilarName",
          "SameComment", "SimilarComment", "SimilarPercentage", "DonationPressed1.0.4",
          "AutoOpenFile", "AutoSave", "DeleteDragSource", "ListWidth", "SyncWidth"})
        QVERIFY2(backend->Contains("Software\\Velmar\\Main", name), name);

    // The next start finds the window placement and the last place again.
    auto again = StartWindow({});
    // Started with no argument, the second window shows list 12, slot 40, a first splitter pane of
    // 120 and the same geometry, all from what the first one stored at close.
    QCOMPARE(again->CurrentSetList(), 12);
    QCOMPARE(again->CurrentSlot(), 40);
    QCOMPARE(again->Widgets().splitter->sizes().value(0), 120);
    QCOMPARE(again->geometry(), QRect(2, 40, 790, 700));
}

// Each row names the pressed size button and the font it brings: XS Verdana 8, S Verdana 10, M
// Helvetica 13, L Arial 22, XL Arial 48; the comment panel is 772 wide except for M at 675.
void TestMainWindow::detailsPanelShowsSlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("transpose");
    QTest::addColumn<bool>("transposeRed");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("panelWidth");
    QTest::newRow("S, no transpose") << 0 << "T 0" << false << "ButtonS"
                                     << "Verdana" << 10 << 772;
    QTest::newRow("M, up 3") << 1 << "T +3" << true << "ButtonM"
                             << "Helvetica" << 13 << 675;
    QTest::newRow("XL") << 3 << "T 0" << false << "ButtonXL"
                        << "Arial" << 48 << 772;
    QTest::newRow("XS") << 4 << "T 0" << false << "ButtonXS"
                        << "Verdana" << 8 << 772;
    QTest::newRow("L") << 5 << "T 0" << false << "ButtonL"
                       << "Arial" << 22 << 772;
}

void TestMainWindow::detailsPanelShowsSlot() {
    QFETCH(int, slot);
    QFETCH(QString, transpose);
    QFETCH(bool, transposeRed);
    QFETCH(QString, pressed);
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(int, panelWidth);
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(3, false, true);
    form->ShowSlot(slot, true);

    const Document& doc = form->Doc();
    QCOMPARE(form->Widgets().editSlotNr->text(), QString("%1").arg(slot, 3, 10, QChar('0')));
    QCOMPARE(form->EditSlotName()->text(), FromFileText(doc.GetSlotName(3, slot)));
    QCOMPARE(form->Widgets().editSound->text(), FromFileText(doc.GetSoundText(3, slot, false)));
    QCOMPARE(form->Widgets().editVol->text(), FromFileText(doc.GetVolumeText(3, slot)));
    QCOMPARE(form->Widgets().editSST->text(), FromFileText(doc.GetHoldText(3, slot)));
    QCOMPARE(form->Widgets().editTranspose->text(), transpose);
    // The nonzero transpose of row M (+3) gives the first colour, every transpose of 0 the second.
    const QColor background =
        form->Widgets().editTranspose->palette().color(form->Widgets().editTranspose->backgroundRole());
    QCOMPARE(background, transposeRed ? QColor(248, 80, 105) : QColor(253, 190, 2));
    QVERIFY(form->Button(pressed)->isChecked());
    // The size code's width where the window has room (narrower windows: test_screen).
    QCOMPARE(form->Widgets().panelCommentBorder->maximumWidth(), panelWidth);
    QCOMPARE(form->CommentFontName(), face);
    QCOMPARE(form->CommentFontSize(), points);
    // The editor holds line breaks as \n while the document keeps \r\n, so the stored comment is
    // converted before comparing.
    QCOMPARE(form->MemoComment()->toPlainText(),
             FromFileText(doc.GetSlotComment(3, slot)).replace("\r\n", "\n"));
    if (slot == 0)
        QCOMPARE(form->MemoComment()->toPlainText(), QString("Count in 4\nIntro: pad only"));
    const QColor marker = QColor::fromRgb(doc.GetSlotColor(3, slot));
    // The colour button's style sheet must contain the slot colour as QColor::name() writes it,
    // "#rrggbb".
    QVERIFY(form->Button("ButtonColor")->styleSheet().contains(marker.name()));
}

// After M on slot 1, slot 2's code 6 leaves the pressed button, font and panel width as M left
// them, while the transpose still follows the new slot; going back to slot 0 presses S again.
void TestMainWindow::fontCodeOutsideTableKeepsFont() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(3, false, true);
    form->ShowSlot(1, true);  // M
    form->ShowSlot(2, true);  // code 6
    QCOMPARE(form->PressedSizeCode(), 2);
    QCOMPARE(form->CommentFontName(), QString("Helvetica"));
    QCOMPARE(form->CommentFontSize(), 13);
    QCOMPARE(form->Widgets().panelCommentBorder->maximumWidth(), 772);
    QCOMPARE(form->Widgets().editTranspose->text(), QString("T -5"));
    form->ShowSlot(0, true);  // back to S
    QCOMPARE(form->PressedSizeCode(), 0);
    QCOMPARE(form->Widgets().panelCommentBorder->maximumWidth(), 772);
}

void TestMainWindow::showingNeverModifiesTypingDoes() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    // Every combination of three lists and four slots is shown without setting the modified flag;
    // only the typing below sets it.
    for (int list : {3, 12, 0}) {
        form->ShowSetList(list, true, true);
        for (int slot : {0, 1, 40, 127}) form->ShowSlot(slot, true);
    }
    QVERIFY(!form->Doc().FileModified());

    form->ShowSetList(3, false, true);
    form->ShowSlot(0, true);
    form->EditSlotName()->setFocus();
    form->EditSlotName()->selectAll();
    // The key clicks replace the selected name; the document and the slot view's item, "000
    // Opener", change at once.
    QTest::keyClicks(form->EditSlotName(), "Opener");
    QVERIFY(form->Doc().FileModified());
    QCOMPARE(form->Doc().GetSlotName(3, 0), std::string("Opener"));
    QCOMPARE(form->ComboSlotNr()->item(0)->text(), QString("000 Opener"));

    // The flag is cleared so that the comment typing alone has to set it again.
    form->Doc().SetFileModified(false);
    form->MemoComment()->setFocus();
    form->MemoComment()->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->MemoComment(), " ok");
    QVERIFY(form->Doc().FileModified());
    // The comment reaches the image when the editor loses the focus.
    QCOMPARE(form->Doc().GetSlotComment(3, 0), std::string("Count in 4\r\nIntro: pad only"));
    form->ComboSlotNr()->setFocus();
    QApplication::processEvents();
    // MemoCommentExit is called directly once the focus has moved; only then does " ok" reach the
    // stored comment, its \r\n kept.
    form->MemoCommentExit();
    QCOMPARE(form->Doc().GetSlotComment(3, 0), std::string("Count in 4\r\nIntro: pad only ok"));
}

void TestMainWindow::typedTextIsStoredInCodePage() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(3, false, true);
    form->ShowSlot(1, true);
    // é and € are stored as the single bytes 0xE9 and 0x80, while Ω has no byte and becomes '?',
    // which the field and the list item then show instead.
    form->EditSlotName()->setText(QString::fromUtf8("Caf\u00e9 \u20ac \u03a9"));
    QCOMPARE(form->Doc().GetSlotName(3, 1), std::string("Caf\xe9 \x80 ?"));
    QCOMPARE(form->EditSlotName()->text(), QString::fromUtf8("Caf\u00e9 \u20ac ?"));
    QCOMPARE(form->ComboSlotNr()->item(1)->text(), QString::fromUtf8("001 Caf\u00e9 \u20ac ?"));
}

void TestMainWindow::commentLimitRefusesTyping() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(3, false, true);
    form->ShowSlot(3, true);
    TCommentEdit* memo = form->MemoComment();
    // 512 characters fill the editor to its limit for the key presses below.
    memo->setPlainText(QString(512, QChar('x')));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_A);
    QTest::keyClick(memo, Qt::Key_Backspace);
    // After 'a' and Backspace the length is back at 512.
    QCOMPARE(memo->toPlainText().size(), 512);
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClick(memo, Qt::Key_Delete);  // not typed text: still removes
    // Delete at the start takes one character, 511 left, so 'b' fits exactly and lands first.
    QCOMPARE(memo->toPlainText().size(), 511);
    QTest::keyClick(memo, Qt::Key_B);
    QCOMPARE(memo->toPlainText().size(), 512);
    QVERIFY(memo->toPlainText().startsWith('b'));
}

void TestMainWindow::sizeButtonsChangeSelectedSlots() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(3, false, true);
    form->ShowSlot(0, true);
    form->ComboSlotNr()->SetSelected(4, true);  // XS; slot 1 (M) stays unselected
    // Slots 0 and 4 are selected: both get code 4, the unselected slot 1 keeps 2, and the flag
    // stays clear although the image changed.
    form->ButtonXLClick();
    const Document& doc = form->Doc();
    QCOMPARE(doc.GetSlotFontSize(3, 0), 4);
    QCOMPARE(doc.GetSlotFontSize(3, 4), 4);
    QCOMPARE(doc.GetSlotFontSize(3, 1), 2);
    QVERIFY(!doc.FileModified());
    QCOMPARE(form->PressedSizeCode(), 4);
    QCOMPARE(form->CommentFontSize(), 48);
    QVERIFY(form->ComboSlotNr()->IsSelected(4));  // the other selected slotView stay selected

    // The button ends pressed even when the slot at the item index was not selected.
    form->ComboSlotNr()->SetSelected(0, false);
    form->ComboSlotNr()->SetSelected(4, false);
    form->ComboSlotNr()->SetSelected(5, true);
    // Only slot 5 is selected while slot 0 is still the shown item: slot 5 gets code 2, slot 0
    // keeps 4, and the pressed button is M all the same.
    form->ButtonMClick();
    QCOMPARE(doc.GetSlotFontSize(3, 5), 2);
    QCOMPARE(doc.GetSlotFontSize(3, 0), 4);
    QCOMPARE(form->PressedSizeCode(), 2);
}

void TestMainWindow::columnRules() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(0, true, true);
    TListView* view = form->ComboSlotNr();
    form->Widgets().editNumCols->setValue(3);
    // With three columns each grid cell is a third of the view width less 4; the scroll bar stays
    // on while 3 columns cannot hold 127 slots at viewport height / 13 rows, e.g. 260 px gives 20
    // rows, 6.35 columns needed, so it is on.
    QCOMPARE(view->gridSize().width(), view->width() / 3 - 4);
    QCOMPARE(view->horizontalScrollBarPolicy(), 3 < 127.0 / (view->viewport()->height() / 13.0)
                                                    ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    // 0 leaves the column count to the view's height.
    form->Widgets().editNumCols->setValue(0);
    // As many columns as 127 slots need at the rows the view really shows, the last slot in it.
    const auto left = [view](int row) {
        return view->visualRect(view->model()->index(row, 0)).x();
    };
    int rows = 1;
    while (left(rows) == left(0)) ++rows;
    const int columns = (127 + rows - 1) / rows;
    QCOMPARE(view->gridSize().width(), view->width() / columns - 4);
    // Item 127, the last of the 128 slots, must lie inside the viewport, so no scroll bar is
    // needed.
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->model()->index(127, 0))));
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The viewport keeps room for at least 16 rows of 13 px.
    QVERIFY(view->viewport()->height() >= 16 * 13);
    QVERIFY(form->close());
    // The automatic setting is stored at close as "0".
    QCOMPARE(settings.Stored("Columns"), QString("0"));
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
