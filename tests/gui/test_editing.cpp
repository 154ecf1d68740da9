// The editing commands in the real window, reached by their buttons, keys and menu entries:
// move and sort, the slot and set list clipboards, renaming and the conversions, and the
// refusals without a file.

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>

#include "document/Layout.h"
#include "editing/EditTypes.h"
#include "test_editing_support.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

// Qt Test runs each private slot as one test in declaration order; initTestCase runs once before
// all of them, init before each one, and each _data slot supplies the rows for the slot of the
// same name without that suffix.
class TestEditing : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void moveUpAndDownByButton();
    void sortSelectedPlacesAndRefreshPanel();
    void sortAllAfterQuestion();
    void copyAndPasteSlotsBetweenSetLists();
    void cutMovesBlankedSlotsToTheEnd();
    void insertNeedsEmptySlots();
    void nameAndCommentTextThroughSystemClipboard();
    void setListCopyPasteAndFallback();
    void setListCutAndClear();
    void shortSetListClipboardRefused();
    void secondCopyOfTheProgramPastesTheCopiedSetList();
    void renameSetListAndSlot();
    void conversions_data();
    void conversions();
    void refusalsWithoutFile_data();
    void refusalsWithoutFile();

  private:
    // dir_ holds the generated .pcg file. temp_ becomes the TEMP folder, so the clipboard files
    // the program writes land inside it and are removed along with it.
    QTemporaryDir dir_;
    QTemporaryDir temp_;
    QString file_;
    // These are the paths of the slot and set list clipboard files inside the test TEMP folder.
    // The tests read their size or contents to see what a copy or cut stored.
    QString SlotClipFile() const { return temp_.filePath("velmar_slot.tmp"); }
    QString ListClipFile() const { return temp_.filePath("velmar_list.tmp"); }
};

// Runs once. It points TEMP at temp_ before any window exists, then writes one generated file that
// every test opens, with set lists 4 to 9, 126 and 127 shaped for the cases below.
void TestEditing::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid() && temp_.isValid());
    UseTempFolder(temp_);
    // A fixed seed gives the same slot names on every run outside the ones written here.
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 23});
    // Each names[i] goes to slot 10 * (i + 1) of set list 4, so slots 10, 20, 30 and 40 get "b",
    // "", "C" and "a". The sort test expects C, a, b, then the blank name: upper case comes before
    // lower case in byte order, and the blank comes last.
    const char* names[] = {"b", "", "C", "a"};
    for (int i = 0; i < 4; ++i) fixtures::PutSlotName(image, 4, 10 * (i + 1), names[i]);
    // The comments follow the same slots, so slot 10 carries "comment of b" and slot 30 "comment
    // of C". The sort test checks that a comment travels with its name.
    const char* comments[] = {"comment of b", "", "comment of C", ""};
    for (int i = 0; i < 4; ++i) fixtures::PutSlotComment(image, 4, 10 * (i + 1), comments[i]);
    // Set list 126 gets a name and a named slot, so it is not empty. After the first set list
    // insert shifts it into 127, the second insert is refused.
    fixtures::PutListName(image, 126, "Named 126");
    fixtures::PutSlotName(image, 4, 126, "Not empty");
    // "Gig A" is the name checked after set list 6 is copied, pasted, inserted and renamed.
    fixtures::PutListName(image, 6, "Gig A");
    // Set lists 7 and 127 are empty: no name, no slot name, no comment.
    for (int a : {7, 127}) {
        // Clearing the name, every slot name and every comment makes set lists 7 and 127 count as
        // empty. That lets a paste onto 7 go ahead without a question and lets a set list insert
        // use 127.
        fixtures::PutListName(image, a, "");
        for (int s = 0; s < kSlotCount; ++s) {
            fixtures::PutSlotName(image, a, s, "");
            fixtures::PutSlotComment(image, a, s, "");
        }
    }
    // The first three slots of set list 8 feed the case conversions: one mixed case, one mostly
    // upper case, and one lower case with a hyphen.
    fixtures::PutSlotName(image, 8, 0, "Grand piano \xE4");
    fixtures::PutSlotName(image, 8, 1, "STRINGS and BRASS");
    fixtures::PutSlotName(image, 8, 2, "e-piano");
    // The last eight slots of set list 9 are blanked, so an insert there has empty places at the
    // end to push into.
    for (int s = 120; s < 128; ++s) {
        fixtures::PutSlotName(image, 9, s, "");
        fixtures::PutSlotComment(image, 9, s, "");
    }
    // This runs last, after every Put call has changed the image, and before the image is written
    // to disk.
    fixtures::FixChecksum(image);
    file_ = WritePcg(dir_.filePath("edit.pcg"), image);
}

