// The slot colour picker: its sixteen fields, where it opens, how it closes, and a choice with
// several slots selected, which colours them all without marking the file modified.

#include <QLabel>
#include <QPushButton>

#include "document/Document.h"
#include "mainwindow/FormColor.h"
#include "mainwindow/ItemRoles.h"
#include "test_editing_support.h"

using namespace velmar;
using namespace velmar::testing;

// Qt Test class for the slot colour picker; initTestCase writes one file into dir_, which every
// test that opens a window loads.
class TestColor : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void sixteenNamedFields();
    void placement_data();
    void placement();
    void choiceColoursSelectedSlots();
    void buttonTogglesAndClickIntoWindowCloses();
    void keysChooseAndEscClosesOnlyThePicker();

  private:
    QTemporaryDir dir_;
    QString file_;
};

void TestColor::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid());
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 41});
    // Stores colour index 0 in slots 4, 5, 9 and 10 of set list 2, so the choice test starts from
    // a known colour and slot 10 shows what an unselected slot keeps; FixChecksum runs after the
    // edits so the checksum matches the changed bytes.
    for (int s : {4, 5, 9, 10}) fixtures::PutColor(image, 2, s, 0);
    fixtures::FixChecksum(image);
    file_ = WritePcg(dir_.filePath("color.pcg"), image);
}

void TestColor::sixteenNamedFields() {
    MemorySettings settings;
    TestFormMain form;
    TFormColor* picker = form.Colors().Picker();
    QVERIFY(picker != nullptr && !picker->isVisible());
    QCOMPARE(picker->windowTitle(), "Click on Color");
    QCOMPARE(picker->size(), QSize(403, 167));
    // The fields form a 4 by 4 grid of 95 x 37 labels on a 100 x 40 pitch: tag 6 is column 2, row
    // 1, at (204, 44), and its object name, numbered from 1 with two digits, is Panel07.
    for (int tag = 0; tag < 16; ++tag) {
        auto* field = qobject_cast<QLabel*>(picker->Field(tag));
        QVERIFY(field != nullptr);
        QCOMPARE(field->objectName(), QString("Panel%1").arg(tag + 1, 2, 10, QChar('0')));
        QCOMPARE(field->text(), QString::fromLatin1(kSlotColors[tag].name));
        QCOMPARE(field->geometry(), QRect(4 + 100 * (tag % 4), 4 + 40 * (tag / 4), 95, 37));
        // Pixel (2, 2) lies inside the label, so the grab shows its background, which must be the
        // tag's kSlotColors entry.
        QCOMPARE(field->grab().toImage().pixelColor(2, 2), QColor::fromRgb(kSlotColors[tag].rgb));
    }
    QVERIFY(picker->findChild<QLabel*>("Color2") != nullptr);
}

void TestColor::placement_data() {
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    const QRect big(0, 0, 1920, 1080);
    // Button at (700, 5) in the bar, 34 high; the picker is 410 x 190 with its frame.
    QTest::newRow("below the button") << QPoint(0, 0) << big << QPoint(700, 61);
    QTest::newRow("follows the window") << QPoint(100, 50) << big << QPoint(800, 111);
    // At origin y 950 the picker would end at 950 + 61 + 190 = 1201, past 1080, so its top is
    // lifted to 890.
    QTest::newRow("bottom edge on the screen's")
        << QPoint(0, 950) << big << QPoint(700, 1080 - 190);
    // At origin x 1400 the right edge would reach 1400 + 700 + 410 = 2510, past 1920, so x becomes
    // 1510.
    QTest::newRow("right edge on the screen's") << QPoint(1400, 0) << big << QPoint(1920 - 410, 61);
    // The screen starts at x 1920, so the check is against that screen: 2620 + 410 = 3030 fits
    // within 1920..3200 and nothing moves.
    QTest::newRow("second screen")
        << QPoint(1920, 0) << QRect(1920, 0, 1280, 1024) << QPoint(2620, 61);
}

void TestColor::placement() {
    QFETCH(QPoint, origin);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    // Placement is a static function, so the position rule is checked without showing a window.
    QCOMPARE(TFormColor::Placement(origin, QPoint(700, 5), 34, QSize(410, 190), screen), expected);
}

