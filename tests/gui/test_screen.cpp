// The main window on a small screen (1024 x 600): it opens fitted to the screen, every control
// stays reachable down to the minimum size, a stored placement comes back wholly on the
// screen, and the slot view keeps every slot in sight at any height.

#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include "mainwindow/ItemPainter.h"
#include "mainwindow/ListItemDelegate.h"
#include "mainwindow/ListZoom.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowFit.h"
#include "platform/SettingsBackend.h"
#include "test_mainwindow_fixture.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

QString ScreenConfigPath() {
    return QDir::temp().filePath(
        QStringLiteral("velmar_test_screen_%1.json").arg(QCoreApplication::applicationPid()));
}

// `widget` inside `outer` (an ancestor) and not cut off by any widget in between.
bool WhollyInside(const QWidget* widget, const QWidget* outer) {
    QRect rect = widget->rect();
    for (const QWidget* w = widget; w != outer; w = w->parentWidget()) {
        if (w->parentWidget() == nullptr) return false;
        rect.translate(w->pos());
        if (!w->parentWidget()->rect().contains(rect)) return false;
    }
    return true;
}

QString Describe(const QWidget* w) {
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return QStringLiteral("%1 at %2,%3 size %4x%5, window %6x%7")
        .arg(w->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(w->width())
        .arg(w->height())
        .arg(w->window()->width())
        .arg(w->window()->height());
}

}  // namespace

class TestScreen : public QObject {
    Q_OBJECT

  public:
    // Before the application exists: the offscreen platform reads its screens from a file.
    static void initMain() {
        QFile config(ScreenConfigPath());
        if (!config.open(QIODevice::WriteOnly)) qFatal("cannot write the screen configuration");
        config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                         "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ScreenConfigPath().toLocal8Bit());
    }

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensFittedToTheScreen();
    void controlsReachableAtEverySize_data();
    void controlsReachableAtEverySize();
    void lastSlotInSightAtEveryHeight();
    void storedPlacementComesBackOnScreen_data();
    void storedPlacementComesBackOnScreen();
    void zoomKeys_data();
    void zoomKeys();
    void zoomIsKeptForTheNextStart();
    void everyZoomStepKeepsEverySlotInSight();

  private:
    [[nodiscard]] QRect Available() const {
        return QGuiApplication::primaryScreen()->availableGeometry();
    }

    QTemporaryDir dir_;
    QString file_;
};

void TestScreen::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(Available(), QRect(0, 0, 1024, 600));
    QVERIFY(dir_.isValid());
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 11});
    fixtures::PutSlotName(image, 0, 0, "Brass Hits Layer");
    fixtures::FixChecksum(image);
    file_ = WritePcg(dir_.filePath("small.pcg"), image);
}

void TestScreen::cleanupTestCase() {
    QFile::remove(ScreenConfigPath());
}

// With nothing stored, the window would be 1280 x 768: it opens as large as the screen's
// available area allows, frame included, and the slot names stay readable.
void TestScreen::opensFittedToTheScreen() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    QVERIFY(Available().contains(form->frameGeometry()));
    QCOMPARE(form->frameGeometry().size(), Available().size());

    // A name keeps more than a few characters beside its number.
    TListView* view = form->ComboSlotNr();
    const int columnWidth = ItemDelegateOf(*view)->ColumnWidth();
    const QString shown =
        ItemPainter::FitText(view->item(0)->text(), QFontMetrics(ItemPainter::ViewFont()),
                             columnWidth - ItemPainter::kTextReserve);
    QVERIFY2(shown.size() >= 4 + 8, qPrintable(shown));
}

void TestScreen::controlsReachableAtEverySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("screen") << QSize(1020, 596);
    QTest::newRow("900 x 560") << QSize(900, 560);
    QTest::newRow("800 x 500") << QSize(800, 500);
    QTest::newRow("minimum") << QSize(window_fit::kMinimumWidth, window_fit::kMinimumHeight);
    QTest::newRow("below the minimum") << QSize(600, 400);
    QTest::newRow("design, larger than the screen") << QSize(1280, 768);
}

