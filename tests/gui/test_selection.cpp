// Selection as the hand means it, and the keyboard: a right click keeps the selection,
// Ctrl+click takes a slot out of the selection for good, both views select several items with
// Ctrl and Shift, a click beside the items keeps the shown slot, the focus starts in the slot
// view, Tab leaves the comment editor, every control has a key and an accessible name, and F1
// lists the keys from the table the menus are built from.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QTextEdit>

#include "mainwindow/CommandTable.h"
#include "mainwindow/HelpWindow.h"
#include "test_editing_support.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// Checks every row in ascending order, so the result can be compared with a literal list such as
// {10, 12}.
QList<int> SelectedRows(const TListView* view) {
    QList<int> rows;
    for (int r = 0; r < view->count(); ++r)
        if (view->IsSelected(r)) rows << r;
    return rows;
}

// Mouse events go to the viewport, at the row's centre in viewport coordinates.
void RightClickRow(TListView* view, int row) {
    QTest::mouseClick(view->viewport(), Qt::RightButton, {},
                      view->visualItemRect(view->item(row)).center());
}

}  // namespace

class TestSelection : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void rightClickKeepsTheSelection();
    void ctrlClickTakesASlotOut();
    void setListsSelectWithCtrlAndShift();
    void clickBesideTheItemsKeepsTheShownSlot();
    void focusStartsInTheSlotView();
    void tabLeavesTheCommentEditor();
    void everyControlHasAKeyAndAName();
    void helpListsEveryKey();
    void readmeKeyTableIsTheTable();

  private:
    QTemporaryDir dir_;
    QString file_;
};

// One generated file is written once and shared; each test opens its own window over it with fresh
// settings.
void TestSelection::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid());
    file_ = WritePcg(dir_.filePath("select.pcg"), fixtures::GeneratePcg({.seed = 12}));
}

void TestSelection::rightClickKeepsTheSelection() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    // Starts from a known state: set list 3 and slot 10, before any click.
    form->ShowSetList(3, false, true);
    form->ShowSlot(10, true);
    TListView* slotView = form->ComboSlotNr();
    ClickRow(slotView, 12, Qt::ControlModifier);
    // Row 20 lies outside the selection; the click must neither add it nor change the shown slot.
    RightClickRow(slotView, 20);
    QCOMPARE(SelectedRows(slotView), (QList<int>{10, 12}));
    QCOMPARE(form->CurrentSlot(), 10);

    TListView* lists = form->ComboListNr();
    // The set-list view behaves the same way: set list 3 stays the only selection, the item index
    // and the shown set list.
    RightClickRow(lists, 7);
    QCOMPARE(SelectedRows(lists), QList<int>{3});
    QCOMPARE(lists->ItemIndex(), 3);
    QCOMPARE(form->CurrentSetList(), 3);
}

void TestSelection::ctrlClickTakesASlotOut() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(3, false, true);
    form->ShowSlot(10, true);
    TListView* slotView = form->ComboSlotNr();
    ClickRow(slotView, 12, Qt::ControlModifier);
    ClickRow(slotView, 14, Qt::ControlModifier);
    // The third click toggles 12 off again, which leaves 10 and 14.
    ClickRow(slotView, 12, Qt::ControlModifier);  // out again
    // The selection is read only after Ctrl is let go, so the result is what remains once the
    // modifier ends.
    QTest::keyRelease(slotView, Qt::Key_Control);
    QCOMPARE(SelectedRows(slotView), (QList<int>{10, 14}));
    QCOMPARE(form->CurrentSlot(), 10);

    // After Shift+arrow keys, releasing Shift shows the slot at the item index as before.
    form->ShowSlot(30, true);
    // From slot 30, Shift+Down reaches 31; the shown slot follows only once Shift is released.
    QTest::keyPress(slotView, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyRelease(slotView, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyRelease(slotView, Qt::Key_Shift);
    QCOMPARE(form->CurrentSlot(), 31);
}

void TestSelection::setListsSelectWithCtrlAndShift() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* lists = form->ComboListNr();
    ClickRow(lists, 1);
    QCOMPARE(form->CurrentSetList(), 1);
    ClickRow(lists, 2, Qt::ControlModifier);
    QCOMPARE(SelectedRows(lists), (QList<int>{1, 2}));
    QCOMPARE(form->CurrentSetList(), 1);
    ClickRow(lists, 5, Qt::ControlModifier);
    // Ctrl+click made 5 the anchor, so the range is 3 to 5, and rows 1 and 2 drop out.
    ClickRow(lists, 3, Qt::ShiftModifier);  // the range from the anchor only
    QTest::keyRelease(lists, Qt::Key_Shift);
    QCOMPARE(SelectedRows(lists), (QList<int>{3, 4, 5}));
    QCOMPARE(form->CurrentSetList(), 1);
}

