// Painting of the slot and set list view items, and the delegate that feeds the painter from
// the model.
#include <QDir>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "document/Document.h"
#include "mainwindow/ItemPainter.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/ListItemDelegate.h"

using namespace velmar;

// Registers DropMark with the meta-type system, which QTest::addColumn and QFETCH need for a
// column of that type.
Q_DECLARE_METATYPE(velmar::DropMark)

namespace {

// Width of the painted test images and height of one item as ItemPainter gives it.
constexpr int kWidth = 220;
constexpr int kH = ItemPainter::kItemHeight;
// Fill colour before painting: any pixel still in this colour was not touched by the painter.
const QColor kSentinel(255, 0, 255);

// Paints one item into a kH-high image filled with the sentinel first, so unpainted pixels can be
// told apart.
QImage Paint(const ItemLook& look, int width = kWidth) {
    QImage image(width, kH, QImage::Format_ARGB32);
    image.fill(kSentinel);
    QPainter painter(&image);
    ItemPainter::Paint(painter, look);
    return image;
}

// A slot item covering the whole image, with the column as wide as the image so the default text
// is not shortened.
ItemLook SlotLook(const QString& text = QStringLiteral("007 Piano")) {
    ItemLook look;
    look.kind = ItemKind::Slot;
    look.text = text;
    look.rect = QRect(0, 0, kWidth, kH);
    look.columnWidth = kWidth;
    return look;
}

QColor At(const QImage& image, int x, int y) {
    // This QColor constructor drops the pixel's alpha, so comparisons are against opaque colours.
    return QColor(image.pixel(x, y));
}

// Counts pixels of one colour in an area; QRect's right and bottom are inclusive, hence the <= in
// both loops.
int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (At(image, x, y) == colour) ++n;
    return n;
}

// Rightmost column holding a pixel other than the background.
int RightmostInk(const QImage& image, const QColor& background) {
    // Scans columns from the right and skips the top and bottom pixel rows, which hold the
    // separator and drop lines rather than text; returns -1 when every scanned pixel is
    // background.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 1; y < image.height() - 1; ++y)
            if (At(image, x, y) != background) return x;
    return -1;
}

// Relative luminance of an sRGB colour and the contrast ratio of two colours, as the web
// accessibility guidelines define them.
double Luminance(const QColor& colour) {
    // The sRGB transfer: small channel values are scaled linearly, the rest through the 2.4 power
    // curve, before the channels are weighted.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter luminance goes on top, so the order of the arguments does not matter: white on
    // black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SlotColour(int index) {
    // The palette entry at index as an opaque colour.
    return QColor::fromRgb(kSlotColors[index].rgb);
}

}  // namespace

// Most tests paint items straight through ItemPainter into images and check pixels;
// delegateReadsRoles and highlightTextFollowsViewFocus go through the delegate and a real list
// view.
class TestViews : public QObject {
    Q_OBJECT
  private slots:
    void backgroundAndTextColours_data();
    void backgroundAndTextColours();
    void markerShowsSlotColour_data();
    void markerShowsSlotColour();
    void dropLines_data();
    void dropLines();
    void dropMarkRules_data();
    void dropMarkRules();
    void fitTextKeepsLongestPrefix_data();
    void fitTextKeepsLongestPrefix();
    void shortenedTextStaysInColumn_data();
    void shortenedTextStaysInColumn();
    void setListItemsAreNeverShortenedOrMarked();
    void delegateReadsRoles();
    void highlightTextFollowsViewFocus();
    void rendersRowsToPng();
    void zoomScalesTheItem_data();
    void zoomScalesTheItem();
};

