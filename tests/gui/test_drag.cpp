// Dragging in the main window with synthesized mouse events: reordering slotView and set listView,
// inserting a slot into another set list, the rules on what counts as a drop, auto-scroll and
// the ways a drag ends without a drop. The drag clock is the test's, so nothing sleeps.

#include <QDialog>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "document/Layout.h"
#include "editing/DragDrop.h"
#include "mainwindow/ItemPainter.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/MainControls.h"
#include "platform/FileText.h"
#include "test_drag_support.h"
#include "test_mainwindow_fixture.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// All kSlotCount names of one set list in slot order, so a whole list can be compared before and
// after a drag.
QStringList SlotNames(const Document& doc, int list) {
    QStringList names;
    for (int s = 0; s < kSlotCount; ++s) names << FromFileText(doc.GetSlotName(list, s));
    return names;
}

// All set list names in index order, for comparing the effect of a set list reorder.
QStringList ListNames(const Document& doc) {
    QStringList names;
    for (int a = 0; a < kSetListCount; ++a) names << FromFileText(doc.GetListName(a));
    return names;
}

// The expected order after a move: Moved(names, 2, 5) takes the name at 2 out and puts it at 5,
// shifting 3..5 up by one; the list is taken by value so the caller's copy stays unchanged.
QStringList Moved(QStringList names, int s, int t) {
    names.move(s, t);
    return names;
}

QList<int> SelectedRows(const TListView* view) {
    QList<int> rows;
    for (int r = 0; r < view->count(); ++r)
        if (view->IsSelected(r)) rows << r;
    return rows;
}

// No item keeps a drag mark once the drag is over.
bool NoDragMarks(const TListView* view) {
    // Both roles are checked on every row, since a drag puts the source mark and the drop mark on
    // different items.
    for (int r = 0; r < view->count(); ++r) {
        if (view->item(r)->data(roles::kDropMark).toInt() != 0) return false;
        if (view->item(r)->data(roles::kDragSource).toBool()) return false;
    }
    return true;
}

}  // namespace

// Each test opens its own window from a file in dir_; init and cleanup rebuild the settings,
// scripted message boxes and window per test, so no state carries over between rows.
class TestDrag : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reorderSlots_data();
    void reorderSlots();
    void rejectedSlotDrags_data();
    void rejectedSlotDrags();
    void insertIntoOtherSetList_data();
    void insertIntoOtherSetList();
    void shortHoverSwitchesNothing();
    void reorderSetLists();
    void autoScroll();
    void dragEndsWithoutDrop_data();
    void dragEndsWithoutDrop();

  private:
    // Shows set list `list` and holds slot `slot` over set list `target` until it is shown.
    void DragSlotToOtherList(Mouse& mouse, int list, int slot, int target);
    void OpenWindow(const fixtures::PcgImage& image);

    QTemporaryDir dir_;
    fixtures::PcgImage image_;
    std::unique_ptr<MemorySettings> settings_;
    std::unique_ptr<ScriptedMessages> boxes_;
    std::unique_ptr<TestFormMain> form_;
    // The drag code reads this through the tick source OpenWindow installs; tests move it forward
    // instead of waiting.
    std::int64_t clock_ = 100000;
};

void TestDrag::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid());
    fixtures::PcgOptions options;
    // A blank image named only in set lists 3, 5 and 8, as "L3 S10", so every moved name shows
    // where it came from.
    options.blank = true;
    image_ = fixtures::GeneratePcg(options);
    for (int a : {3, 5, 8})
        for (int s = 0; s < kSlotCount; ++s)
            fixtures::PutSlotName(image_, a, s, QString("L%1 S%2").arg(a).arg(s).toStdString());
    // An insert pushes the last slot out, so slot 127 of set list 8 is left empty unless a row of
    // insertIntoOtherSetList fills it.
    fixtures::PutSlotName(image_, 8, 127, "");  // room for an insert
    // The comment lets the insert test check that a comment travels with its slot.
    fixtures::PutSlotComment(image_, 3, 10, "Count in");
    for (int a = 0; a < kSetListCount; ++a)
        fixtures::PutListName(image_, a, "Set " + std::to_string(a));
    fixtures::FixChecksum(image_);
}