// Runs before each test and removes both clipboard files, so no test sees what an earlier one
// copied.
void TestEditing::init() {
    QFile::remove(SlotClipFile());
    QFile::remove(ListClipFile());
}

void TestEditing::moveUpAndDownByButton() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(2, false, true);
    TListView* view = form->ComboSlotNr();
    const QString s1 = SlotName(*form, 2, 1), s2 = SlotName(*form, 2, 2),
                  s3 = SlotName(*form, 2, 3);
    form->ShowSlot(2, true);
    // With shown slot 2 selected plus slot 3, the block 2 to 3 moves up one place, and the old
    // slot 1 drops below it. The result is 1 = s2, 2 = s3, 3 = s1.
    view->SetSelected(3, true);
    QPushButton* up = form->Button("ButtonUp");
    QVERIFY(up->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(SlotName(*form, 2, 1), s2);
    QCOMPARE(SlotName(*form, 2, 2), s3);
    QCOMPARE(SlotName(*form, 2, 3), s1);
    QCOMPARE(ItemText(view, 1), "001 " + s2);
    QCOMPARE(ItemText(view, 3), "003 " + s1);
    // The selection moves with the slots, from 2 and 3 to 1 and 2.
    QVERIFY(view->IsSelected(1) && view->IsSelected(2) && !view->IsSelected(3));
    QCOMPARE(form->CurrentSlot(), 2);  // the last one moved
    QVERIFY(form->Doc().FileModified());

    // And back down; with slot 127 among the selected, nothing moves.
    QTest::mouseClick(form->Button("ButtonDown"), Qt::LeftButton);
    // Down moves the selected 1 and 2 back, giving 1 = s1, 2 = s2, 3 = s3.
    QCOMPARE(SlotName(*form, 2, 2), s2);
    QCOMPARE(SlotName(*form, 2, 3), s3);
    QCOMPARE(form->CurrentSlot(), 2);
    const QString last = SlotName(*form, 2, 127);
    // Slot 127 is now selected alongside 2 and 3. It cannot go lower, so the whole move is refused
    // and slot 3 still holds s3.
    view->SetSelected(127, true);
    QTest::mouseClick(form->Button("ButtonDown"), Qt::LeftButton);
    QCOMPARE(SlotName(*form, 2, 127), last);
    QCOMPARE(SlotName(*form, 2, 3), s3);
    form->Doc().SetFileModified(false);
}

void TestEditing::sortSelectedPlacesAndRefreshPanel() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSetList(4, false, true);
    TListView* view = form->ComboSlotNr();
    // Slot 10 is shown and selected, then 20, 30 and 40 are added, giving four selected places
    // with gaps. Slot 15 sits between them and must not change.
    form->ShowSlot(10, true);  // shows "b" with its comment
    for (int s : {20, 30, 40}) view->SetSelected(s, true);
    const QString outside = SlotName(*form, 4, 15);
    // Sorting a selection asks an OK/Cancel question first, and the scripted answer is OK.
    boxes.AnswerOkCancel(true);
    form->CommandAction("MenuSortClick")->trigger();
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::OkCancel),
             QStringList{"Sort all selected slots?"});
    const QStringList sorted{SlotName(*form, 4, 10), SlotName(*form, 4, 20), SlotName(*form, 4, 30),
                             SlotName(*form, 4, 40)};
    // The sorted names fill only the selected places 10, 20, 30 and 40, in byte order with the
    // blank name last.
    QCOMPARE(sorted, (QStringList{"C", "a", "b", ""}));
    QCOMPARE(SlotName(*form, 4, 15), outside);
    for (int s : {10, 20, 30, 40}) QVERIFY(view->IsSelected(s));
    // The panel shows what now stands at the shown place, not the slot that moved away.
    QCOMPARE(form->EditSlotName()->text(), "C");
    QCOMPARE(form->MemoComment()->toPlainText(), "comment of C");
    QCOMPARE(FromFileText(form->Doc().GetSlotComment(4, 30)), "comment of b");
    form->Doc().SetFileModified(false);
}