void TestViews::backgroundAndTextColours_data() {
    QTest::addColumn<bool>("slot");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    // Amber is the background of a highlighted item, black that of a plain one.
    const QColor amber = item_colors::kAmber;
    const QColor black = item_colors::kBackground;
    // Every state of both views. On black the colours are the classic ones; on amber the
    // unfocused grey and the pick blue are darker shades.
    for (const bool slot : {true, false}) {
        const char* view = slot ? "slot" : "list";
        // The set list view has no pick colour: a picked flag changes nothing there.
        const QColor pickedPlain = slot ? item_colors::kPickedText : item_colors::kText;
        const QColor pickedOnAmber = item_colors::kPickedTextOnAmber;
        for (const bool focus : {true, false}) {
            const char* f = focus ? "focused" : "unfocused";
            const QColor highlightText =
                focus ? item_colors::kTextFocused : item_colors::kTextUnfocused;
            // A plain item shows the normal text on black whatever the focus.
            QTest::addRow("%s plain, %s", view, f)
                << slot << false << focus << false << black << item_colors::kText;
            // A selected item's text colour depends on whether the view has focus.
            QTest::addRow("%s selected, %s", view, f)
                << slot << true << focus << false << amber << highlightText;
            QTest::addRow("%s picked, %s", view, f)
                << slot << false << focus << true << black << pickedPlain;
            // Picked and selected: the slot view uses the pick colour for amber, the set list view
            // the ordinary highlight text.
            QTest::addRow("%s picked and selected, %s", view, f)
                << slot << true << focus << true << amber << (slot ? pickedOnAmber : highlightText);
        }
    }
}

void TestViews::backgroundAndTextColours() {
    QFETCH(bool, slot);
    QFETCH(bool, highlighted);
    QFETCH(bool, focus);
    QFETCH(bool, picked);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    // A text of wide letters, so the text colour gets well over the five solid pixels checked
    // below.
    ItemLook look = SlotLook(QStringLiteral("000 MMMMMMMM"));
    look.kind = slot ? ItemKind::Slot : ItemKind::SetList;
    look.highlighted = highlighted;
    look.viewHasFocus = focus;
    look.picked = picked;
    const QImage image = Paint(look);
    // Near the right edge, past the end of the text, only the background is painted.
    QCOMPARE(At(image, kWidth - 2, 4), background);
    // No sentinel left: the painter covers the whole item rect.
    QCOMPARE(CountColour(image, image.rect(), kSentinel), 0);

    // The colour the text is painted in: the most frequent one besides the background (the
    // glyph edges are blends). Its contrast ratio of relative luminances against the painted
    // background is what the eye gets; 4.5:1 is the floor for text this small.
    const QRect textArea(0, 0, kWidth / 2, kH - 1);
    QHash<QRgb, int> counts;
    for (int y = textArea.top(); y <= textArea.bottom(); ++y)
        for (int x = textArea.left(); x <= textArea.right(); ++x)
            if (At(image, x, y) != background) ++counts[image.pixel(x, y)];
    QVERIFY(!counts.isEmpty());
    // The colour with the highest pixel count is taken as the text colour.
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    QCOMPARE(QColor(most.key()), text);
    QVERIFY2(most.value() > 5, "solid text pixels");
    const double contrast = ContrastRatio(text, background);
    qInfo("%s on %s: %.2f:1", qPrintable(text.name()), qPrintable(background.name()), contrast);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast, 'f', 2)));
}

void TestViews::markerShowsSlotColour_data() {
    QTest::addColumn<int>("colourIndex");
    QTest::addColumn<bool>("highlighted");
    // Four palette indices, each on a plain and on a selected item.
    for (int index : {0, 2, 9, 15}) {
        QTest::addRow("colour %d", index) << index << false;
        QTest::addRow("colour %d selected", index) << index << true;
    }
}

void TestViews::markerShowsSlotColour() {
    QFETCH(int, colourIndex);
    QFETCH(bool, highlighted);
    ItemLook look = SlotLook();
    look.highlighted = highlighted;
    look.marker = SlotColour(colourIndex);
    const QImage image = Paint(look);
    // Inside the square, left of where the text starts.
    QCOMPARE(At(image, 5, 5), SlotColour(colourIndex));
    QCOMPARE(At(image, 11, 11), SlotColour(colourIndex));
    // Its one-pixel black outline.
    QCOMPARE(At(image, 0, 5), QColor(Qt::black));
    QCOMPARE(At(image, 5, 0), QColor(Qt::black));
    // Without a marker (and without text) the same spot shows the background.
    look.marker.reset();
    look.text.clear();
    QCOMPARE(At(Paint(look), 5, 5), highlighted ? item_colors::kAmber : item_colors::kBackground);
}

