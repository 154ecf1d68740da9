// Undo and redo in the window: the keys and the slot view's entries, what the window shows
// after an undo, typing in the fields as one step per visit, and the unsaved marker following
// the saved state.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "test_editing_support.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// Sent to the slot view rather than a text field, because Ctrl+Z pressed inside the name field
// undoes that field's own typing (see fieldUndoesItsOwnTypingFirst), while here the window's
// history is meant.
void Undo(TFormMain& form) {
    PressKey(form.ComboSlotNr(), Qt::Key_Z, Qt::ControlModifier);
}

// Redo is Ctrl+Shift+Z, sent to the slot view for the same reason as Undo.
void Redo(TFormMain& form) {
    PressKey(form.ComboSlotNr(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// Every item text of the slot view in order, so a whole list can be compared before a change and
// after its undo.
QStringList SlotItems(const TFormMain& form) {
    QStringList items;
    for (int s = 0; s < form.ComboSlotNr()->count(); ++s) items << ItemText(form.ComboSlotNr(), s);
    return items;
}

// The two entries as the slot view's menu shows them when it opens.
QStringList UndoEntries(TFormMain& form) {
    // Emitting aboutToShow runs whatever is connected to the menu's opening, so the entries get
    // their current texts and enabled states without the menu being shown.
    emit form.PopupSlots()->aboutToShow();
    QStringList entries;
    // The actions are found by their handler names. A disabled one gets " (off)" appended, so one
    // string list checks both text and state, for example "Undo (off)" for an empty history.
    for (const char* handler : {"MenuUndoClick", "MenuRedoClick"}) {
        const QAction* a = form.CommandAction(QLatin1String(handler));
        entries << a->text() + (a->isEnabled() ? "" : " (off)");
    }
    return entries;
}

}  // namespace

// Each test starts its own window on file_, which is written once in initTestCase; dir_ holds the
// PCG files and temp_ is handed to UseTempFolder.
class TestUndo : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void deleteThenUndoShowsTheSlotsAgain();
    void entriesNameTheSteps();
    void typedNameIsOneStepPerVisit();
    void fieldUndoesItsOwnTypingFirst();
    void markerFollowsTheSavedState();
    void loadingClearsTheHistory();

  private:
    QTemporaryDir dir_;
    QTemporaryDir temp_;
    QString file_;
};

void TestUndo::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid() && temp_.isValid());
    UseTempFolder(temp_);
    // A fixed seed makes the generated image the same on every run, so the expected texts below
    // stay valid.
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 41});
    // Every slot of set list 4 gets a distinct name, "slot 0", "slot 1" and so on, so a shift
    // after a delete can be read from the texts: once slot 3 is gone, item 3 reads "003 slot 4".
    for (int s = 0; s < kSlotCount; ++s)
        fixtures::PutSlotName(image, 4, s, "slot " + std::to_string(s));
    // The checksum is recomputed after the names were written, since they changed the image.
    fixtures::FixChecksum(image);
    file_ = WritePcg(dir_.filePath("undo.pcg"), image);
}

void TestUndo::deleteThenUndoShowsTheSlotsAgain() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSetList(4, false, true);
    form->ShowSlot(3, true);
    // Slot 3 is shown and slot 5 is also selected, so the delete acts on a selection of more than
    // one slot.
    form->ComboSlotNr()->SetSelected(5, true);
    // Snapshot of all item texts before the delete, compared whole after the undo.
    const QStringList before = SlotItems(*form);
    PressKey(form->ComboSlotNr(), Qt::Key_Delete);
    QCOMPARE(ItemText(form->ComboSlotNr(), 3), QString("003 slot 4"));

    // Another set list is shown before undoing, so the undo must also bring back set list 4, the
    // shown slot and the name field, not just the data.
    form->ShowSetList(9, true, true);
    Undo(*form);
    QCOMPARE(form->CurrentSetList(), 4);
    QCOMPARE(SlotItems(*form), before);
    QCOMPARE(form->CurrentSlot(), 3);
    QCOMPARE(form->EditSlotName()->text(), QString("slot 3"));
    QVERIFY(form->ComboListNr()->IsSelected(4));
    // The undo returns to the loaded state, so the unsaved flag is cleared again.
    QVERIFY(!form->Doc().FileModified());

    Redo(*form);
    QCOMPARE(ItemText(form->ComboSlotNr(), 3), QString("003 slot 4"));
    // Redo applies the delete once more and marks the file modified.
    QVERIFY(form->Doc().FileModified());
    // Resets the flag so the window is left with no unsaved changes when it goes out of scope.
    form->Doc().SetFileModified(false);
}

void TestUndo::entriesNameTheSteps() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSetList(4, false, true);
    // A freshly loaded file has no history: both entries are off.
    QCOMPARE(UndoEntries(*form), (QStringList{"Undo (off)", "Redo (off)"}));
    // Nothing selected for the sort; the yes/no question it brings up is answered yes by the
    // scripted boxes.
    form->ComboSlotNr()->clearSelection();
    boxes.AnswerYesNo(true);
    form->CommandAction("MenuSortClick")->trigger();
    // The undo entry names the step it would take back.
    QCOMPARE(UndoEntries(*form), (QStringList{"Undo Sort", "Redo (off)"}));
    form->CommandAction("MenuUndoClick")->trigger();
    QCOMPARE(UndoEntries(*form), (QStringList{"Undo (off)", "Redo Sort"}));
    // After the undo, slot 10 carries its loaded name again.
    QCOMPARE(form->ComboSlotNr()->NameOf(10), QString("slot 10"));
    form->CommandAction("MenuRedoClick")->trigger();
    QCOMPARE(UndoEntries(*form), (QStringList{"Undo Sort", "Redo (off)"}));
    form->Doc().SetFileModified(false);
}