void TestEditing::sortAllAfterQuestion() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSetList(5, false, true);
    TListView* view = form->ComboSlotNr();
    // With nothing selected, the sort asks Yes/No whether to sort all entries. The first answer,
    // No, must leave the document unmodified.
    view->clearSelection();
    boxes.AnswerYesNo(false);
    form->MenuSortClick();
    QVERIFY(!form->Doc().FileModified());
    boxes.AnswerYesNo(true);
    form->MenuSortClick();
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::YesNo),
             (QStringList{"None selected. Sort all entries?", "None selected. Sort all entries?"}));
    // Named slots in plain byte order, the unnamed ones after them.
    for (int s = 1; s < 128; ++s) {
        const QByteArray prev = QByteArray(form->Doc().GetSlotName(5, s - 1).c_str()).trimmed();
        const QByteArray cur = QByteArray(form->Doc().GetSlotName(5, s).c_str()).trimmed();
        QVERIFY2(cur.isEmpty() || (!prev.isEmpty() && prev <= cur), cur.constData());
    }
    // After sorting all, nothing is selected and the item index is back at 0.
    QVERIFY(view->selectedItems().isEmpty());
    QCOMPARE(view->ItemIndex(), 0);
    form->Doc().SetFileModified(false);
}

void TestEditing::copyAndPasteSlotsBetweenSetLists() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    form->ShowSetList(2, false, true);
    form->ShowSlot(3, true);
    // The shown slot 3 plus slots 10 and 11 make three selected slots, copied in slot order.
    view->SetSelected(10, true);
    view->SetSelected(11, true);
    const QStringList copied{SlotName(*form, 2, 3), SlotName(*form, 2, 10), SlotName(*form, 2, 11)};
    PressKey(view, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C stores 544 bytes per slot in the slot clipboard file, three slots here, and leaves
    // the document unmodified.
    QCOMPARE(QFileInfo(SlotClipFile()).size(), 3 * 544);
    QVERIFY(!form->Doc().FileModified());

    // Into another set list: not enough room at 126, filled from 125 on.
    form->ShowSetList(3, false, true);
    // Three slots starting at 126 would need places 126 to 128, but only two remain. The paste is
    // refused with an error and changes nothing; starting at 125, places 125 to 127 fit exactly.
    form->ShowSlot(126, true);
    PressKey(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"Not enough space for pasting"});
    QVERIFY(!form->Doc().FileModified());
    form->ShowSlot(125, true);
    PressKey(view, Qt::Key_V, Qt::ControlModifier);
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(SlotName(*form, 3, 125 + k), copied[k]);
        // A row's text is the slot number, a blank and the name. Three-digit numbers here need no
        // zero padding.
        QCOMPARE(ItemText(view, 125 + k), QString("%1 ").arg(125 + k) + copied[k]);
    }
    // After the paste, the first pasted slot becomes the shown one.
    QCOMPARE(form->CurrentSlot(), 125);
    QCOMPARE(form->EditSlotName()->text(), copied[0]);
    QVERIFY(form->Doc().FileModified());
    form->Doc().SetFileModified(false);
}