void TestColor::choiceColoursSelectedSlots() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    // Slot 4 becomes current and 5 and 9 are added to the selection; slot 10 stays unselected.
    form->ShowSetList(2, false, true);
    form->ShowSlot(4, true);
    view->SetSelected(5, true);
    view->SetSelected(9, true);
    // Cleared so that the modified flag read afterwards comes from the colour choice alone.
    form->Doc().SetFileModified(false);
    QPushButton* color = form->Button("ButtonColor");
    QVERIFY(color->isEnabled());
    QTest::mouseClick(color, Qt::LeftButton);
    TFormColor* picker = form->Colors().Picker();
    QVERIFY(picker->isVisible());

    // One click on a field writes its index to every selected slot, in both the document and each
    // item's kColorIndex role, and closes the picker.
    QTest::mouseClick(picker->Field(2), Qt::LeftButton);  // "Brick"
    for (int s : {4, 5, 9}) {
        QCOMPARE(form->Doc().GetSlotColorIndex(2, s), 2);
        QCOMPARE(view->item(s)->data(roles::kColorIndex).toInt(), 2);
    }
    QCOMPARE(form->Doc().GetSlotColorIndex(2, 10), 0);
    QVERIFY(form->Doc().FileModified());
    form->Doc().SetFileModified(false);
    QVERIFY(!picker->isVisible());
    const QImage button = color->grab().toImage();
    QCOMPARE(button.pixelColor(button.width() / 2, 3), QColor(0xB2, 0x3F, 0x3F));

    // With nothing selected only the button takes the colour.
    view->clearSelection();
    color->click();
    QTest::mouseClick(picker->Field(8), Qt::LeftButton);  // "Indigo"
    QCOMPARE(form->Doc().GetSlotColorIndex(2, 4), 2);
    QCOMPARE(color->grab().toImage().pixelColor(button.width() / 2, 3),
             QColor::fromRgb(kSlotColors[8].rgb));
    QVERIFY(!picker->isVisible());
    QVERIFY(!form->Doc().FileModified());  // nothing was written
}

// The colour button toggles the picker, and a click into the slot view or a FormActivate call also
// hides it.
void TestColor::buttonTogglesAndClickIntoWindowCloses() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TFormColor* picker = form->Colors().Picker();
    QPushButton* color = form->Button("ButtonColor");
    QTest::mouseClick(color, Qt::LeftButton);
    QVERIFY(picker->isVisible());
    QTest::mouseClick(color, Qt::LeftButton);
    QVERIFY(!picker->isVisible());

    color->click();
    QVERIFY(picker->isVisible());
    ClickRow(form->ComboSlotNr(), 6);
    QVERIFY(!picker->isVisible());

    color->click();
    form->FormActivate();
    QVERIFY(!picker->isVisible());
}

void TestColor::keysChooseAndEscClosesOnlyThePicker() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(2, false, true);
    form->ShowSlot(4, true);
    TListView* view = form->ComboSlotNr();
    const int start = form->Doc().GetSlotColorIndex(2, 4);
    // Ctrl+K on the slot view opens the picker with the current slot's colour index as its current
    // field.
    PressKey(view, Qt::Key_K, Qt::ControlModifier);
    TFormColor* picker = form->Colors().Picker();
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->Current(), start);
    // Right, then Down: one field on, one row down (the grid wraps).
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Down);
    // Right moves one column and Down one row, both wrapping within 4: from index 7 (row 1, column
    // 3) Right gives column 0 and Down row 2, so chosen is 2 * 4 + 0 = 8.
    const int chosen = ((start / 4 + 1) % 4) * 4 + (start % 4 + 1) % 4;
    QCOMPARE(picker->Current(), chosen);
    // Return applies the current field to slot 4 and closes the picker, as a click would.
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!picker->isVisible());
    QCOMPARE(form->Doc().GetSlotColorIndex(2, 4), chosen);

    // Esc closes the picker and does not exit.
    PressKey(view, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!picker->isVisible());
    QVERIFY(form->isVisible());
    form->Doc().SetFileModified(false);
}

QTEST_MAIN(TestColor)
#include "test_color.moc"
