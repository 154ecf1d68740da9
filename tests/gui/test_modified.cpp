// Every way a user edits the image marks the document modified, and the title shows it: each
// command runs from its real menu entry, key, button, drop, grid click or typing, on a saved
// document. Commands that only look change neither.

#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

#include "analysis/window/SyncPanel.h"
#include "analysis/window/SyncThread.h"
#include "document/SlotValues.h"
#include "editing/window/ValuesDialogs.h"
#include "mainwindow/FormColor.h"
#include "test_drag_support.h"
#include "test_editing_support.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// Runs the command action registered under `handler` in menu `menu` (0 by default, the slot menu);
// if it is missing, QVERIFY2 records a failure and returns only from this helper.
void Trigger(TFormMain& form, const char* handler, int menu = 0) {
    QAction* action = form.CommandAction(QLatin1String(handler), menu);
    QVERIFY2(action != nullptr, handler);
    action->trigger();
}

// Hands each case the test's window, scripted dialogs and the tick value the drag code reads, all
// owned by the running test function.
struct Kit {
    TestFormMain& form;
    ScriptedMessages& boxes;
    ScriptedNamePrompt& names;
    std::int64_t& clock;
};

// `modifies` is the expected outcome: whether the image bytes, the modified flag and the title
// asterisk all change.
struct Case {
    const char* name;
    bool modifies;
    std::function<void(Kit&)> run;
};