void TestDrag::init() {
    settings_ = std::make_unique<MemorySettings>();
    boxes_ = std::make_unique<ScriptedMessages>();
    settings_->Put("DonationPressed1.0.4", "1");
}

// Reset in reverse order of creation, so the window is destroyed before the settings and scripted
// boxes that were set up for it.
void TestDrag::cleanup() {
    form_.reset();
    boxes_.reset();
    settings_.reset();
}

void TestDrag::OpenWindow(const fixtures::PcgImage& image) {
    const QString file = WritePcg(dir_.filePath("drag.pcg"), image);
    form_ = StartWindow({file});
    QVERIFY(form_->Doc().FileLoaded());
    // Installed right after the window opens, so every later drag timing reads clock_ and no test
    // sleeps.
    form_->Dragging().Drag().SetTickSource([this] { return clock_; });
    // Set list 5 is shown first; the reorder and rejection tests work on its names.
    form_->ShowSetList(5, true, true);
    QApplication::processEvents();
}

void TestDrag::reorderSlots_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("t");
    QTest::newRow("down: 2 onto 5") << 2 << 5;
    QTest::newRow("up: 5 onto 2") << 5 << 2;
    QTest::newRow("onto itself") << 5 << 5;
}

void TestDrag::reorderSlots() {
    QFETCH(int, s);
    QFETCH(int, t);
    OpenWindow(image_);
    TListView* slotView = form_->ComboSlotNr();
    const QStringList before = SlotNames(form_->Doc(), 5);
    Mouse mouse(*form_, clock_);

    mouse.PressItem(slotView, s);
    QVERIFY(form_->Dragging().Drag().state.SlotDragActive);
    QVERIFY(slotView->item(s)->data(roles::kDragSource).toBool());
    mouse.MoveTo(slotView->viewport()->mapToGlobal(Mouse::Center(slotView, s) + QPoint(0, 4)));
    const QPoint end = slotView->viewport()->mapToGlobal(Mouse::Center(slotView, t) + QPoint(0, 3));
    mouse.MoveTo(end);
    // Moving down marks the target's bottom edge and moving up its top edge, matching where Moved
    // puts the name; onto itself no mark is required.
    if (s != t) {
        QVERIFY(form_->Dragging().Drag().state.DropMarkDrawn);
        QCOMPARE(slotView->item(t)->data(roles::kDropMark).toInt(),
                 static_cast<int>(t > s ? DropMark::AmberBottom : DropMark::AmberTop));
    }
    // Held for 300 ms; the "quick" row of rejectedSlotDrags shows that 150 ms in all is refused.
    mouse.Release(end, 300);

    // Onto itself Moved returns the list unchanged and the file must stay unmodified.
    QCOMPARE(SlotNames(form_->Doc(), 5), Moved(before, s, t));
    QCOMPARE(form_->Doc().FileModified(), s != t);
    QCOMPARE(slotView->NameOf(t), before.at(s));
    QCOMPARE(form_->CurrentSlot(), t);
    // The moved slot becomes the current and only selected row at its new place.
    QCOMPARE(SelectedRows(slotView), QList<int>{t});
    QVERIFY(!form_->Dragging().Drag().state.SlotDragActive);
    QVERIFY(NoDragMarks(slotView));
}

void TestDrag::rejectedSlotDrags_data() {
    QTest::addColumn<QPoint>("releaseOffset");  // from the centre of item 5 (or 3 for tiny)
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("heldMs");
    QTest::newRow("quick") << QPoint(0, 0) << 5 << 150;
    QTest::newRow("tiny, into the next item") << QPoint(0, 0) << 3 << 900;
    QTest::newRow("released right of the view") << QPoint(4000, 0) << 5 << 900;
}