void TestEditing::cutMovesBlankedSlotsToTheEnd() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    form->ShowSetList(2, false, true);
    QStringList before;
    for (int s = 0; s < 128; ++s) before << SlotName(*form, 2, s);
    const int color3 = form->Doc().GetSlotColorIndex(2, 3);
    form->ShowSlot(3, true);
    view->SetSelected(5, true);
    // The Delete key cuts the selected slots 3 and 5 straight away, with no question box.
    PressKey(view, Qt::Key_Delete);  // the Delete key cuts without a question
    QVERIFY(boxes.Boxes().isEmpty());
    QStringList expected = before;
    // Index 5 is removed before index 3 so the first removal does not shift the second. Two blank
    // names are then appended for 126 and 127, so the old slot 6 is expected at 4.
    expected.removeAt(5);
    expected.removeAt(3);
    expected << ""
             << "";
    for (int s = 0; s < 128; ++s) {
        QCOMPARE(SlotName(*form, 2, s), expected[s]);
        QCOMPARE(view->NameOf(s), expected[s]);
    }
    // The cut slots end up blanked at the end in cut order, so slot 3's colour index is found at
    // 127.
    QCOMPARE(form->Doc().GetSlotColorIndex(2, 127), color3);  // the first cut ends last
    // The clipboard file holds both cut slots.
    QCOMPARE(QFileInfo(SlotClipFile()).size(), 2 * 544);
    // The shown place stays 3, now holding what was slot 4, and only one row stays selected.
    QCOMPARE(form->CurrentSlot(), 3);
    QCOMPARE(form->EditSlotName()->text(), expected[3]);
    QCOMPARE(view->selectedItems().size(), 1);

    // Ctrl+X likewise, and it is refused while picking.
    form->Button("ButtonPick")->click();
    // In pick mode, Ctrl+X is refused with an error box, and slot 3 keeps what it held.
    PressKey(view, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"Not possible while Picking!"});
    QCOMPARE(SlotName(*form, 2, 3), expected[3]);
    form->Doc().SetFileModified(false);
}

void TestEditing::insertNeedsEmptySlots() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    // Without a clipboard file, Insert opens one empty slot at the focused place.
    form->ShowSetList(9, false, true);
    const QString at20 = SlotName(*form, 9, 20);
    form->ShowSlot(20, true);
    // With no slot clipboard file (init removed it), Ctrl+T opens one blank slot at 20 and shifts
    // the rest down one place. Set list 9's blanked last slots make room for this.
    PressKey(view, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(SlotName(*form, 9, 20), QString());
    QCOMPARE(SlotName(*form, 9, 21), at20);
    QCOMPARE(ItemText(view, 21), "021 " + at20);

    // Three records need the last three slots empty.
    form->ShowSetList(2, false, true);
    form->ShowSlot(0, true);
    view->SetSelected(1, true);
    view->SetSelected(2, true);
    // This copies slots 0, 1 and 2, so the clipboard file holds three records.
    PressKey(view, Qt::Key_C, Qt::ControlModifier);
    form->ShowSetList(4, false, true);
    form->ShowSlot(0, true);
    // Inserting three records at 0 needs the last three slots of set list 4 empty. The error shows
    // they are not, and nothing moves.
    PressKey(view, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"No space for insert (Last 3 Slots must be empty)!"});
    form->Doc().SetFileModified(false);
}

void TestEditing::nameAndCommentTextThroughSystemClipboard() {
    MemorySettings settings;
    ScriptedMessages boxes;
    FakeClipboard clipboard;
    auto form = StartWindow({file_});
    form->ShowSetList(4, false, true);
    form->ShowSlot(10, true);
    // This snapshot of the slot clipboard file shows that the text copy below leaves it as it was.
    const QByteArray slotFile = ReadAll(SlotClipFile());

    // Copy in the name field takes its selected text only; the slot clipboard stays.
    QLineEdit* name = form->EditSlotName();
    name->setFocus();
    // Selects only the first character of the name "b".
    name->setSelection(0, 1);
    PressKey(name, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard.Text(), "b");
    QCOMPARE(ReadAll(SlotClipFile()), slotFile);

    // Paste into the name field writes the slot, cut to what fits.
    clipboard.SetText("Organ with a very long name indeed");
    name->setText("");
    PressKey(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), "Organ with a very long n");
    QCOMPARE(SlotName(*form, 4, 10), "Organ with a very long n");

    // The comment: TABs become blanks, and more than 512 characters are cut with a warning.
    TCommentEdit* memo = form->MemoComment();
    memo->setFocus();
    memo->setPlainText("x");
    memo->moveCursor(QTextCursor::End);
    // Pasted after "x" at the cursor, the TAB becomes a blank, giving "xa b" with no warning.
    clipboard.SetText("a\tb");
    PressKey(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), "xa b");
    QVERIFY(boxes.Boxes().isEmpty());
    // 600 characters are added to the 4 already there. The comment is cut to 512 characters in
    // all, and exactly one warning appears.
    clipboard.SetText(QString(600, 'z'));
    PressKey(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText().size(), 512);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error), QStringList{"Warning: Text truncated!"});

    // The comment's own Cut takes the selection to the clipboard.
    memo->selectAll();
    // Cutting the whole comment puts all 512 characters on the system clipboard and empties the
    // field.
    PressKey(memo, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(clipboard.Text().size(), 512);
    QVERIFY(memo->toPlainText().isEmpty());
    form->Doc().SetFileModified(false);
}