// The shown set list is 4 with slot 10 shown; set list 9 ends in eight empty slots.
const std::vector<Case>& Cases() {
    // Built once on first use; the data function and the test both index into this same list by
    // row number.
    static const std::vector<Case> cases = {
        {"Clear (Ctrl+Y)", true,
         [](Kit& k) { PressKey(k.form.ComboSlotNr(), Qt::Key_Y, Qt::ControlModifier); }},
        {"Cut (Ctrl+X)", true,
         [](Kit& k) { PressKey(k.form.ComboSlotNr(), Qt::Key_X, Qt::ControlModifier); }},
        {"Paste (Ctrl+V)", true,
         [](Kit& k) {
             // The Copy is followed by clearing the flag, so only the Paste onto slot 20 can mark
             // the document.
             PressKey(k.form.ComboSlotNr(), Qt::Key_C, Qt::ControlModifier);
             k.form.Doc().SetFileModified(false);
             k.form.ShowSlot(20, true);
             PressKey(k.form.ComboSlotNr(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"Insert (Ctrl+T)", true,
         [](Kit& k) {
             // Copies slot 10 of list 4 and inserts it at slot 3 of list 9, where the empty slots
             // at the end leave room for the slots that move down.
             PressKey(k.form.ComboSlotNr(), Qt::Key_C, Qt::ControlModifier);
             k.form.ShowSetList(9, true, true);
             k.form.ShowSlot(3, true);
             k.form.Doc().SetFileModified(false);
             PressKey(k.form.ComboSlotNr(), Qt::Key_T, Qt::ControlModifier);
         }},
        {"set list Clear (Ctrl+Alt+Y)", true,
         [](Kit& k) {
             // Each confirmation answer is queued before the key that asks for it, and the test
             // checks later that none are left unused.
             k.boxes.AnswerOkCancel(true);
             PressKey(k.form.ComboListNr(), Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
         }},
        {"set list Cut (Ctrl+Alt+X)", true,
         [](Kit& k) {
             k.boxes.AnswerOkCancel(true);
             PressKey(k.form.ComboListNr(), Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
         }},
        {"set list Paste (Ctrl+Alt+V)", true,
         [](Kit& k) {
             // Copies set list 4 and pastes it over set list 6 after an OK.
             PressKey(k.form.ComboListNr(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
             k.form.ShowSetList(6, true, true);
             k.boxes.AnswerOkCancel(true);
             PressKey(k.form.ComboListNr(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
         }},
        {"set list Insert (Ctrl+Alt+T)", true,
         [](Kit& k) {
             // Inserts a copy of set list 4 at 4, with no confirmation queued; the empty set list
             // 127 gives the lists room to move.
             PressKey(k.form.ComboListNr(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
             PressKey(k.form.ComboListNr(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
         }},
        {"Sort (menu)", true,
         [](Kit& k) {
             // Sort runs with no slot selected and answers yes to its question.
             k.form.ComboSlotNr()->clearSelection();
             k.boxes.AnswerYesNo(true);
             Trigger(k.form, "MenuSortClick");
         }},
        {"Up (button)", true, [](Kit& k) { k.form.Button("ButtonUp")->click(); }},
        {"Down (button)", true, [](Kit& k) { k.form.Button("ButtonDown")->click(); }},
        {"Rename set list (F2)", true,
         [](Kit& k) {
             k.names.Answer(QStringLiteral("Renamed"));
             PressKey(k.form.ComboListNr(), Qt::Key_F2);
         }},
        {"Rename slot (double click)", true,
         [](Kit& k) {
             // A double click on slot 10 opens the same name prompt as F2 does for a set list.
             k.names.Answer(QStringLiteral("Renamed"));
             TListView* view = k.form.ComboSlotNr();
             QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                                view->visualItemRect(view->item(10)).center());
         }},
        {"Convert to Upper", true, [](Kit& k) { Trigger(k.form, "mnuUpperClick"); }},
        {"Convert to First Letter Upper", true, [](Kit& k) { Trigger(k.form, "mnuLowerClick"); }},
        {"Convert to Sound + Name", true,
         [](Kit& k) {
             k.boxes.AnswerOkCancel(true);
             Trigger(k.form, "MenuSoundAndNameClick");
         }},
        {"Pick paste (buttons)", true,
         [](Kit& k) {
             // Picks slot 30 and pastes it twice, at slot 10 and at slot 2; the undo loop below
             // allows up to eight steps.
             k.form.Button("ButtonPick")->click();
             ClickRow(k.form.ComboSlotNr(), 30);
             k.form.Button("ButtonPickPaste")->click();
             k.form.ShowSlot(2, true);
             k.form.Button("ButtonPickPaste")->click();
         }},
        {"Colour (picker)", true,
         [](Kit& k) {
             k.form.Button("ButtonColor")->click();
             // Opens the colour picker and clicks its field 2.
             QTest::mouseClick(k.form.Colors().Picker()->Field(2), Qt::LeftButton);
         }},
        {"Size XL (button)", true, [](Kit& k) { k.form.Button("ButtonXL")->click(); }},
        {"Slot drop in the set list", true,
         [](Kit& k) {
             TListView* view = k.form.ComboSlotNr();
             // Presses on item 10 and moves 4 pixels down before heading for item 14, using the
             // shared clock as the drag's time source.
             Mouse mouse(k.form, k.clock);
             mouse.PressItem(view, 10);
             mouse.MoveTo(view->viewport()->mapToGlobal(Mouse::Center(view, 10) + QPoint(0, 4)));
             mouse.MoveToItem(view, 14);
             mouse.ReleaseOnItem(view, 14, 300);
         }},
        {"Set list drop", true,
         [](Kit& k) {
             TListView* view = k.form.ComboListNr();
             Mouse mouse(k.form, k.clock);
             mouse.PressItem(view, 4);
             mouse.MoveTo(view->viewport()->mapToGlobal(Mouse::Center(view, 4) + QPoint(0, 4)));
             mouse.MoveToItem(view, 7);
             mouse.ReleaseOnItem(view, 7, 300);
         }},
        {"Finder mark (click)", true,
         [](Kit& k) {
             TSyncPanel& sync = k.form.Finder();
             // Pumps events until the search thread is gone, for at most 100000 rounds, so the
             // grid is filled before it is clicked; the "pad 10" name in list 0 gives it at least
             // one hit.
             sync.RestartSimilarSearch();
             for (int i = 0; i < 100000 && sync.SyncThread() != nullptr; ++i)
                 QCoreApplication::processEvents();
             QTableView* grid = sync.GridSync();
             QVERIFY(grid->model()->rowCount() > 0);
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(grid->model()->index(0, 0)).center());
         }},
        {"Typing a name", true,
         [](Kit& k) { QTest::keyClicks(k.form.EditSlotName(), QStringLiteral("x")); }},
        {"Typing a comment, then Insert (Ctrl+T)", true,
         [](Kit& k) {
             // The comment typed into slot 2 of list 9 is found at slot 3 after Ctrl+T: the
             // pending text is written before the insert and then moves down with its slot.
             k.form.ShowSetList(9, true, true);
             k.form.ShowSlot(2, true);
             QTest::keyClicks(k.form.MemoComment(), QStringLiteral("typed"));
             k.form.Doc().SetFileModified(false);  // only the command's own writes count now
             PressKey(k.form.ComboSlotNr(), Qt::Key_T, Qt::ControlModifier);
             QCOMPARE(k.form.Doc().GetSlotComment(9, 3).substr(0, 5), std::string("typed"));
         }},
        {"Cut in the name field (Ctrl+X)", true,
         [](Kit& k) {
             // Slot 10 of list 4 is named "pad 10", so selecting all and cutting puts exactly that
             // text on the clipboard.
             FakeClipboard clipboard;
             k.form.EditSlotName()->setFocus();
             k.form.EditSlotName()->selectAll();
             PressKey(k.form.EditSlotName(), Qt::Key_X, Qt::ControlModifier);
             QCOMPARE(clipboard.Text(), QStringLiteral("pad 10"));
         }},
        {"Paste into the comment (Ctrl+V), then Next (F8)", true,
         [](Kit& k) {
             // Pasted comment text reaches the image for slot 10 of list 4 when F8 moves away from
             // that slot.
             FakeClipboard clipboard;
             clipboard.SetText(QStringLiteral("pasted"));
             PressKey(k.form.MemoComment(), Qt::Key_V, Qt::ControlModifier);
             PressKey(k.form.ComboSlotNr(), Qt::Key_F8);
             QVERIFY(k.form.Doc().GetSlotComment(4, 10).find("pasted") != std::string::npos);
         }},
        {"Volume (typed)", true,
         [](Kit& k) {
             TValueSpin* volume = k.form.Widgets().editVol;
             // Chooses a value different from the current one (64, or 65 if it is already 64) so
             // that the entry is a real change; selectAll lets the typed digits replace the old
             // text, and Return commits them.
             const int wanted = volume->value() == 64 ? 65 : 64;
             volume->setFocus();
             volume->findChild<QLineEdit*>()->selectAll();
             QTest::keyClicks(volume, QString::number(wanted));
             QTest::keyClick(volume, Qt::Key_Return);
         }},
        {"Sound (chooser)", true,
         [](Kit& k) {
             // Space on the sound field opens the chooser, which is scripted to pick a song number
             // other than the current one (3, or 4 if it is already 3).
             ScriptedDialog<TFormSound> chooser([](TFormSound& d) {
                 d.ComboType()->setCurrentIndex(d.ComboType()->findData(kSoundSong));
                 d.EditNumber()->setValue(d.EditNumber()->value() == 3 ? 4 : 3);
             });
             PressKey(k.form.Widgets().editSound, Qt::Key_Space);
         }},
        {"Values (Ctrl+E)", true,
         [](Kit& k) {
             // Applies transpose -7 and raises the volume by 1 on slots 10 to 12.
             ScriptedDialog<TFormValues> values([](TFormValues& d) {
                 d.EditTranspose()->setValue(-7);
                 d.ComboVolumeMode()->setCurrentIndex(TFormValues::kRaiseBy);
                 d.EditVolume()->setValue(1);
             });
             SelectOnly(k.form.ComboSlotNr(), {10, 11, 12});
             PressKey(k.form.ComboSlotNr(), Qt::Key_E, Qt::ControlModifier);
         }},
        {"Copy (Ctrl+C)", false,
         [](Kit& k) { PressKey(k.form.ComboSlotNr(), Qt::Key_C, Qt::ControlModifier); }},
        {"Next slot (F8)", false, [](Kit& k) { PressKey(k.form.ComboSlotNr(), Qt::Key_F8); }},
        {"Pick and reset (buttons)", false,
         [](Kit& k) {
             k.form.Button("ButtonPick")->click();
             ClickRow(k.form.ComboSlotNr(), 30);
             k.form.Button("ButtonReset")->click();
         }},
    };
    return cases;
}

}  // namespace

// Every row loads the same prepared image, so the title, the undo history and the byte comparison
// all start from the same state.
class TestModified : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    // Runs before each test function and each data row, removing any slot file left by an earlier
    // row.
    void init() { QFile::remove(temp_.filePath("velmar_slot.tmp")); }
    void everyEditMarksTheDocument_data();
    void everyEditMarksTheDocument();
    void saveClearsTheMarker();

  private:
    QTemporaryDir dir_;
    // Given to UseTempFolder as the program's temporary folder, kept apart from the folder that
    // holds the PCG files.
    QTemporaryDir temp_;
    fixtures::PcgImage image_;
};

// Set list 4 gets the names "pad N" and comments "comment N", list 0 slot 3 gets a name the finder
// can match, slots 120–127 of list 9 and all of list 127 are emptied, and the checksum is
// recomputed once all these bytes are written.
void TestModified::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid() && temp_.isValid());
    UseTempFolder(temp_);
    image_ = fixtures::GeneratePcg({.seed = 31});
    for (int s = 0; s < kSlotCount; ++s) {
        fixtures::PutSlotName(image_, 4, s, "pad " + std::to_string(s));
        fixtures::PutSlotComment(image_, 4, s, "comment " + std::to_string(s));
    }
    fixtures::PutSlotName(image_, 0, 3, "pad 10");  // a hit for the finder
    for (int s = 120; s < kSlotCount; ++s) {
        fixtures::PutSlotName(image_, 9, s, "");
        fixtures::PutSlotComment(image_, 9, s, "");
    }
    // An empty set list 127 makes room for a set list Insert.
    fixtures::PutListName(image_, 127, "");
    for (int s = 0; s < kSlotCount; ++s) {
        fixtures::PutSlotName(image_, 127, s, "");
        fixtures::PutSlotComment(image_, 127, s, "");
    }
    fixtures::FixChecksum(image_);
}

// One row per case, named after the case.
void TestModified::everyEditMarksTheDocument_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i)
        QTest::newRow(Cases()[static_cast<std::size_t>(i)].name) << i;
}

// Each row writes modified.pcg again, so edits saved or left by an earlier row are not carried
// over.
void TestModified::everyEditMarksTheDocument() {
    QFETCH(int, index);
    const Case& c = Cases()[static_cast<std::size_t>(index)];
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedNamePrompt names;
    std::int64_t clock = 100000;
    const QString file = WritePcg(dir_.filePath("modified.pcg"), image_);
    auto form = StartWindow({file});
    // The drag code reads its time from `clock`, which cases that drag pass to Mouse.
    form->Dragging().Drag().SetTickSource([&clock] { return clock; });
    form->ShowSetList(4, false, true);
    form->ShowSlot(10, true);
    form->ComboSlotNr()->setFocus();
    QApplication::processEvents();
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file);
    // Snapshot of the image bytes as loaded, for the before/after comparison and for the undo
    // check.
    const std::vector<std::uint8_t> before(form->Doc().Image().begin(), form->Doc().Image().end());

    Kit kit{*form, boxes, names, clock};
    c.run(kit);
    QApplication::processEvents();

    const std::vector<std::uint8_t> after(form->Doc().Image().begin(), form->Doc().Image().end());
    QCOMPARE(after != before, c.modifies);
    QCOMPARE(form->Doc().FileModified(), c.modifies);
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file + (c.modifies ? "*" : ""));
    // Every answer a case queued must have been consumed, and no error box may have been shown.
    QCOMPARE(boxes.PendingAnswers(), 0);
    QVERIFY(boxes.Texts(ScriptedMessages::Kind::Error).isEmpty());

    // Every edit can be undone to the loaded image, which is clean again, and redone.
    const UndoHistory& history = form->Doc().History();
    // Only editing cases leave an undo step; up to eight Ctrl+Z presses must then bring the image
    // back, byte for byte, to how it was loaded.
    QCOMPARE(history.CanUndo(), c.modifies);
    for (int i = 0; i < 8 && history.CanUndo(); ++i)
        PressKey(form->ComboSlotNr(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!history.CanUndo());
    QVERIFY(std::equal(before.begin(), before.end(), form->Doc().Image().begin()));
    QVERIFY(!form->Doc().FileModified());
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file);
    // Ctrl+Shift+Z redoes the steps until the bytes equal the edited snapshot and the flag is back
    // to what the case expects.
    for (int i = 0; i < 8 && history.CanRedo(); ++i)
        PressKey(form->ComboSlotNr(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(std::equal(after.begin(), after.end(), form->Doc().Image().begin()));
    QCOMPARE(form->Doc().FileModified(), c.modifies);
    form->Doc().SetFileModified(false);  // no exit prompt
}

// The XL button marks the document, and Ctrl+S writes it back to the same path, which clears both
// the flag and the asterisk.
void TestModified::saveClearsTheMarker() {
    MemorySettings settings;
    const QString file = WritePcg(dir_.filePath("saved.pcg"), image_);
    auto form = StartWindow({file});
    form->ShowSetList(4, false, true);
    form->ShowSlot(10, true);
    form->Button("ButtonXL")->click();
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file + "*");
    PressKey(form->ComboSlotNr(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!form->Doc().FileModified());
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file);
}

QTEST_MAIN(TestModified)
#include "test_modified.moc"