void TestUndo::typedNameIsOneStepPerVisit() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(4, false, true);
    form->ShowSlot(7, true);
    QLineEdit* name = form->EditSlotName();
    name->setFocus();
    // Selecting all makes the typed text replace the whole name, so the first visit leaves exactly
    // "Intro".
    name->selectAll();
    QTest::keyClicks(name, "Intro");
    form->ComboSlotNr()->setFocus();  // leaves the field
    // Lets the focus change be handled, so leaving the field closes the first visit's step before
    // the field is entered again.
    QApplication::processEvents();
    name->setFocus();
    // No select-all this time: " 2" is added to the name, giving "Intro 2".
    QTest::keyClicks(name, " 2");
    QCOMPARE(SlotName(*form, 4, 7), QString("Intro 2"));
    // Two visits give two history entries, not one per typed character.
    QCOMPARE(form->Doc().History().Entries().size(), std::size_t{2});

    // Each undo takes back one whole visit: first " 2", then "Intro", which also brings back the
    // slot view's item text and clears the unsaved flag.
    Undo(*form);
    QCOMPARE(SlotName(*form, 4, 7), QString("Intro"));
    QCOMPARE(name->text(), QString("Intro"));
    Undo(*form);
    QCOMPARE(SlotName(*form, 4, 7), QString("slot 7"));
    QCOMPARE(ItemText(form->ComboSlotNr(), 7), QString("007 slot 7"));
    QVERIFY(!form->Doc().FileModified());
}

void TestUndo::fieldUndoesItsOwnTypingFirst() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(4, false, true);
    form->ShowSlot(7, true);
    QLineEdit* name = form->EditSlotName();
    name->setFocus();
    // Moves the cursor to the end without selecting, so "x" is appended rather than replacing the
    // name.
    name->end(false);
    QTest::keyClicks(name, "x");
    // Typing in the name field reaches the document at once, keystroke by keystroke.
    QCOMPARE(SlotName(*form, 4, 7), QString("slot 7x"));
    // Still in the field: its own undo, which writes the name back like any typing.
    PressKey(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QString("slot 7"));
    QCOMPARE(SlotName(*form, 4, 7), QString("slot 7"));
    // The field's undo gives the loaded name back, so the document counts as unmodified.
    QVERIFY(!form->Doc().FileModified());

    // In the comment editor the typing reaches the document only when the editor is left.
    TCommentEdit* comment = form->MemoComment();
    comment->setFocus();
    QTest::keyClicks(comment, "abc");
    PressKey(comment, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z inside the comment editor takes back "abc" before any of it reached the document.
    QVERIFY(!comment->toPlainText().contains("abc"));
    QTest::keyClicks(comment, "def");
    form->ComboSlotNr()->setFocus();
    // Leaving the editor commits its text; processEvents lets the focus change be handled first.
    QApplication::processEvents();
    QVERIFY(FromFileText(form->Doc().GetSlotComment(4, 7)).contains("def"));
    // One window undo takes back the committed "def", from both the document and the editor; since
    // "abc" never reached the document, the file is unmodified again.
    Undo(*form);
    QVERIFY(!FromFileText(form->Doc().GetSlotComment(4, 7)).contains("def"));
    QVERIFY(!form->MemoComment()->toPlainText().contains("def"));
    QVERIFY(!form->Doc().FileModified());
}

void TestUndo::markerFollowsTheSavedState() {
    MemorySettings settings;
    const QString file = dir_.filePath("saved.pcg");
    // A copy, so the Ctrl+S below writes to its own file and leaves file_ unchanged for the other
    // tests.
    QVERIFY(QFile::copy(file_, file));
    auto form = StartWindow({file});
    form->ShowSetList(4, false, true);
    form->ShowSlot(2, true);
    // Order of steps: a change, a save with Ctrl+S, a second change, so the history holds a saved
    // point between two steps.
    form->Button("ButtonXL")->click();
    PressKey(form->ComboSlotNr(), Qt::Key_S, Qt::ControlModifier);
    form->Button("ButtonL")->click();
    // A trailing "*" in the title marks unsaved changes.
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file + "*");
    Undo(*form);  // back to what was saved
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file);
    QVERIFY(!form->Doc().FileModified());
    Undo(*form);  // past the save
    QCOMPARE(ShownTitle(*form), "VELMAR - " + file + "*");
    // Redo returns to the saved point, so the document is unmodified there too.
    Redo(*form);
    QVERIFY(!form->Doc().FileModified());
    form->Doc().SetFileModified(false);
}

void TestUndo::loadingClearsTheHistory() {
    MemorySettings settings;
    ScriptedFileDialogs dialogs;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSlot(2, true);
    // A change so that the history has something to undo before the load.
    form->Button("ButtonXL")->click();
    QVERIFY(form->Doc().History().CanUndo());
    // The three-way question asked before loading is answered No, and the scripted file dialog
    // returns file_ as the file to open.
    boxes.AnswerYesNoCancel(kAnswerNo);
    dialogs.Answer(file_);
    PressKey(form->ComboSlotNr(), Qt::Key_O, Qt::ControlModifier);
    // Loading a file leaves an empty history, and both menu entries turn off.
    QVERIFY(!form->Doc().History().CanUndo());
    QCOMPARE(UndoEntries(*form), (QStringList{"Undo (off)", "Redo (off)"}));
}

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