void TestSelection::clickBesideTheItemsKeepsTheShownSlot() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(3, false, true);
    form->ShowSlot(10, true);
    TListView* slotView = form->ComboSlotNr();
    // Below the last row of the last column there is no item.
    const QRect last = slotView->visualItemRect(slotView->item(127));
    // This point is two pixels above the viewport's bottom, under the last item; the next line
    // confirms it hits no item, so a layout that fills it fails there instead of passing by
    // chance.
    const QPoint empty(last.center().x(), slotView->viewport()->height() - 2);
    QVERIFY(!slotView->indexAt(empty).isValid());
    QTest::mouseClick(slotView->viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(slotView->IsSelected(10));
    QCOMPARE(form->CurrentSlot(), 10);
}

void TestSelection::focusStartsInTheSlotView() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    QVERIFY(form->ComboSlotNr()->hasFocus());
}

void TestSelection::tabLeavesTheCommentEditor() {
    MemorySettings settings;
    // Boxes are recorded, not shown, so the test can check that none appeared.
    ScriptedMessages boxes;  // no box about TABs may appear
    auto form = StartWindow({file_});
    TCommentEdit* comment = form->MemoComment();
    comment->setFocus();
    const QString before = comment->toPlainText();
    QTest::keyClick(comment, Qt::Key_Tab);
    QVERIFY(!comment->hasFocus());
    // Tab moves the focus and inserts no character.
    QCOMPARE(comment->toPlainText(), before);
    QVERIFY(boxes.Boxes().isEmpty());
}

void TestSelection::everyControlHasAKeyAndAName() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) ||
                             qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) ||
                             qobject_cast<QComboBox*>(w);
        // Skips widgets of other kinds, controls in other windows and hidden ones.
        if (!control || w->window() != form.get() || !w->isVisible()) continue;
        // A spin box holds a line edit of its own; only the spin box needs the name.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;  // the spin box's own text field
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    // The buttons and boxes the keys reach tell their key in the hint.
    for (const char* name : {"ButtonColor", "ButtonXS", "ButtonXL", "ButtonPick", "ButtonOptions",
                             "ButtonAbout", "EditNumCols", "CheckSameName", "CheckSameSound"}) {
        QWidget* w = form->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(w != nullptr, name);
        // Only the closing parenthesis is checked, not which key is named.
        QVERIFY2(w->toolTip().endsWith(QLatin1Char(')')), qPrintable(w->toolTip()));
    }
    // The keys reach them.
    QCheckBox* sameSound = form->findChild<QCheckBox*>("CheckSameSound");
    const bool wasOn = sameSound->isChecked();
    // The check is against the state read before, so it holds whichever way the box started.
    PressKey(form->ComboSlotNr(), Qt::Key_5, Qt::AltModifier);
    QCOMPARE(sameSound->isChecked(), !wasOn);
    PressKey(form->ComboSlotNr(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(form->Widgets().editNumCols->hasFocus());
}

void TestSelection::helpListsEveryKey() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    PressKey(form->ComboSlotNr(), Qt::Key_F1);
    // The help window is looked up among the form's children after F1.
    auto* help = form->findChild<THelpWindow*>();
    QVERIFY(help != nullptr && help->isVisible());
    QStringList shown;
    // The first column of each row holds the key text.
    for (int r = 0; r < help->Table()->rowCount(); ++r) shown << help->Table()->item(r, 0)->text();
    // Every key of every menu, hidden entries too.
    for (const MenuCommand& c : MenuCommands()) {
        // Commands without a caption or without a key have nothing to list.
        if (c.caption == nullptr || c.key == QKeyCombination()) continue;
        // Native text is used so that the key matches how the table shows it.
        const QString key = QKeySequence(c.key).toString(QKeySequence::NativeText);
        QVERIFY2(shown.contains(key), qPrintable(key));
    }
    // Mouse gestures are listed too; the first one stands in for them all.
    QVERIFY(shown.contains(QLatin1String(MouseActions().front().gesture)));
}

void TestSelection::readmeKeyTableIsTheTable() {
    // VELMAR_SOURCE_DIR is a build-time macro joined to the literal, so the test reads the README
    // from the source tree.
    QFile readme(QStringLiteral(VELMAR_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString begin = QStringLiteral("<!-- keys: made from the command table -->\n");
    const QString end = QStringLiteral("<!-- end of keys -->");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    QVERIFY2(from >= 0 && to > from, "README.md has no key table between its markers");
    // The text between the two markers, without the begin marker; the comparison trims both sides,
    // so the blank lines around the table do not matter.
    const QString table = text.mid(from + begin.size(), to - from - begin.size());
    if (table.trimmed() != KeyTableMarkdown().trimmed()) {
        // On a mismatch, the generated table is written beside the test binary, and the failure
        // names that file.
        QFile out(QCoreApplication::applicationDirPath() + "/README-keys.md");
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(KeyTableMarkdown().toUtf8());
        QFAIL(
            qPrintable("README.md's key table differs from the command table; the table to "
                       "paste is in " +
                       out.fileName()));
    }
}

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