void TestDrag::rejectedSlotDrags() {
    QFETCH(QPoint, releaseOffset);
    QFETCH(int, target);
    QFETCH(int, heldMs);
    OpenWindow(image_);
    TListView* slotView = form_->ComboSlotNr();
    const QStringList before = SlotNames(form_->Doc(), 5);
    Mouse mouse(*form_, clock_);

    // For the tiny row the press is one pixel above the bottom of item 2, so a 2-pixel move
    // crosses into item 3 while staying under 3 pixels of movement.
    QPoint press = Mouse::Center(slotView, 2);
    if (target == 3)
        press = slotView->visualItemRect(slotView->item(2)).bottomLeft() + QPoint(20, -1);
    mouse.Press(slotView, press);
    const QPoint end = target == 3
                           ? slotView->viewport()->mapToGlobal(press + QPoint(0, 2))
                           : slotView->viewport()->mapToGlobal(Mouse::Center(slotView, target));
    // heldMs is split into two halves, one before and one after the final move, so the whole drag
    // lasts heldMs.
    mouse.MoveTo(end, heldMs / 2);
    // The target is tracked even for a drag that will be refused; only the release decides.
    QCOMPARE(form_->Dragging().Drag().state.DropTargetSlot, target);
    // An instant move by the offset; for the third row that is 4000 pixels right, outside the
    // view.
    mouse.MoveTo(end + releaseOffset, 0);
    mouse.Release(end + releaseOffset, heldMs / 2);

    QCOMPARE(SlotNames(form_->Doc(), 5), before);
    QVERIFY(!form_->Doc().FileModified());
    // The current slot stays at the pressed row 2, and no scroll timer is left running.
    QCOMPARE(form_->CurrentSlot(), 2);
    QVERIFY(!form_->Dragging().Drag().state.SlotDragActive);
    QVERIFY(!form_->Dragging().TimerScrollSlot()->isActive());
    QVERIFY(NoDragMarks(slotView));
}

void TestDrag::DragSlotToOtherList(Mouse& mouse, int list, int slot, int target) {
    TListView* slotView = form_->ComboSlotNr();
    TListView* listView = form_->ComboListNr();
    form_->ShowSetList(list, true, true);
    QApplication::processEvents();
    mouse.PressItem(slotView, slot);
    // Out of the slot view to the left, after the 400 ms that hand the mouse over.
    mouse.MoveTo(slotView->viewport()->mapToGlobal(QPoint(-1, Mouse::Center(slotView, slot).y())),
                 450);
    mouse.MoveToItem(listView, target);
    // Hovering a set list item starts the timer, and until it fires the shown set list stays
    // `list`.
    QVERIFY(form_->Dragging().TimerDropSlotAtList()->isActive());
    QCOMPARE(form_->Dragging().TimerDropSlotAtList()->interval(), kDropSlotAtListInterval);
    QCOMPARE(form_->CurrentSetList(), list);
    // The clock is moved on before the handler is called directly, so the handler sees the
    // interval as passed.
    clock_ += 800;
    form_->TimerDropSlotAtListTimer();  // the 800 ms are over
    QVERIFY(!form_->Dragging().TimerDropSlotAtList()->isActive());
    QCOMPARE(form_->CurrentSetList(), target);
    // The drag survives the switch, and the source row keeps its kDragSource mark while the other
    // set list is shown.
    QVERIFY(form_->Dragging().Drag().state.SlotDragActive);
    QVERIFY(slotView->item(slot)->data(roles::kDragSource).toBool());
}

void TestDrag::insertIntoOtherSetList_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("deleteSource");
    QTest::addColumn<QString>("slot127");
    QTest::addColumn<int>("overwrite");  // the answer to "Overwrite Slot 127?": -1 not asked
    // Each row gives the insert row, the DeleteDragSource setting, slot 127's name in set list 8
    // and the scripted answer; a used slot 127 is refused outright unless the insert is at row 127
    // itself, which asks first.
    QTest::newRow("copy to row 4") << 4 << false << "" << -1;
    QTest::newRow("move to row 4") << 4 << true << "" << -1;
    QTest::newRow("same row number as the source") << 10 << false << "" << -1;
    QTest::newRow("slot 127 in use") << 4 << true << "Encore" << -1;
    QTest::newRow("row 127 when empty") << 127 << false << "" << -1;
    QTest::newRow("row 127 in use, OK") << 127 << false << "Encore" << 1;
    QTest::newRow("row 127 in use, Cancel") << 127 << true << "Encore" << 0;
}

