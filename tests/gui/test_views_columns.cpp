// The column rules of the slot view and how they lay out a real list view.
#include <QDir>
#include <QListView>
#include <QStandardItemModel>
#include <QtTest>

#include "mainwindow/ItemPainter.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/ListItemDelegate.h"
#include "mainwindow/SlotColumnLayout.h"

using namespace velmar;

// Each `_data` function fills a table whose columns the test of the same name reads back with
// QFETCH, so each row runs as its own test case.
class TestColumns : public QObject {
    Q_OBJECT
  private slots:
    void columnCountRules_data();
    void columnCountRules();
    void columnWidthsAndScrollBar_data();
    void columnWidthsAndScrollBar();
    void slotViewFlowsInColumns();
    void automaticCountKeepsEverySlotInView();
};

void TestColumns::columnCountRules_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("resize");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<int>("expected");
    // rows = height / 13 (the height the items can use); columns = ceiling(127 / rows). Both
    // rules count the same rows.
    QTest::newRow("resize 208: 16 rows") << 0 << 0 << true << 208 << 13 << 8;
    QTest::newRow("spin 208: 16 rows") << 0 << 0 << false << 208 << 13 << 8;
    // One pixel less gives 207 / 13 = 15 rows, and 8 columns of 15 hold only 120, so 9 columns are
    // needed.
    QTest::newRow("resize 207: 15 rows") << 0 << 0 << true << 207 << 13 << 9;
    QTest::newRow("spin 127 rows: one column") << 0 << 0 << false << 127 * 13 << 13 << 1;
    QTest::newRow("spin 126 rows: two columns") << 0 << 0 << false << 126 * 13 << 13 << 2;
    // 404 / 13 = 31 rows, and 4 columns of 31 hold only 124, so the count becomes 5.
    QTest::newRow("resize tall view") << 0 << 0 << true << 404 << 13 << 5;
    // A nonzero setting from the spin box replaces the computed count, whatever count the layout
    // had before.
    QTest::newRow("spin fixed 3") << 8 << 3 << false << 208 << 13 << 3;
    // A resize at 500 would compute 500 / 13 = 38 rows and 4 columns, but with a fixed setting of
    // 3 the count stays 3.
    QTest::newRow("resize keeps a fixed count") << 3 << 3 << true << 500 << 13 << 3;
    // Zero height gives zero rows, and the count keeps its start value of 6 instead of being
    // recomputed.
    QTest::newRow("spin ignored at height 0") << 6 << 0 << false << 0 << 13 << 6;
    // An item height of 0 would make the row count a division by zero, so both entry points leave
    // the start count alone, even with a fixed setting of 2.
    QTest::newRow("spin ignored at item height 0") << 6 << 2 << false << 208 << 0 << 6;
    QTest::newRow("resize ignored at item height 0") << 6 << 0 << true << 208 << 0 << 6;
    // A view shorter than one item (10 < 13) still yields ceiling(127 / 1) = 127 columns, the
    // result of counting one row.
    QTest::newRow("view below one row") << 0 << 0 << true << 10 << 13 << 127;
}

void TestColumns::columnCountRules() {
    QFETCH(int, start);
    QFETCH(int, setting);
    QFETCH(bool, resize);
    QFETCH(int, height);
    QFETCH(int, itemHeight);
    QFETCH(int, expected);
    SlotColumnLayout layout;
    // The start count is set first, so rows that expect no change can show that the previous count
    // survives.
    layout.SetColumnCount(start);
    if (resize)
        layout.OnResize(setting, height, itemHeight);
    else
        layout.OnColumnsChanged(setting, height, itemHeight);
    QCOMPARE(layout.ColumnCount(), expected);
}

void TestColumns::columnWidthsAndScrollBar_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("paint");
    QTest::addColumn<bool>("scrollBar");
    // The widths fit paint = width / count and grid = paint minus SlotColumnLayout::kFrame: 803 /
    // 8 = 100, and 96 is the grid width.
    QTest::newRow("auto 8 columns") << 8 << 0 << 803 << 208 << 96 << 100 << false;
    // The scroll bar answer depends on the setting, not the count: a fixed 8 with 208 / 13 = 16
    // rows gives 128 places for 127 items, so everything fits.
    QTest::newRow("fixed 8 of 16 rows fit") << 8 << 8 << 803 << 208 << 96 << 100 << false;
    // 7 columns of 16 rows hold 112 places, fewer than 127, so the view must scroll sideways.
    QTest::newRow("fixed 7 of 16 rows scroll") << 7 << 7 << 700 << 208 << 96 << 100 << true;
    QTest::newRow("fixed 2 columns scroll") << 2 << 2 << 500 << 300 << 246 << 250 << true;
    // 200 / 13 leaves 15 whole rows; 9 × 15 = 135 places fit, while the next row's 8 × 15 = 120 do
    // not.
    QTest::newRow("fixed 9, 15.4 rows fit") << 9 << 9 << 900 << 200 << 96 << 100 << false;
    QTest::newRow("fixed 8, 15.4 rows scroll") << 8 << 8 << 800 << 200 << 96 << 100 << true;
    // 30 / 9 gives a paint width of 3, too small to subtract the frame from, and the grid width
    // comes out as 0.
    QTest::newRow("too narrow for the frame") << 9 << 0 << 30 << 208 << 0 << 3 << false;
    // A count of 0 gives both widths as 0 rather than dividing by it.
    QTest::newRow("no count yet") << 0 << 0 << 800 << 208 << 0 << 0 << false;
}

