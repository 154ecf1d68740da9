// The main window's navigation: previous and next, the two last-selected jumps, select all
// and the focus keys, the three context menus with the key map, mouse and keys in the views.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "mainwindow/MainControls.h"
#include "test_editing_support.h"
#include "test_mainwindow_fixture.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

// Each test slot builds its own in-memory settings and its own window, so nothing a test changes
// carries over into the next one; only the PCG file written in initTestCase is shared by every
// slot that opens a file.
class TestMainWindowKeys : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void previousAndNext();
    void slotJumpAndListJump();
    void selectAllAndFocusKeys();
    void commandsWaitForAFile();
    void contextMenus_data();
    void contextMenus();
    void mouseAndKeysInViews();

  private:
    // Holds the generated PCG file; QTemporaryDir removes the folder and the file when the test
    // object is destroyed.
    QTemporaryDir dir_;
    QString file_;
};

// Test locations and the offscreen platform are switched on before any window exists, and the
// image comes from a fixed seed, so each run opens the same bytes.
void TestMainWindowKeys::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid());
    file_ = WritePcg(dir_.filePath("keys.pcg"), fixtures::GeneratePcg({.seed = 5}));
}

// F7 and F8 step to the previous and next slot, F9 and F10 do the same by their own keys, and
// neither end wraps: F7 at slot 0 stays at 0 and F8 at slot 127 stays at 127.
void TestMainWindowKeys::previousAndNext() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* slotView = form->ComboSlotNr();
    form->ShowSlot(0, true);
    PressKey(slotView, Qt::Key_F7);
    QCOMPARE(form->CurrentSlot(), 0);
    PressKey(slotView, Qt::Key_F8);
    QCOMPARE(form->CurrentSlot(), 1);
    PressKey(slotView, Qt::Key_F10);
    QCOMPARE(form->CurrentSlot(), 2);
    PressKey(slotView, Qt::Key_F9);
    QCOMPARE(form->CurrentSlot(), 1);
    // After four steps only the slot now shown is selected, so stepping replaces the selection
    // instead of adding to it.
    QCOMPARE(slotView->selectedItems().size(), 1);
    form->ShowSlot(127, true);
    PressKey(slotView, Qt::Key_F8);
    QCOMPARE(form->CurrentSlot(), 127);

    // Once the item at the item index is deselected, previous stops but next goes on.
    form->ShowSlot(50, true);
    slotView->SetSelected(50, false);
    PressKey(slotView, Qt::Key_F7);
    // F7 leaves the shown slot at 50 because the item it would start from is no longer selected.
    QCOMPARE(form->CurrentSlot(), 50);
    PressKey(slotView, Qt::Key_F8);
    QCOMPARE(form->CurrentSlot(), 51);

    // Set lists, from the set list view and from the comment field alike.
    PressKey(form->ComboListNr(), Qt::Key_F5);
    QCOMPARE(form->CurrentSetList(), 0);
    PressKey(form->ComboListNr(), Qt::Key_F6);
    QCOMPARE(form->CurrentSetList(), 1);
    PressKey(form->MemoComment(), Qt::Key_F6);
    QCOMPARE(form->CurrentSetList(), 2);
    PressKey(form->MemoComment(), Qt::Key_F5);
    QCOMPARE(form->CurrentSetList(), 1);
    // Stepping back from 2 to 1 also removes set list 2 from the selection.
    QVERIFY(!form->ComboListNr()->IsSelected(2));
    // Set list 127 is the last one, so F6 there changes nothing.
    form->ShowSetList(127, true, true);
    PressKey(form->ComboListNr(), Qt::Key_F6);
    QCOMPARE(form->CurrentSetList(), 127);
}