void TestViews::dropLines_data() {
    QTest::addColumn<DropMark>("mark");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<QColor>("middle");
    const QColor amber = item_colors::kAmber;
    const QColor black = item_colors::kBackground;
    // Each row gives the colours of the top pixel row, the bottom pixel row and everything
    // between.
    QTest::newRow("none: black separator") << DropMark::None << false << black << black << black;
    QTest::newRow("none on a selected item") << DropMark::None << true << amber << black << amber;
    QTest::newRow("amber top") << DropMark::AmberTop << false << amber << black << black;
    QTest::newRow("amber bottom") << DropMark::AmberBottom << false << black << amber << black;
    // Dropping on the dragged item itself: black lines above and below its amber highlight.
    QTest::newRow("target is source")
        << DropMark::BlackTopAndBottom << true << black << black << amber;
}

void TestViews::dropLines() {
    QFETCH(DropMark, mark);
    QFETCH(bool, highlighted);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    QFETCH(QColor, middle);
    // Whole rows are counted, so every pixel of each must carry the expected colour.
    ItemLook look = SlotLook(QString());  // no text: the rows hold only lines and background
    look.highlighted = highlighted;
    look.dropMark = mark;
    const QImage image = Paint(look);
    const QRect topRow(0, 0, kWidth, 1);
    const QRect bottomRow(0, kH - 1, kWidth, 1);
    QCOMPARE(CountColour(image, topRow, top), kWidth);
    QCOMPARE(CountColour(image, bottomRow, bottom), kWidth);
    // The middle block is kWidth by kH - 2 pixels, all in one colour.
    QCOMPARE(CountColour(image, QRect(0, 1, kWidth, kH - 2), middle), kWidth * (kH - 2));
}

void TestViews::dropMarkRules_data() {
    QTest::addColumn<bool>("slotView");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<DropMark>("expected");
    // index is the item being painted, source the dragged one, target the one under the cursor;
    // only the target gets a mark, and only while a drag is active.
    QTest::newRow("slot: no drag") << true << false << 5 << 2 << 5 << DropMark::None;
    QTest::newRow("slot: not the target") << true << true << 4 << 2 << 5 << DropMark::None;
    // Dragging slot 2 onto slot 5 (target after source) marks slot 5's bottom; dragging onto slot
    // 1 (before source) marks its top.
    QTest::newRow("slot: after source") << true << true << 5 << 2 << 5 << DropMark::AmberBottom;
    QTest::newRow("slot: before source") << true << true << 1 << 2 << 1 << DropMark::AmberTop;
    QTest::newRow("slot: on source") << true << true << 2 << 2 << 2 << DropMark::BlackTopAndBottom;
    QTest::newRow("list: after source") << false << true << 9 << 3 << 9 << DropMark::AmberBottom;
    QTest::newRow("list: before source") << false << true << 0 << 3 << 0 << DropMark::AmberTop;
    // On its own source the set list view shows a top line, where the slot view shows black lines
    // at top and bottom.
    QTest::newRow("list: on source") << false << true << 3 << 3 << 3 << DropMark::AmberTop;
    QTest::newRow("list: no drag") << false << false << 3 << 1 << 3 << DropMark::None;
}

void TestViews::dropMarkRules() {
    QFETCH(bool, slotView);
    QFETCH(bool, active);
    QFETCH(int, index);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(DropMark, expected);
    // The same arguments go to the rule of the view under test.
    const DropMark mark = slotView ? ItemPainter::SlotDropMark(active, index, source, target)
                                   : ItemPainter::ListDropMark(active, index, source, target);
    QCOMPARE(mark, expected);
}

void TestViews::fitTextKeepsLongestPrefix_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    const QString name = QStringLiteral("012 Grand Piano Layer Strings");
    // Widths are measured in the view's own font, so each row sits right at a boundary: exactly
    // the full width, one pixel less, half, exactly the first character, one pixel less than that,
    // and a negative room.
    const QFontMetrics metrics(ItemPainter::ViewFont());
    const int full = metrics.horizontalAdvance(name);
    QTest::newRow("fits exactly") << name << full;
    QTest::newRow("one pixel short") << name << full - 1;
    QTest::newRow("half") << name << full / 2;
    QTest::newRow("first character only") << name << metrics.horizontalAdvance(name.left(1));
    QTest::newRow("nothing fits") << name << metrics.horizontalAdvance(name.left(1)) - 1;
    QTest::newRow("negative room") << name << -15;
}