void TestColumns::columnWidthsAndScrollBar() {
    QFETCH(int, count);
    QFETCH(int, setting);
    QFETCH(int, width);
    QFETCH(int, clientHeight);
    QFETCH(int, grid);
    QFETCH(int, paint);
    QFETCH(bool, scrollBar);
    SlotColumnLayout layout;
    layout.SetColumnCount(count);
    QCOMPARE(layout.GridColumnWidth(width), grid);
    QCOMPARE(layout.PaintColumnWidth(width), paint);
    // The item height is fixed at 13 here, matching the rows worked out in the table.
    QCOMPARE(layout.NeedsHorizontalScrollBar(setting, clientHeight, 13), scrollBar);
}

void TestColumns::slotViewFlowsInColumns() {
    QStandardItemModel model;
    // 128 rows with colour indices cycling through 0..15, enough to fill several columns and show
    // every colour in the saved image.
    for (int i = 0; i < 128; ++i) {
        auto* item = new QStandardItem(QString::asprintf("%03d Slot %d", i, i));
        item->setData(i % 16, roles::kColorIndex);
        model.appendRow(item);
    }
    QListView view;
    view.setModel(&model);
    SetUpItemView(view, ItemKind::Slot);
    // This size gives a viewport a few pixels under 212 high; the test reads the real viewport
    // height rather than assuming it.
    view.resize(803, 212);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    SlotColumnLayout layout;
    // Setting 0 asks for the automatic count, computed from the viewport's own height.
    layout.OnColumnsChanged(0, view.viewport()->height(), ItemPainter::kItemHeight);
    ApplySlotColumns(view, layout, 0);
    QCoreApplication::processEvents();
    // The number of whole rows the view fits; the item at this index is the first one pushed into
    // the second column.
    const int rows = view.viewport()->height() / ItemPainter::kItemHeight;
    const int grid = layout.GridColumnWidth(view.width());
    QCOMPARE(view.gridSize(), QSize(grid, ItemPainter::kItemHeight));
    QCOMPARE(ItemDelegateOf(view)->ColumnWidth(), layout.PaintColumnWidth(view.width()));
    // Top to bottom, then the next column.
    QCOMPARE(view.visualRect(model.index(1, 0)).top(), ItemPainter::kItemHeight);
    QCOMPARE(view.visualRect(model.index(rows, 0)).left(), grid);
    QCOMPARE(view.visualRect(model.index(rows, 0)).top(), 0);
    // The automatic count is chosen so every item fits, so no horizontal scroll bar is shown.
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A selected row and a drop mark give the saved screenshot their painted states to inspect; it
    // is written next to the test executable.
    view.selectionModel()->select(model.index(20, 0), QItemSelectionModel::Select);
    model.item(21)->setData(static_cast<int>(DropMark::AmberBottom), roles::kDropMark);
    QVERIFY(
        view.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("slot_view.png")));

    // Two fixed columns cannot hold the items: a horizontal scroll bar.
    layout.OnColumnsChanged(2, view.height(), ItemPainter::kItemHeight);
    ApplySlotColumns(view, layout, 2);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // With 2 fixed columns, each grid column is half the view width less the frame.
    QCOMPARE(view.gridSize().width(), view.width() / 2 - SlotColumnLayout::kFrame);
    // The view still allows extended selection after the columns are changed.
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
}

// At any height from two rows up, the automatic count puts the last slot inside the view,
// with no scroll bar to reach it.
void TestColumns::automaticCountKeepsEverySlotInView() {
    QStandardItemModel model;
    for (int i = 0; i < 128; ++i) model.appendRow(new QStandardItem(QString::number(i)));
    QListView view;
    view.setModel(&model);
    SetUpItemView(view, ItemKind::Slot);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int h = ItemPainter::kItemHeight;
    SlotColumnLayout layout;
    // The view flows its items by its own height, so the frame counts too: probe several.
    for (int frame : {0, 1, 2}) {
        view.setLineWidth(frame);
        view.setFrameShape(frame == 0 ? QFrame::NoFrame : QFrame::Box);
        // Item-area heights run from two rows up to just under 127 rows. The step of 5 is not a
        // multiple of 13, so many remainders of a partial row get tried.
        for (int area = 2 * h; area < 127 * h; area += 5) {
            // Both frame edges are added, so the area inside the frame equals `area` whatever the
            // line width.
            view.resize(900, area + 2 * view.frameWidth());
            for (bool resize : {true, false}) {
                // The count is reset before each probe, so the previous height's count cannot
                // carry over into this result.
                layout.SetColumnCount(0);
                if (resize)
                    layout.OnResize(0, ItemAreaHeight(view), h);
                else
                    layout.OnColumnsChanged(0, ItemAreaHeight(view), h);
                ApplySlotColumns(view, layout, 0);
                // The last item's rectangle has to lie entirely inside the viewport, not just
                // start there.
                const QRect last = view.visualRect(model.index(127, 0));
                QVERIFY2(view.viewport()->rect().contains(last),
                         qPrintable(QString("frame %1, height %2, %3 columns, last at %4,%5")
                                        .arg(frame)
                                        .arg(view.height())
                                        .arg(layout.ColumnCount())
                                        .arg(last.x())
                                        .arg(last.y())));
                QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            }
        }
    }
}

QTEST_MAIN(TestColumns)
#include "test_views_columns.moc"