// Every button, the column box, the fields of the details panel and the views lie wholly
// inside the window and its panels, none covers another, and the slot view still shows all
// slots.
void TestScreen::controlsReachableAtEverySize() {
    QFETCH(QSize, size);
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->resize(size);
    QApplication::processEvents();
    QVERIFY(form->width() >= window_fit::kMinimumWidth);
    QVERIFY(form->height() >= window_fit::kMinimumHeight);

    QList<QWidget*> controls;
    for (QPushButton* b : form->Widgets().panelMenu->findChildren<QPushButton*>())
        if (b->isVisible()) controls << b;
    QVERIFY(controls.size() >= 16);
    controls << form->Widgets().editNumCols << form->Widgets().editSlotNr << form->EditSlotName()
             << form->Widgets().editSound << form->Widgets().editTranspose << form->Widgets().editSST << form->Widgets().editVol
             << form->Widgets().panelCommentBorder << form->ComboSlotNr() << form->ComboListNr();
    for (const QWidget* w : controls)
        QVERIFY2(WhollyInside(w, form.get()), qPrintable(Describe(w)));
    const auto placed = [&form](const QWidget* w) {
        return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    };
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!placed(controls[i]).intersects(placed(controls[j])),
                     qPrintable(Describe(controls[i]) + " / " + Describe(controls[j])));

    // The details panel's first row and its comment keep usable widths.
    QVERIFY(form->EditSlotName()->width() >= window_fit::kNameMinimumWidth);
    QVERIFY(form->Widgets().panelCommentBorder->width() >= window_fit::kCommentMinimumWidth);
    QVERIFY(form->Widgets().panelCommentBorder->width() <= form->Widgets().dockComment->width());

    // The slot view holds every slot, in whatever columns its height gives.
    TListView* view = form->ComboSlotNr();
    const QRect last = view->visualRect(view->model()->index(127, 0));
    QVERIFY2(view->viewport()->rect().contains(last), qPrintable(Describe(view)));
}

// Cols 0 at any window height, after a resize and after the box was set to 0: the last slot
// lies inside the slot view, no scroll bar needed.
void TestScreen::lastSlotInSightAtEveryHeight() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    for (int height = window_fit::kMinimumHeight; height <= 1000; height += 3) {
        form->resize(form->width(), height);
        for (bool boxSet : {false, true}) {
            if (boxSet) {
                form->Widgets().editNumCols->setValue(1);
                form->Widgets().editNumCols->setValue(0);
            }
            const QRect last = view->visualRect(view->model()->index(127, 0));
            QVERIFY2(view->viewport()->rect().contains(last),
                     qPrintable(QStringLiteral("window %1 high, view %2, %3 box set")
                                    .arg(form->height())
                                    .arg(view->viewport()->height())
                                    .arg(boxSet ? "" : "not")));
            QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }
}

void TestScreen::storedPlacementComesBackOnScreen_data() {
    QTest::addColumn<QRect>("stored");  // the window's place when the last run ended
    QTest::newRow("near the bottom edge") << QRect(100, 580, 800, 500);
    QTest::newRow("past the right edge") << QRect(700, 50, 800, 500);
    QTest::newRow("past the left edge") << QRect(-600, 50, 800, 500);
    QTest::newRow("above the top edge") << QRect(100, -300, 800, 500);
    QTest::newRow("past the bottom right corner") << QRect(900, 500, 800, 500);
    QTest::newRow("on no screen") << QRect(3000, 3000, 800, 500);
    QTest::newRow("larger than the screen") << QRect(0, 0, 1600, 1000);
    QTest::newRow("on the screen") << QRect(100, 50, 800, 500);
}

// A window stored partly or wholly off the screen (the screen was larger, or another one)
// comes back wholly on the available area, frame included, at its size where that fits; one
// stored on the screen comes back where it was.
void TestScreen::storedPlacementComesBackOnScreen() {
    QFETCH(QRect, stored);
    MemorySettings settings;
    QWidget lastRun;
    lastRun.setGeometry(stored);
    QCOMPARE(StoreWindowPlacement(settings.Store().Backend(), WindowPlacementPath(), lastRun),
             std::nullopt);

    auto form = StartWindow({});
    const QRect frame = form->frameGeometry();
    QVERIFY2(Available().contains(frame), qPrintable(QStringLiteral("frame at %1,%2 size %3x%4")
                                                         .arg(frame.x())
                                                         .arg(frame.y())
                                                         .arg(frame.width())
                                                         .arg(frame.height())));
    const QSize margins = frame.size() - form->size();
    if (Available().contains(QRect(stored.topLeft(), stored.size() + margins)))
        QCOMPARE(form->geometry(), stored);
    else if (stored.width() + margins.width() <= Available().width() &&
             stored.height() + margins.height() <= Available().height())
        QCOMPARE(form->size(), stored.size());
    else
        QCOMPARE(frame.size(), Available().size());
}