void TestViews::fitTextKeepsLongestPrefix() {
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    const QFontMetrics metrics(ItemPainter::ViewFont());
    const QString fitted = ItemPainter::FitText(text, metrics, maxWidth);
    // The result is a prefix of the text.
    QVERIFY(text.startsWith(fitted));
    // A non-empty result fits within maxWidth.
    if (!fitted.isEmpty()) QVERIFY(metrics.horizontalAdvance(fitted) <= maxWidth);
    // When shortened, one character more would not fit, so the prefix is the longest that fits;
    // for "nothing fits" the result is empty and only these checks apply.
    if (fitted.size() < text.size())
        QVERIFY(metrics.horizontalAdvance(text.left(fitted.size() + 1)) > maxWidth);
}

void TestViews::shortenedTextStaysInColumn_data() {
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<bool>("marker");
    // Three column widths, each with and without a marker.
    for (int width : {60, 90, 140}) {
        QTest::addRow("column %d", width) << width << false;
        QTest::addRow("column %d with marker", width) << width << true;
    }
}

void TestViews::shortenedTextStaysInColumn() {
    QFETCH(int, columnWidth);
    QFETCH(bool, marker);
    ItemLook look = SlotLook(QStringLiteral("042 A Very Long Slot Name Indeed"));
    look.columnWidth = columnWidth;
    if (marker) look.marker = SlotColour(3);
    const QImage image = Paint(look);
    // The item ends at the column; right of it nothing is painted.
    QCOMPARE(CountColour(image, QRect(columnWidth, 0, kWidth - columnWidth, kH), kSentinel),
             (kWidth - columnWidth) * kH);
    // Text has to end before the column's width less kTextReserve; a marker moves that limit right
    // by kMarkerIndent.
    const int indent = marker ? ItemPainter::kMarkerIndent : 0;
    const int textEnd = indent + columnWidth - ItemPainter::kTextReserve;
    // Only the column is copied, so the sentinel to its right does not count as ink.
    QVERIFY2(RightmostInk(image.copy(0, 0, columnWidth, kH), item_colors::kBackground) < textEnd,
             "shortened text ends within column width - 15");
    // A column too narrow for the first character shows only the marker.
    look.columnWidth = ItemPainter::kTextReserve + 2;
    const QImage narrow = Paint(look);
    // No pixel in the normal text colour between the top and bottom pixel rows.
    QCOMPARE(CountColour(narrow, QRect(0, 1, look.columnWidth, kH - 2), item_colors::kText), 0);
    // Column width 0 (no column count yet): nothing at all.
    look.columnWidth = 0;
    // The whole image keeps its sentinel fill.
    QCOMPARE(CountColour(Paint(look), QRect(0, 0, kWidth, kH), kSentinel), kWidth * kH);
}

// The set list view ignores column width, marker and pick flag: the text runs past 100 pixels,
// neither the marker's colour nor the pick colour appears, and the whole item is painted.
void TestViews::setListItemsAreNeverShortenedOrMarked() {
    ItemLook look;
    look.kind = ItemKind::SetList;
    look.text = QStringLiteral("127 A Very Long Set List Name");
    look.rect = QRect(0, 0, kWidth, kH);
    look.columnWidth = 40;        // ignored by the set list view
    look.marker = SlotColour(2);  // likewise
    look.picked = true;           // likewise
    const QImage image = Paint(look);
    QCOMPARE(CountColour(image, image.rect(), SlotColour(2)), 0);
    QCOMPARE(CountColour(image, image.rect(), item_colors::kPickedText), 0);
    QVERIFY(RightmostInk(image, item_colors::kBackground) > 100);
    QCOMPARE(CountColour(image, image.rect(), kSentinel), 0);
}

void TestViews::zoomScalesTheItem_data() {
    QTest::addColumn<int>("zoom");
    // Zoom levels in percent, from below normal size to three times normal.
    for (int zoom : {60, 100, 150, 200, 300}) QTest::addRow("%d %%", zoom) << zoom;
}