// Ctrl+B switches between the two slots shown last, so after 5 and then 9 it goes 9→5→9, and the
// Last button runs the same command.
void TestMainWindowKeys::slotJumpAndListJump() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* slotView = form->ComboSlotNr();
    form->ShowSlot(5, true);
    form->ShowSlot(9, true);
    PressKey(slotView, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(form->CurrentSlot(), 5);
    PressKey(slotView, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(form->CurrentSlot(), 9);
    form->Button("ButtonLast")->click();
    QCOMPARE(form->CurrentSlot(), 5);

    // Across set lists: slot 5 of list 2, then list 7 with its remembered slot 0, then a
    // click on slot 0 again.
    form = StartWindow({file_});
    slotView = form->ComboSlotNr();
    form->ShowSetList(2, false, true);
    form->ShowSlot(5, true);
    form->ShowSetList(7, true, true);
    form->ShowSlot(0, true);
    PressKey(slotView, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(form->CurrentSetList(), 2);
    QCOMPARE(form->CurrentSlot(), 5);
    // The slot number field shows three digits with leading zeros, so slot 5 reads "005".
    QCOMPARE(form->Widgets().editSlotNr->text(), QString("005"));

    // The set list jump alternates between the two set lists shown last.
    form->ShowSetList(20, true, true);
    form->ShowSetList(30, true, true);
    // Ctrl+G works the same from the set list view and from the slot view: from 30 it goes to 20,
    // then back to 30.
    PressKey(form->ComboListNr(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(form->CurrentSetList(), 20);
    PressKey(slotView, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(form->CurrentSetList(), 30);
}

// Ctrl+A selects all only in the view that has focus: in the set list view both views keep one
// selected item each, while in the slot view all 128 slots are selected and the shown slot stays
// at 3.
void TestMainWindowKeys::selectAllAndFocusKeys() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* slotView = form->ComboSlotNr();
    form->ShowSlot(3, true);
    PressKey(form->ComboListNr(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(slotView->selectedItems().size(), 1);
    QCOMPARE(form->ComboListNr()->selectedItems().size(), 1);
    PressKey(slotView, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(slotView->selectedItems().size(), 128);
    QCOMPARE(form->CurrentSlot(), 3);

    // F4 moves focus to the comment field, F2 moves it to the name field, and Ctrl+A in the name
    // field selects that field's whole text.
    PressKey(slotView, Qt::Key_F4);
    QVERIFY(form->MemoComment()->hasFocus());
    PressKey(form->MemoComment(), Qt::Key_F2);
    QVERIFY(form->EditSlotName()->hasFocus());
    PressKey(form->EditSlotName(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(form->EditSlotName()->selectedText(), form->EditSlotName()->text());
    // F2 in the set list view belongs to its own menu (renaming), not to the name field.
    ScriptedNamePrompt prompt;
    // Answering with no name cancels the rename prompt, so the only effect checked is that exactly
    // one prompt appeared.
    prompt.Answer(std::nullopt);
    PressKey(form->ComboListNr(), Qt::Key_F2);
    QCOMPARE(prompt.ShownPrompts().size(), 1);
    QVERIFY(!form->EditSlotName()->hasFocus());
}

// With no file loaded, the navigation, save, jump and size commands must do nothing: no dialog, no
// message box, set list 0 stays shown and no size code is set (it stays at -1).
void TestMainWindowKeys::commandsWaitForAFile() {
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedFileDialogs dialogs;  // any dialog would fail the test
    auto form = StartWindow({});
    QVERIFY(!form->Doc().HasImage());
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F12})
        PressKey(form->ComboSlotNr(), key);
    PressKey(form->ComboSlotNr(), Qt::Key_S, Qt::ControlModifier);
    PressKey(form->ComboSlotNr(), Qt::Key_B, Qt::ControlModifier);
    form->ButtonXLClick();
    form->ShowSetList(5, true, true);
    QCOMPARE(form->CurrentSetList(), 0);
    QCOMPARE(form->PressedSizeCode(), -1);
    QVERIFY(boxes.Boxes().isEmpty());
    // close() returns true without asking anything, because nothing was loaded or changed.
    QVERIFY(form->close());
}

// Each entry is "caption|shortcut" with the shortcut in portable text, "-" stands for a separator,
// and "(hidden)" marks an action that is in the menu but not visible; the lists must match the
// menu's action order exactly.
void TestMainWindowKeys::contextMenus_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>(
        "entries");  // caption|key, "(hidden)" marks entries only for keys
    const QStringList shared{"Find|Ctrl+F",
                             "Find Previous|Shift+F3",
                             "Find Next|F3",
                             "Previous|F7",
                             "Next |F8",
                             "Last Selected|Ctrl+B",
                             "-",
                             "Sort|",
                             "Convert to Upper|",
                             "Convert to First Letter Upper|",
                             "Convert to Sound + Name|",
                             "-"};
    const QStringList hidden{"(hidden)Goto Previous Slot|F9", "(hidden)Next Slot|F10",
                             "(hidden)Open|Ctrl+O",           "(hidden)Save|Ctrl+S",
                             "(hidden)Save As|F12",           "(hidden)Goto Previous List|F5",
                             "(hidden)Goto Next List|F6",     "(hidden)(Last Selected)|Ctrl+G"};
    // The text size of both views; Ctrl+plus as keyboards without a plus key send it.
    const QStringList zoom{"-",
                           "Zoom In|Ctrl++",
                           "Zoom Out|Ctrl+-",
                           "Normal Size|Ctrl+0",
                           "(hidden)Zoom In|Ctrl+=",
                           "(hidden)Zoom In|Ctrl+Shift+=",
                           "(hidden)Zoom In|Ctrl+Shift++"};
    // Every button and finder box by key.
    const QStringList controls{"(hidden)Help|F1",
                               "(hidden)About|Shift+F1",
                               "(hidden)Options|Ctrl+,",
                               "(hidden)Color|Ctrl+K",
                               "(hidden)Size XS|Ctrl+1",
                               "(hidden)Size S|Ctrl+2",
                               "(hidden)Size M|Ctrl+3",
                               "(hidden)Size L|Ctrl+4",
                               "(hidden)Size XL|Ctrl+5",
                               "(hidden)Pick|Ctrl+M",
                               "(hidden)Pick Done/Paste|Ctrl+Shift+M",
                               "(hidden)Reset Picking|Ctrl+Alt+M",
                               "(hidden)Move Up|Alt+Up",
                               "(hidden)Move Down|Alt+Down",
                               "(hidden)Columns|Ctrl+L",
                               "(hidden)Finder: Same Name|Alt+1",
                               "(hidden)Finder: Similar Name|Alt+2",
                               "(hidden)Finder: Same Comment|Alt+3",
                               "(hidden)Finder: Similar Comment|Alt+4",
                               "(hidden)Finder: Same Sound|Alt+5"};
    // Menu 0 is the slot view's menu, which also serves the window; it carries every hidden key
    // and all zoom and control actions.
    QTest::newRow("slot view and window")
        << 0
        << QStringList{"Undo|Ctrl+Z",
                       "Redo|Ctrl+Shift+Z",
                       "-",
                       "Clear|Ctrl+Y",
                       "Cut|Ctrl+X",
                       "Copy|Ctrl+C",
                       "Insert|Ctrl+T",
                       "Paste|Ctrl+V",
                       "Select All|Ctrl+A",
                       "Values...|Ctrl+E",
                       "-"} +
               shared +
               QStringList{"Print Selected|Ctrl+P", "-", "Focus on Name|F2",
                           "Focus on Comment|F4"} +
               hidden + zoom + controls;
    // Menu 1 is the set list menu; its editing keys add Alt, and it has none of the shared,
    // hidden, zoom or control entries.
    QTest::newRow("set list view") << 1
                                   << QStringList{"Clear|Ctrl+Alt+Y",
                                                  "Cut|Ctrl+Alt+X",
                                                  "Copy|Ctrl+Alt+C",
                                                  "Insert|Ctrl+Alt+T",
                                                  "Paste|Ctrl+Alt+V",
                                                  "-",
                                                  "Rename|F2",
                                                  "-",
                                                  "Previous|F5",
                                                  "Next|F6",
                                                  "Compare Slots with same Name|",
                                                  "Generate List sorted by Slot Number|",
                                                  "Generate List sorted by Sound Number|",
                                                  "Generate List with Comments|",
                                                  "Export CSV...|"};
    // Menu 2 is the comment field's menu: the text editing entries, the shared block, the name
    // focus and the hidden keys, but no zoom or control entries.
    QTest::newRow("comment field")
        << 2
        << QStringList{"Cut|Ctrl+X", "Copy|Ctrl+C", "Paste|Ctrl+V", "Select All|Ctrl+A", "-"} +
               shared + QStringList{"Focus on Name|F2"} + hidden;
}

// The window is only constructed, neither created from arguments nor shown, so the menus checked
// here are the ones the constructor builds.
void TestMainWindowKeys::contextMenus() {
    QFETCH(int, menu);
    QFETCH(QStringList, entries);
    MemorySettings settings;
    TestFormMain form;
    QMenu* popup = menu == 0   ? form.PopupSlots()
                   : menu == 1 ? form.PopupLists()
                               : form.PopupComment();
    QStringList actual;
    for (QAction* a : popup->actions()) {
        if (a->isSeparator()) {
            actual << "-";
            continue;
        }
        // Hidden actions are prefixed so they can be told apart from visible ones with the same
        // caption, such as the four Zoom In entries.
        actual << QString(a->isVisible() ? "" : "(hidden)") + a->text() + "|" +
                      a->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(actual, entries);
    // The set list menu has no "mnuLowerClick" action, so for menu 1 the action is looked up in
    // menu 0 instead.
    const QAction* lower = form.CommandAction("mnuLowerClick", menu == 1 ? 0 : menu);
    QCOMPARE(lower->toolTip(), QString("Change all but first characters in a word to lower case"));
}

void TestMainWindowKeys::mouseAndKeysInViews() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* slotView = form->ComboSlotNr();
    // Clicks at the centre of the item's rectangle in viewport coordinates, where QTest delivers
    // mouse events for item views.
    auto clickSlot = [&](int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect rect = slotView->visualItemRect(slotView->item(row));
        QTest::mouseClick(slotView->viewport(), Qt::LeftButton, modifiers, rect.center());
    };
    clickSlot(10);
    QCOMPARE(form->CurrentSlot(), 10);
    QCOMPARE(form->Widgets().editSlotNr->text(), QString("010"));
    // Ctrl+click adds row 12 to the selection (two items) while slot 10 stays shown; a plain click
    // on 30 then shows 30 and leaves it as the only selected item.
    clickSlot(12, Qt::ControlModifier);  // only the selection changes
    QCOMPARE(form->CurrentSlot(), 10);
    QCOMPARE(slotView->selectedItems().size(), 2);
    clickSlot(30);
    QCOMPARE(form->CurrentSlot(), 30);
    QCOMPARE(slotView->selectedItems().size(), 1);

    // A key moves the item index; its release shows that slot.
    PressKey(slotView, Qt::Key_Down);
    // Down moves from 30 to 31 and shows that slot once the key is released.
    QCOMPARE(form->CurrentSlot(), 31);
    // Type-ahead: the beginning of an item text.
    slotView->setFocus();
    // "077" is the start of item 77's text, because slot texts begin with their three-digit
    // number.
    QTest::keyClicks(slotView, "077");
    QCOMPARE(form->CurrentSlot(), 77);

    // The set list view shows a clicked set list with its remembered slot.
    TListView* lists = form->ComboListNr();
    // Set list 9 remembers slot 44; after row 3 is clicked, clicking row 9 again brings back slot
    // 44 along with the list.
    form->ShowSetList(9, false, true);
    form->ShowSlot(44, true);
    const QRect row3 = lists->visualItemRect(lists->item(3));
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, Qt::NoModifier, row3.center());
    QCOMPARE(form->CurrentSetList(), 3);
    // Row 9 may lie outside the visible part of the view, so it is scrolled into view before its
    // rectangle is used for the click.
    lists->scrollToItem(lists->item(9));
    const QRect row9 = lists->visualItemRect(lists->item(9));
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, Qt::NoModifier, row9.center());
    QCOMPARE(form->CurrentSetList(), 9);
    QCOMPARE(form->CurrentSlot(), 44);
    PressKey(lists, Qt::Key_Up);
    QCOMPARE(form->CurrentSetList(), 8);
    // None of this clicking and moving marks the document modified.
    QVERIFY(!form->Doc().FileModified());

    // Esc is the Exit button.
    ScriptedMessages boxes;
    // Changing the name makes Esc ask yes/no/cancel; Cancel keeps the window open, and the queued
    // No then lets close() finish without saving.
    form->EditSlotName()->setText("Changed");
    boxes.AnswerYesNoCancel(kAnswerCancel);
    PressKey(slotView, Qt::Key_Escape);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::YesNoCancel).size(), 1);
    QVERIFY(form->isVisible());
    boxes.AnswerYesNoCancel(kAnswerNo);
    QVERIFY(form->close());
}

QTEST_MAIN(TestMainWindowKeys)
#include "test_mainwindow_keys.moc"