void TestScreen::zoomKeys_data() {
    QTest::addColumn<QString>("stored");  // the size the last run ended with
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+plus") << "100" << int(Qt::Key_Plus) << ctrl << 110;
    QTest::newRow("Ctrl+Shift+plus") << "100" << int(Qt::Key_Plus) << ctrlShift << 110;
    QTest::newRow("Ctrl+=") << "100" << int(Qt::Key_Equal) << ctrl << 110;
    QTest::newRow("Ctrl+Shift+=") << "100" << int(Qt::Key_Equal) << ctrlShift << 110;
    QTest::newRow("Ctrl+plus, keypad")
        << "100" << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 110;
    QTest::newRow("Ctrl+minus") << "100" << int(Qt::Key_Minus) << ctrl << 90;
    QTest::newRow("Ctrl+0") << "150" << int(Qt::Key_0) << ctrl << 100;
    QTest::newRow("between two steps") << "130" << int(Qt::Key_Plus) << ctrl << 150;
    QTest::newRow("largest") << "300" << int(Qt::Key_Plus) << ctrl << 300;
    QTest::newRow("smallest") << "60" << int(Qt::Key_Minus) << ctrl << 60;
}

// The keys zoom both views from wherever the focus is in the window: the rows of both take the
// zoomed item height, and the new size is stored at once.
void TestScreen::zoomKeys() {
    QFETCH(QString, stored);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    MemorySettings settings;
    settings.Put("ListZoom", stored);
    auto form = StartWindow({file_});
    PressKey(form->MemoComment(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form->Zoom().Percent(), expected);
    QCOMPARE(settings.Stored("ListZoom"), QString::number(expected));
    const int height = ItemPainter::ItemHeight(expected);
    for (const TListView* view : {form->ComboSlotNr(), form->ComboListNr()}) {
        QCOMPARE(view->visualRect(view->model()->index(1, 0)).top() -
                     view->visualRect(view->model()->index(0, 0)).top(),
                 height);
        QCOMPARE(view->font().pixelSize(), ItemPainter::Scaled(11, expected));
    }
    QVERIFY(!form->Doc().FileModified());
}

// The size chosen in one run is where the next begins; Ctrl+0 goes back to the normal size.
void TestScreen::zoomIsKeptForTheNextStart() {
    MemorySettings settings;
    {
        auto form = StartWindow({file_});
        PressKey(form->ComboSlotNr(), Qt::Key_Plus, Qt::ControlModifier);
        PressKey(form->ComboSlotNr(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(form->close());
    }
    QCOMPARE(settings.Stored("ListZoom"), QString("125"));
    auto again = StartWindow({file_});
    TListView* view = again->ComboSlotNr();
    QCOMPARE(again->Zoom().Percent(), 125);
    QCOMPARE(view->gridSize().height(), ItemPainter::ItemHeight(125));
    QCOMPARE(again->ComboListNr()->visualRect(again->ComboListNr()->model()->index(1, 0)).top(),
             ItemPainter::ItemHeight(125));
    PressKey(view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view->gridSize().height(), ItemPainter::kItemHeight);
    QCOMPARE(settings.Stored("ListZoom"), QString("100"));
}

// From the smallest to the largest size, in a window as low as it may be, the slot view's
// columns follow the item height: every slot stays in sight without a scroll bar, and the
// window grows for 16 rows but stays on the screen.
void TestScreen::everyZoomStepKeepsEverySlotInSight() {
    MemorySettings settings;
    settings.Put("ListZoom", "60");
    auto form = StartWindow({file_});
    form->resize(900, window_fit::kMinimumHeight);
    TListView* view = form->ComboSlotNr();
    for (int step = 0;; ++step) {
        const int percent = form->Zoom().Percent();
        QApplication::processEvents();
        const int height = ItemPainter::ItemHeight(percent);
        QCOMPARE(view->gridSize().height(), height);
        const QRect last = view->visualRect(view->model()->index(127, 0));
        QVERIFY2(view->viewport()->rect().contains(last),
                 qPrintable(QStringLiteral("%1 %: %2").arg(percent).arg(Describe(view))));
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(Available().contains(form->frameGeometry()));
        if (percent == ListZoom::kLargest) break;
        QVERIFY(step < 20);
        form->MenuZoomInClick();
    }
    // At the largest size 16 rows do not fit the screen: the window ends at its available height.
    QCOMPARE(form->frameGeometry().height(), Available().height());
}

QTEST_MAIN(TestScreen)
#include "test_screen.moc"