// Text, marker and row grow with the zoom; the text's ink keeps its proportions, measured
// against the normal size.
void TestViews::zoomScalesTheItem() {
    QFETCH(int, zoom);
    // 400 pixels wide so the text is not shortened at any zoom; the height comes from
    // ItemPainter::ItemHeight for that zoom.
    const auto paint = [](int z) {
        ItemLook look = SlotLook(QStringLiteral("000 Slot"));
        look.zoom = z;
        look.rect = QRect(0, 0, 400, ItemPainter::ItemHeight(z));
        look.columnWidth = 400;
        look.marker = SlotColour(9);
        QImage image(400, look.rect.height(), QImage::Format_ARGB32);
        image.fill(kSentinel);
        QPainter painter(&image);
        ItemPainter::Paint(painter, look);
        return image;
    };
    // Every pixel of the (smoothed) text: neither background nor marker.
    const auto ink = [](const QImage& image) {
        // Bounding box of the ink, grown by uniting 1x1 rects into an empty QRect.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) != item_colors::kBackground &&
                    At(image, x, y) != SlotColour(9) && At(image, x, y) != kSentinel)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QImage image = paint(zoom);
    // The row height is 13 times the zoom, rounded to the nearest pixel: 150 % gives (1950 + 50) /
    // 100 = 20, and 60 % gives 830 / 100 = 8.
    QCOMPARE(image.height(), (13 * zoom + 50) / 100);
    const QRect normal = ink(paint(100));
    const QRect zoomed = ink(image);
    const double scale = zoom / 100.0;
    // The ink's height must be within 2 pixels of the normal height times the scale; for its right
    // edge the tolerance grows with the scale, as 4 + scale.
    QVERIFY2(std::abs(zoomed.height() - normal.height() * scale) <= 2,
             qPrintable(QString("ink %1 high at %2 %").arg(zoomed.height()).arg(zoom)));
    QVERIFY2(std::abs(zoomed.right() - normal.right() * scale) <= 4 + scale,
             qPrintable(QString("ink to %1 at %2 %").arg(zoomed.right()).arg(zoom)));
    // The marker: inside its square left of the text, down to the row's last pixel row but one.
    const int indent = (12 * zoom + 50) / 100;
    QCOMPARE(At(image, indent - 2, 2), SlotColour(9));
    QCOMPARE(At(image, 2, image.height() - 2), SlotColour(9));
    QVERIFY(zoomed.left() >= indent);
}

void TestViews::delegateReadsRoles() {
    QStandardItemModel model;
    // Four items with colour indices 0, 5, 10 and 15.
    for (int i = 0; i < 4; ++i) {
        auto* item = new QStandardItem(QString::asprintf("%03d Slot", i));
        item->setData(i * 5, roles::kColorIndex);
        model.appendRow(item);
    }
    model.item(1)->setData(true, roles::kPicked);
    model.item(2)->setData(true, roles::kDragSource);
    // The drop mark is stored in the model as a plain int; the delegate has to turn it back into a
    // DropMark.
    model.item(3)->setData(static_cast<int>(DropMark::AmberBottom), roles::kDropMark);

    ListItemDelegate slotDelegate(ItemKind::Slot);
    slotDelegate.SetColumnWidth(90);
    QStyleOptionViewItem option;
    // A rect for the second row; the delegate's column width of 90 must reach the look, not the
    // rect's width.
    option.rect = QRect(0, 13, 96, 13);
    const ItemLook plain = slotDelegate.LookFor(option, model.index(0, 0));
    QCOMPARE(plain.text, QStringLiteral("000 Slot"));
    QCOMPARE(plain.marker.value(), SlotColour(0));
    QCOMPARE(plain.columnWidth, 90);
    QVERIFY(!plain.highlighted && !plain.picked);
    QCOMPARE(plain.dropMark, DropMark::None);
    QVERIFY(slotDelegate.LookFor(option, model.index(1, 0)).picked);
    QCOMPARE(slotDelegate.LookFor(option, model.index(1, 0)).marker.value(), SlotColour(5));
    // A drag source is drawn highlighted in the slot view even without selection.
    QVERIFY(slotDelegate.LookFor(option, model.index(2, 0)).highlighted);
    QCOMPARE(slotDelegate.LookFor(option, model.index(3, 0)).dropMark, DropMark::AmberBottom);
    // The selected state of the style option also gives a highlight.
    option.state |= QStyle::State_Selected;
    QVERIFY(slotDelegate.LookFor(option, model.index(0, 0)).highlighted);

    // The set list view takes neither a drag-source highlight nor a pick colour nor a marker.
    ListItemDelegate listDelegate(ItemKind::SetList);
    // State reset, so only the roles can set any flag.
    option.state = QStyle::State_None;
    const ItemLook source = listDelegate.LookFor(option, model.index(2, 0));
    QVERIFY(!source.highlighted);
    QVERIFY(!listDelegate.LookFor(option, model.index(1, 0)).picked);
    QVERIFY(!source.marker.has_value());
    // The set list view still reads the drop mark.
    QCOMPARE(listDelegate.LookFor(option, model.index(3, 0)).dropMark, DropMark::AmberBottom);
}