void TestDrag::insertIntoOtherSetList() {
    QFETCH(int, row);
    QFETCH(bool, deleteSource);
    QFETCH(QString, slot127);
    QFETCH(int, overwrite);
    // A copy of the shared image with this row's slot 127 name, checksum fixed again after the
    // edit.
    fixtures::PcgImage image = image_;
    fixtures::PutSlotName(image, 8, 127, slot127.toStdString());
    fixtures::FixChecksum(image);
    settings_->Put("DeleteDragSource", deleteSource ? "1" : "0");
    OpenWindow(image);
    TListView* slotView = form_->ComboSlotNr();
    const QStringList source = SlotNames(form_->Doc(), 3);
    const QStringList target = SlotNames(form_->Doc(), 8);
    Mouse mouse(*form_, clock_);

    DragSlotToOtherList(mouse, 3, 10, 8);
    // Another row is visited first, 12 when the drop row is 10, so the final move is always a
    // change of target.
    mouse.MoveToItem(slotView, row == 10 ? 12 : 10);
    // The drop counts 3 pixels away from the press, also on the source's row number.
    const QPoint end =
        slotView->viewport()->mapToGlobal(Mouse::Center(slotView, row) + QPoint(0, 3));
    mouse.MoveTo(end);
    QVERIFY(form_->Dragging().Drag().state.DropMarkDrawn);
    QVERIFY(slotView->item(row)->data(roles::kDropMark).toInt() != 0);
    // The answer has to be queued before the release, because the release is what asks.
    if (overwrite >= 0) boxes_->AnswerOkCancel(overwrite == 1);
    mouse.Release(end);

    // Refused when slot 127 is in use and the insert is elsewhere, or when the overwrite question
    // is answered Cancel.
    const bool refused = (row != 127 && !slot127.isEmpty()) || overwrite == 0;
    if (overwrite >= 0) {
        QCOMPARE(boxes_->Texts(ScriptedMessages::Kind::OkCancel),
                 QStringList{"Overwrite Slot 127?"});
        boxes_->ClearBoxes();
    }
    if (refused) {
        if (overwrite < 0)
            QCOMPARE(boxes_->Texts(ScriptedMessages::Kind::Error),
                     QStringList{"No space for insert (Slot 127 must be empty)!"});
        QCOMPARE(SlotNames(form_->Doc(), 8), target);
        QCOMPARE(SlotNames(form_->Doc(), 3), source);
        QVERIFY(!form_->Doc().FileModified());
        QVERIFY(NoDragMarks(slotView));
        return;
    }
    QVERIFY(boxes_->Boxes().isEmpty());
    // Inserting shifts row..126 down by one and the old slot 127 drops off the end: for "row 127
    // in use, OK" the list has 129 entries after insert, and removeLast removes "Encore".
    QStringList expected = target;
    expected.insert(row, "L3 S10");
    expected.removeLast();
    QCOMPARE(SlotNames(form_->Doc(), 8), expected);
    QCOMPARE(form_->Doc().GetSlotComment(8, row), std::string("Count in"));
    QStringList sourceAfter = source;
    // With DeleteDragSource on, the source slot's name and comment are emptied; the rest of set
    // list 3 is untouched.
    if (deleteSource) sourceAfter[10] = "";
    QCOMPARE(SlotNames(form_->Doc(), 3), sourceAfter);
    QCOMPARE(form_->Doc().GetSlotComment(3, 10), deleteSource ? "" : std::string("Count in"));
    QVERIFY(form_->Doc().FileModified());
    // The window stays on the target set list, with the inserted slot current and selected.
    QCOMPARE(form_->CurrentSetList(), 8);
    QCOMPARE(form_->CurrentSlot(), row);
    QCOMPARE(slotView->NameOf(row), QString("L3 S10"));
    QCOMPARE(slotView->NameOf(127), expected.last());
    QCOMPARE(SelectedRows(slotView), QList<int>{row});
    QVERIFY(NoDragMarks(slotView));
}