void TestEditing::setListCopyPasteAndFallback() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    TListView* lists = form->ComboListNr();
    TListView* slotView = form->ComboSlotNr();

    // Before any set list was copied, the set list view's Paste pastes slots.
    form->ShowSetList(2, false, true);
    form->ShowSlot(0, true);
    const QString slot0 = SlotName(*form, 2, 0);
    PressKey(slotView, Qt::Key_C, Qt::ControlModifier);
    form->ShowSetList(3, false, true);
    form->ShowSlot(50, true);
    PressKey(lists, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(SlotName(*form, 3, 50), slot0);

    form->ShowSetList(6, true, true);
    SelectOnly(lists, {6});
    // With exactly one set list selected, Ctrl+Alt+C writes the set list clipboard file, 73284
    // bytes here, and switches the clipboard kind to SetList.
    PressKey(lists, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(QFileInfo(ListClipFile()).size(), 73284);
    QCOMPARE(form->SlotClipboard().State().clipboardKind, ClipboardKind::SetList);

    // Onto an empty set list without a question; onto any other after "Overwrite".
    form->ShowSetList(7, true, true);
    // Set list 7 is empty, so the paste asks nothing, even in pick mode, and the paste itself ends
    // pick mode.
    form->Button("ButtonPick")->click();
    PressKey(lists, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(boxes.Boxes().isEmpty());
    QCOMPARE(FromFileText(form->Doc().GetListName(7)), "Gig A");
    QCOMPARE(ItemText(lists, 7), "007 Gig A");
    QCOMPARE(SlotName(*form, 7, 64), SlotName(*form, 6, 64));
    QVERIFY(form->Button("ButtonPick")->isVisible());  // a set list paste ends pick mode
    form->ShowSetList(2, true, true);
    const QString name2 = FromFileText(form->Doc().GetListName(2));
    // Set list 2 is not empty, so the paste asks OK/Cancel. Answering Cancel keeps its name.
    boxes.AnswerOkCancel(false);
    PressKey(lists, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(FromFileText(form->Doc().GetListName(2)), name2);

    // Insert needs an empty set list 127; several selected set lists cannot be copied.
    form->ShowSetList(10, true, true);
    const QString name10 = FromFileText(form->Doc().GetListName(10));
    // Inserting at 10 shifts set lists 10 to 126 down one place and puts the copy at 10. "Gig A"
    // is now at 10, the old 10 at 11, and the non-empty 126 in 127, which the second insert then
    // needs empty.
    PressKey(lists, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(FromFileText(form->Doc().GetListName(10)), "Gig A");
    QCOMPARE(FromFileText(form->Doc().GetListName(11)), name10);
    QCOMPARE(ItemText(lists, 11), "011 " + name10);
    PressKey(lists, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    // With a second set list selected, the copy is refused. Both errors appear in order.
    lists->SetSelected(12, true);
    PressKey(lists, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             (QStringList{"No space for insert (Set List 127 must be empty)!",
                          "Please select exactly 1 List!"}));
    form->Doc().SetFileModified(false);
}

void TestEditing::setListCutAndClear() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    TListView* lists = form->ComboListNr();
    form->ShowSetList(5, true, true);
    SelectOnly(lists, {5});
    const QString name6 = FromFileText(form->Doc().GetListName(6));
    const QString sound5 = FromFileText(form->Doc().GetSoundText(5, 0, true));
    boxes.AnswerOkCancel(true);
    // After OK, cutting set list 5 moves the later lists up one place, so the old 6 now shows at
    // 5. Set list 127 comes out with no name and no slot names, yet slot 0 carries the sound text
    // that set list 5 had.
    PressKey(lists, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(FromFileText(form->Doc().GetListName(5)), name6);
    QCOMPARE(ItemText(lists, 5), "005 " + name6);
    QCOMPARE(form->CurrentSetList(), 5);
    QVERIFY(form->Doc().GetListName(127).empty());
    QVERIFY(form->Doc().GetSlotName(127, 0).empty());
    QCOMPARE(FromFileText(form->Doc().GetSoundText(127, 0, true)), sound5);

    // Clear of the shown set list: the panel drops the old name and comment.
    form->ShowSetList(4, false, true);
    form->ShowSlot(30, true);
    // Set lists 4 and 8 are cleared with Ctrl+Alt+Y. Both OK/Cancel questions are answered OK in
    // turn, and each row then shows only its number.
    SelectOnly(lists, {4, 8});
    boxes.AnswerOkCancel(true);
    PressKey(lists, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::OkCancel),
             (QStringList{"Delete Set List?", "Initialize all Slots in selected Set Lists?"}));
    QCOMPARE(ItemText(lists, 4), "004");
    QCOMPARE(ItemText(lists, 8), "008");
    QVERIFY(form->Doc().GetSlotName(8, 1).empty());
    // The panel was showing slot 30 of set list 4 with a name and a comment. After the clear, both
    // fields are empty.
    QVERIFY(form->EditSlotName()->text().isEmpty());
    QVERIFY(form->MemoComment()->toPlainText().isEmpty());
    form->Doc().SetFileModified(false);
}

void TestEditing::shortSetListClipboardRefused() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    TListView* lists = form->ComboListNr();
    form->ShowSetList(6, true, true);
    SelectOnly(lists, {6});
    PressKey(lists, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    // Another program run left a cut-off file: it must not paste a partial set list.
    QFile file(ListClipFile());
    // The file is cut below the full size just written, as a half-written file would be.
    QVERIFY(file.resize(73027));
    form->ShowSetList(7, true, true);
    const QString slot = SlotName(*form, 7, 127);
    // The paste must report the incomplete file once and change nothing: set list 7 stays
    // nameless, slot 127 is unchanged, and the document is not modified.
    PressKey(lists, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    const QStringList errors = boxes.Texts(ScriptedMessages::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains("incomplete"), qPrintable(errors[0]));
    QVERIFY(form->Doc().GetListName(7).empty());
    QCOMPARE(SlotName(*form, 7, 127), slot);
    QVERIFY(!form->Doc().FileModified());
}

void TestEditing::secondCopyOfTheProgramPastesTheCopiedSetList() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto first = StartWindow({file_});
    first->ShowSetList(6, true, true);
    SelectOnly(first->ComboListNr(), {6});
    PressKey(first->ComboListNr(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    // Closing the first window leaves the set list clipboard file in the TEMP folder.
    first.reset();

    // Another running copy has copied nothing itself: the newer clipboard file tells the kind.
    auto second = StartWindow({file_});
    second->ShowSetList(7, true, true);
    // The second window copied nothing itself. It takes the kind from the newest clipboard file
    // and pastes the set list with no question, since set list 7 is empty.
    PressKey(second->ComboListNr(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(boxes.Boxes().isEmpty());
    QCOMPARE(FromFileText(second->Doc().GetListName(7)), "Gig A");
    QCOMPARE(SlotName(*second, 7, 64), SlotName(*second, 6, 64));
    QCOMPARE(SlotName(*second, 7, 0), SlotName(*second, 6, 0));
    second->Doc().SetFileModified(false);
}

void TestEditing::renameSetListAndSlot() {
    MemorySettings settings;
    ScriptedMessages boxes;
    ScriptedNamePrompt prompt;
    auto form = StartWindow({file_});
    TListView* lists = form->ComboListNr();
    form->ShowSetList(6, true, true);
    SelectOnly(lists, {6});
    // This string is 24 characters long, the maximum the error text below allows.
    const QString max = "123456789012345678901234";
    // One answer per F2 press: 25 characters (refused with an error, name kept), exactly 24
    // (accepted), then Cancel.
    prompt.Answer(max + "5").Answer(max).Answer(std::nullopt);
    PressKey(lists, Qt::Key_F2);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"List name must not exceed 24 characters"});
    QCOMPARE(FromFileText(form->Doc().GetListName(6)), "Gig A");
    PressKey(lists, Qt::Key_F2);
    QCOMPARE(FromFileText(form->Doc().GetListName(6)), max);
    QCOMPARE(ItemText(lists, 6), "006 " + max);
    PressKey(lists, Qt::Key_F2);  // Cancel
    // Each prompt opens with the current name: the first with "Gig A", the third with the accepted
    // 24-character name.
    QCOMPARE(prompt.ShownPrompts().size(), 3);
    QCOMPARE(prompt.ShownPrompts()[0].caption, "Rename List");
    QCOMPARE(prompt.ShownPrompts()[0].label, "List Name: ");
    QCOMPARE(prompt.ShownPrompts()[0].text, "Gig A");
    QCOMPARE(prompt.ShownPrompts()[2].text, max);

    // With set list 7 added to the selection, F2 refuses the rename.
    lists->SetSelected(7, true);
    PressKey(lists, Qt::Key_F2);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error).last(), "Please select only 1 List!");

    // A double-click on a slot renames it; an empty name is accepted.
    TListView* slotView = form->ComboSlotNr();
    form->ShowSetList(4, false, true);
    // Scrolling first puts row 20's rectangle on screen before the double-click.
    slotView->scrollToItem(slotView->item(20));
    // Two answers: "New Name" for the double-click, and an empty name for the direct handler call
    // below.
    prompt.Answer("New Name").Answer("");
    QTest::mouseDClick(slotView->viewport(), Qt::LeftButton, Qt::NoModifier,
                       slotView->visualItemRect(slotView->item(20)).center());
    QCOMPARE(form->CurrentSlot(), 20);
    QCOMPARE(prompt.ShownPrompts()[3].caption, "Rename Slot");
    QCOMPARE(prompt.ShownPrompts()[3].label, "Slot Name: ");
    QCOMPARE(SlotName(*form, 4, 20), "New Name");
    QCOMPARE(ItemText(slotView, 20), "020 New Name");
    QCOMPARE(form->EditSlotName()->text(), "New Name");
    // The handler is called directly and renames the current slot 20 to the empty answer.
    form->ComboSlotNrDblClick();
    QCOMPARE(SlotName(*form, 4, 20), QString());
    form->Doc().SetFileModified(false);
}

void TestEditing::conversions_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("question");  // empty: none asked
    QTest::addColumn<QStringList>("expected");
    // This is the question asked by the sound-and-name command. That row's expected names depend
    // on the file, so conversions builds them.
    const QString sound =
        "This command changes all selected slot names to \"Sound Number\" + \"Mame\". Part of "
        "Slot Name can get lost! Proceed?";
    QTest::newRow("upper") << "mnuUpperClick"
                           << "Rename all selected slots?"
                           << QStringList{"GRAND PIANO \u00E4", "STRINGS AND BRASS", "E-PIANO"};
    // The handler named mnuLowerClick capitalises the first letter of each word, so "e-piano"
    // becomes "E-piano", with the letter after the hyphen left as it was.
    QTest::newRow("first letter upper")
        << "mnuLowerClick"
        << "Rename all selected slots?"
        << QStringList{"Grand Piano \u00E4", "Strings And Brass", "E-piano"};
    QTest::newRow("sound and name") << "MenuSoundAndNameClick" << sound << QStringList{};
}

void TestEditing::conversions() {
    QFETCH(QString, handler);
    QFETCH(QString, question);
    QFETCH(QStringList, expected);
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSetList(8, false, true);
    form->ShowSlot(1, true);
    TListView* slotView = form->ComboSlotNr();
    // For sound and name, each expected name is the sound text, a blank and the old slot name, cut
    // to 24 characters.
    if (expected.isEmpty()) {
        for (int s = 0; s < 3; ++s)
            expected << (FromFileText(form->Doc().GetSoundText(8, s, true)) + " " +
                         SlotName(*form, 8, s))
                            .left(24);
    }
    // The shown slot 1 plus slots 0 and 2 make all three selected.
    for (int s : {0, 2}) slotView->SetSelected(s, true);
    QAction* entry = form->CommandAction(handler);
    QVERIFY(entry->isEnabled());
    // The first run is answered Cancel, so slot 0 keeps its name.
    boxes.AnswerOkCancel(false);
    entry->trigger();
    QCOMPARE(SlotName(*form, 8, 0), "Grand piano \u00E4");
    boxes.AnswerOkCancel(true);
    // The second run uses the entry with index 2 and is answered OK, so the question is asked
    // twice, once per run.
    form->CommandAction(handler, 2)->trigger();  // the comment field's entry runs it too
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::OkCancel), (QStringList{question, question}));
    for (int s = 0; s < 3; ++s) {
        QCOMPARE(SlotName(*form, 8, s), expected[s]);
        QCOMPARE(slotView->NameOf(s), expected[s]);
    }
    // The name field shows the converted name of the shown slot 1.
    QCOMPARE(form->EditSlotName()->text(), expected[1]);
    QVERIFY(form->Doc().FileModified());

    // One selected slot: the case conversions ask nothing.
    if (handler != "MenuSoundAndNameClick") {
        boxes.ClearBoxes();
        form->ShowSlot(1, true);
        entry->trigger();
        QVERIFY(boxes.Boxes().isEmpty());
    }
    form->Doc().SetFileModified(false);
}

void TestEditing::refusalsWithoutFile_data() {
    // The slot commands by the window's keys; the set list commands (whose view is disabled
    // without a file) by their menu entries.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("listHandler");
    QTest::newRow("copy") << int(Qt::Key_C) << QString();
    QTest::newRow("cut") << int(Qt::Key_X) << QString();
    QTest::newRow("clear") << int(Qt::Key_Y) << QString();
    QTest::newRow("paste") << int(Qt::Key_V) << QString();
    QTest::newRow("insert") << int(Qt::Key_T) << QString();
    QTest::newRow("clear list") << 0 << "MenuClearListClick";
    QTest::newRow("cut list") << 0 << "MenuCutListClick";
    QTest::newRow("copy list") << 0 << "MenuCopyListClick";
    QTest::newRow("rename list") << 0 << "MenuRenameListClick";
}

void TestEditing::refusalsWithoutFile() {
    QFETCH(int, key);
    QFETCH(QString, listHandler);
    MemorySettings settings;
    ScriptedMessages boxes;
    // A slot clipboard file from an earlier run must not reach an absent document.
    QFile clip(SlotClipFile());
    QVERIFY(clip.open(QIODevice::WriteOnly));
    clip.write(QByteArray(544, 'x'));
    clip.close();
    // No file is opened, so the document is absent.
    auto form = StartWindow({});
    // Ctrl plus the row's key goes to the window itself; rows with key 0 trigger the menu entry
    // with index 1.
    if (key != 0)
        PressKey(form.get(), Qt::Key(key), Qt::ControlModifier);
    else
        form->CommandAction(listHandler, 1)->trigger();
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error), QStringList{"No file loaded!"});
    boxes.ClearBoxes();
    // Case conversion and sort also refuse without a file, with one error each.
    form->CommandAction("mnuUpperClick")->trigger();
    form->CommandAction("MenuSortClick")->trigger();
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             (QStringList{"No file loaded!", "No file loaded!"}));
    QVERIFY(!form->Doc().FileModified());
}

QTEST_MAIN(TestEditing)
#include "test_editing.moc"