void TestViews::highlightTextFollowsViewFocus() {
    QStandardItemModel model;
    for (int i = 0; i < 5; ++i)
        model.appendRow(new QStandardItem(QString::asprintf("%03d MMMMMM", i)));
    QListView view;
    view.setModel(&model);
    // A real list view set up as a set list view, so painting goes through the delegate that
    // SetUpItemView installs.
    SetUpItemView(view, ItemKind::SetList);
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
    // The item's rect without its top and bottom pixel rows, which hold lines rather than text.
    const QRect item = view.visualRect(model.index(1, 0)).adjusted(0, 1, 0, -1);

    // The window is made active before focusing, and QTRY_VERIFY waits until the focus has
    // arrived.
    QApplication::setActiveWindow(&view);
    view.setFocus();
    QTRY_VERIFY(view.hasFocus());
    // A grab of the viewport: the selected item's text is in the focused colour, with none of the
    // unfocused one.
    QImage focused = view.viewport()->grab().toImage();
    QVERIFY(CountColour(focused, item, item_colors::kTextFocused) > 5);
    QCOMPARE(CountColour(focused, item, item_colors::kTextUnfocused), 0);

    // Losing focus switches the highlight text to the unfocused colour and removes the focused
    // one.
    view.clearFocus();
    QTRY_VERIFY(!view.hasFocus());
    QImage unfocused = view.viewport()->grab().toImage();
    QVERIFY(CountColour(unfocused, item, item_colors::kTextUnfocused) > 5);
    QCOMPARE(CountColour(unfocused, item, item_colors::kTextFocused), 0);
}

void TestViews::rendersRowsToPng() {
    // A few slot rows in every state, side by side with set list rows, for a person to look at.
    const QStringList names{QStringLiteral("000 Grand Piano"), QStringLiteral("001 Strings Pad"),
                            QStringLiteral("002 A Rather Long Slot Name"),
                            QStringLiteral("003 Lead Synth"), QStringLiteral("004 Organ")};
    // Slot rows in the left column and set list rows in the right, 10 pixels apart, one row per
    // name.
    QImage image(2 * kWidth + 10, kH * names.size(), QImage::Format_ARGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    for (int i = 0; i < names.size(); ++i) {
        ItemLook slot = SlotLook(names[i]);
        slot.rect = QRect(0, i * kH, kWidth, kH);
        // Row 2 gets a narrower column, so its long name shows shortened.
        slot.columnWidth = i == 2 ? 150 : kWidth;
        slot.marker = SlotColour(i * 3);
        // Row 1 is selected in a focused view, row 3 is selected and picked in an unfocused one,
        // and row 4 carries a drop line at the top.
        slot.highlighted = i == 1 || i == 3;
        slot.viewHasFocus = i == 1;
        slot.picked = i == 3;
        slot.dropMark = i == 4 ? DropMark::AmberTop : DropMark::None;
        ItemPainter::Paint(painter, slot);
        ItemLook list;
        list.kind = ItemKind::SetList;
        list.text = QString::asprintf("%03d Set List %d", i, i);
        list.rect = QRect(kWidth + 10, i * kH, kWidth, kH);
        list.highlighted = i == 0;
        list.viewHasFocus = true;
        list.dropMark = i == 2 ? DropMark::AmberBottom : DropMark::None;
        ItemPainter::Paint(painter, list);
    }
    painter.end();
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("view_rows.png");
    // Saved at three times the size next to the test executable; a non-empty file is enough to
    // pass.
    QVERIFY(image.scaled(image.size() * 3).save(path));
    QVERIFY(QFileInfo(path).size() > 0);
    // The first row's marker sits at the same spot that markerShowsSlotColour checks, in palette
    // colour 0.
    QCOMPARE(At(image, 5, 5), SlotColour(0));
}

QTEST_MAIN(TestViews)
#include "test_views.moc"