// Leaving the set list view before the timer fires cancels the switch, even though the timer's
// handler is still called afterwards.
void TestDrag::shortHoverSwitchesNothing() {
    OpenWindow(image_);
    TListView* slotView = form_->ComboSlotNr();
    TListView* listView = form_->ComboListNr();
    Mouse mouse(*form_, clock_);
    mouse.PressItem(slotView, 10);
    mouse.MoveTo(slotView->viewport()->mapToGlobal(QPoint(-1, Mouse::Center(slotView, 10).y())),
                 450);
    mouse.MoveToItem(listView, 8);
    QVERIFY(form_->Dragging().TimerDropSlotAtList()->isActive());
    mouse.MoveToItem(slotView, 10, 300);  // back before the 800 ms are over
    form_->TimerDropSlotAtListTimer();    // the timer still fires, later
    QCOMPARE(form_->CurrentSetList(), 5);
    QVERIFY(!form_->Dragging().TimerDropSlotAtList()->isActive());
    QVERIFY(form_->Dragging().Drag().state.SlotDragActive);
    // A release over the set list view ends the drag without a drop.
    mouse.MoveToItem(listView, 8);
    mouse.ReleaseOnItem(listView, 8, 300);
    QVERIFY(!form_->Dragging().Drag().state.SlotDragActive);
    QCOMPARE(form_->CurrentSetList(), 5);
    QVERIFY(!form_->Doc().FileModified());
    QVERIFY(NoDragMarks(slotView));
}

void TestDrag::reorderSetLists() {
    OpenWindow(image_);
    TListView* listView = form_->ComboListNr();
    const QStringList before = ListNames(form_->Doc());
    Mouse mouse(*form_, clock_);

    // A press on a set list item already makes it the current set list, before any movement.
    mouse.PressItem(listView, 10);
    QCOMPARE(form_->CurrentSetList(), 10);
    QVERIFY(form_->Dragging().Drag().state.ListDragActive);
    // Passing over 6 on the way to 3 must leave no mark behind on 6.
    mouse.MoveToItem(listView, 6);
    mouse.MoveToItem(listView, 3);
    QVERIFY(form_->Dragging().Drag().state.DropMarkDrawn);
    QCOMPARE(listView->item(3)->data(roles::kDropMark).toInt(),
             static_cast<int>(DropMark::AmberTop));
    QCOMPARE(listView->item(6)->data(roles::kDropMark).toInt(), static_cast<int>(DropMark::None));
    mouse.ReleaseOnItem(listView, 3);

    // Set 10 goes to index 3 and 3..9 shift down one, so index 10 now holds Set 9.
    QCOMPARE(ListNames(form_->Doc()), Moved(before, 10, 3));
    QCOMPARE(listView->NameOf(3), QString("Set 10"));
    QCOMPARE(listView->NameOf(10), QString("Set 9"));
    QCOMPARE(form_->CurrentSetList(), 3);
    // The slot view follows the current set list 3, which now holds the moved list's slots.
    QCOMPARE(form_->ComboSlotNr()->NameOf(0), FromFileText(form_->Doc().GetSlotName(3, 0)));
    QVERIFY(form_->Doc().FileModified());
    QVERIFY(NoDragMarks(listView));

    // A press and release without 3 pixels of movement moves nothing.
    form_->Doc().SetFileModified(false);
    mouse.PressItem(listView, 20);
    mouse.MoveTo(listView->viewport()->mapToGlobal(Mouse::Center(listView, 20) + QPoint(2, 2)));
    mouse.Release(listView->viewport()->mapToGlobal(Mouse::Center(listView, 20) + QPoint(2, 2)));
    QCOMPARE(ListNames(form_->Doc()), Moved(before, 10, 3));
    QVERIFY(!form_->Doc().FileModified());
}

void TestDrag::autoScroll() {
    OpenWindow(image_);
    TListView* listView = form_->ComboListNr();
    TListView* slotView = form_->ComboSlotNr();
    Mouse mouse(*form_, clock_);

    // Set list view: below its bottom edge it scrolls down one row per step.
    mouse.PressItem(listView, 10);
    mouse.MoveToItem(listView, 12);
    const QPoint below =
        listView->viewport()->mapToGlobal(QPoint(10, listView->viewport()->height() + 20));
    mouse.MoveTo(below);
    // The first step waits kScrollFirstInterval and later steps kListScrollInterval; one handler
    // call scrolls one row, so the top row and the drop target both become 1.
    QVERIFY(form_->Dragging().TimerScrollList()->isActive());
    QCOMPARE(form_->Dragging().TimerScrollList()->interval(), kScrollFirstInterval);
    form_->TimerScrollListTimer();
    QCOMPARE(form_->Dragging().TimerScrollList()->interval(), kListScrollInterval);
    QCOMPARE(listView->indexAt(QPoint(1, 1)).row(), 1);
    QCOMPARE(form_->Dragging().Drag().state.DropTargetListRow, 1);
    mouse.MoveToItem(listView, 14);  // back inside: the scrolling stops
    QVERIFY(!form_->Dragging().TimerScrollList()->isActive());
    mouse.Release(below, 50);
    QVERIFY(!form_->Dragging().Drag().state.ListDragActive);
    // Set list 5 is shown again, so the slot part drags its L5 names.
    form_->ShowSetList(5, true, true);

    // Slot view with one fixed column: right of it, it scrolls one column per step.
    form_->Widgets().editNumCols->setValue(1);
    QApplication::processEvents();
    // rows estimates how many rows fit; requiring fewer than kSlotCount ensures the single column
    // has something to scroll.
    const int rows = slotView->viewport()->height() / 13;
    QVERIFY(rows < kSlotCount);
    form_->ShowSlot(0, true);
    QCOMPARE(slotView->indexAt(QPoint(1, 1)).row(), 0);
    mouse.PressItem(slotView, 2);
    mouse.MoveTo(slotView->viewport()->mapToGlobal(QPoint(slotView->viewport()->width() + 5, 20)));
    QVERIFY(form_->Dragging().TimerScrollSlot()->isActive());
    form_->TimerScrollSlotTimer();
    QCOMPARE(form_->Dragging().TimerScrollSlot()->interval(), kSlotScrollInterval);
    const int top = slotView->indexAt(QPoint(1, 1)).row();
    // One step scrolls by at most one column, so the new top row lies between 1 and rows.
    QVERIFY2(top > 0 && top <= rows, qPrintable(QString::number(top)));
    mouse.MoveToItem(slotView, top + 1);
    QVERIFY(!form_->Dragging().TimerScrollSlot()->isActive());
    QCOMPARE(form_->Dragging().Drag().state.DropTargetSlot, top + 1);
    // Dropping slot 2 on the row after the new top must put L5 S2 there, which shows the drop
    // target follows the scroll.
    mouse.ReleaseOnItem(slotView, top + 1, 300);
    QCOMPARE(form_->Doc().GetSlotName(5, top + 1), std::string("L5 S2"));
}

void TestDrag::dragEndsWithoutDrop_data() {
    QTest::addColumn<QString>("how");
    // Three interruptions: opening another document, showing an application-modal dialog and
    // calling the deactivation handler.
    QTest::newRow("another document") << "open";
    QTest::newRow("a modal box") << "modal";
    QTest::newRow("deactivation") << "deactivate";
}

void TestDrag::dragEndsWithoutDrop() {
    QFETCH(QString, how);
    OpenWindow(image_);
    TListView* slotView = form_->ComboSlotNr();
    const QStringList before = SlotNames(form_->Doc(), 5);
    Mouse mouse(*form_, clock_);
    mouse.PressItem(slotView, 2);
    mouse.MoveToItem(slotView, 6, 300);
    // A drag with a drop mark is under way before the interruption.
    QVERIFY(form_->Dragging().Drag().state.DropMarkDrawn);

    // Declared for every row so that box.hide() below runs in each; only the "modal" row shows it.
    QDialog box(form_.get());
    if (how == "open") {
        QVERIFY(form_->OpenDocument());
        form_->ShowSetList(5, true, true);
    } else if (how == "modal") {
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QApplication::processEvents();
    } else {
        form_->ApplicationEvents1Deactivate();
    }
    // Each interruption ends the drag and clears every mark at once.
    QVERIFY(!form_->Dragging().Drag().state.SlotDragActive);
    QVERIFY(NoDragMarks(slotView));
    box.hide();
    // Moving and releasing on row 6 afterwards starts no drop, since the drag is already over, so
    // the names stay as before.
    mouse.MoveToItem(slotView, 6, 300);
    mouse.ReleaseOnItem(slotView, 6, 300);
    QCOMPARE(SlotNames(form_->Doc(), 5), before);
    QVERIFY(!form_->Doc().FileModified());
}

QTEST_MAIN(TestDrag)
#include "test_drag.moc"
