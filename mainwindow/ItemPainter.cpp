/*
 * Paints one row of the slot or set list view from an ItemLook. ColoursOf picks the background and
 * text colours from the highlight, focus and picked state. Paint fills the row, draws an optional
 * marker square, and draws the text, cut to the slot column's width. It then draws one line at the
 * top or bottom for the drop mark that SlotDropMark or ListDropMark chose from the drag state.
 * Every size goes through Scaled with the look's zoom, and all drawing is clipped to the row
 * between save and restore.
 */
#include "mainwindow/ItemPainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace velmar {

// Paint measures text with this same font, so widths from FitText match what is drawn.
QFont ItemPainter::ViewFont(int zoom) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Scaled(kFontPixelHeight, zoom));
    font.setBold(true);
    return font;
}

// Returns the text unchanged if it fits. Otherwise it returns the longest prefix that fits, or an
// empty string when even one character is too wide. No ellipsis is added.
QString ItemPainter::FitText(const QString& text, const QFontMetrics& metrics, int maxWidth) {
    if (metrics.horizontalAdvance(text) <= maxWidth) return text;
    // Names are at most a few dozen characters, so measuring one prefix per removed
    // character is cheap and stays exact even where kerning makes widths uneven.
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        const QString prefix = text.left(length);
        if (metrics.horizontalAdvance(prefix) <= maxWidth) return prefix;
    }
    return {};
}

// Only the drop target row is marked. The source row itself gets BlackTopAndBottom, a target below
// the source gets an amber bottom line, and one above gets an amber top line. For example,
// dragging row 3 onto row 7 marks the bottom of row 7, and onto row 1 marks the top of row 1.
DropMark ItemPainter::SlotDropMark(bool dragActive, int index, int dragSource, int dropTarget) {
    if (!dragActive || index != dropTarget) return DropMark::None;
    if (index == dragSource) return DropMark::BlackTopAndBottom;
    return index > dragSource ? DropMark::AmberBottom : DropMark::AmberTop;
}

DropMark ItemPainter::ListDropMark(bool dragActive, int index, int dragSourceRow,
                                   int dropTargetRow) {
    // Unlike the slot rule, there is no case for the source row. A target equal to the source row
    // gets AmberTop.
    if (!dragActive || index != dropTargetRow) return DropMark::None;
    return index > dragSourceRow ? DropMark::AmberBottom : DropMark::AmberTop;
}

ItemColours ItemPainter::ColoursOf(const ItemLook& look) {
    if (!look.highlighted) {
        const bool picked = look.kind == ItemKind::Slot && look.picked;
        return {item_colors::kBackground, picked ? item_colors::kPickedText : item_colors::kText};
    }
    QColor text = look.viewHasFocus ? item_colors::kTextFocused : item_colors::kTextUnfocused;
    // A picked slot keeps its own text colour on amber, whether or not the view has focus.
    if (look.kind == ItemKind::Slot && look.picked) text = item_colors::kPickedTextOnAmber;
    return {item_colors::kAmber, text};
}

void ItemPainter::Paint(QPainter& painter, const ItemLook& look) {
    QRect rect = look.rect;
    const bool slot = look.kind == ItemKind::Slot;
    // A slot row wider than its column is cut to the column width. A negative columnWidth leaves
    // the row as it is.
    if (slot && look.columnWidth >= 0 && rect.width() > look.columnWidth)
        rect.setWidth(look.columnWidth);
    if (rect.isEmpty()) return;

    painter.save();
    // Everything stays inside the item: the marker square is 15 pixels high on 13-pixel rows,
    // and the next item must not be painted over when only this one is repainted.
    painter.setClipRect(rect, Qt::IntersectClip);

    const auto [background, textColor] = ColoursOf(look);

    painter.fillRect(rect, background);

    int indent = 0;
    if (slot && look.marker) {
        const int size = Scaled(kMarkerSize, look.zoom);
        const QRect square(rect.left(), rect.top(), size, size);
        painter.fillRect(square, Qt::black);  // the one-pixel black outline
        painter.fillRect(square.adjusted(1, 1, -1, -1), *look.marker);
        indent = Scaled(kMarkerIndent, look.zoom);
    }

    painter.setFont(ViewFont(look.zoom));
    const QFontMetrics metrics(painter.font());
    // The reserve keeps fitted text that many pixels short of the column's right edge.
    const int reserve = Scaled(kTextReserve, look.zoom);
    const QString text = slot && look.columnWidth >= 0
                             ? FitText(look.text, metrics, look.columnWidth - reserve)
                             : look.text;
    if (!text.isEmpty()) {
        // Opaque text: its cell covers the right-hand part of the marker square.
        const QRect cell(rect.left() + indent, rect.top(), metrics.horizontalAdvance(text),
                         metrics.height());
        painter.fillRect(cell, background);
        painter.setPen(textColor);
        painter.drawText(cell.left(), rect.top() + metrics.ascent(), text);
    }

    const auto line = [&](int y, const QColor& color) {
        painter.fillRect(QRect(rect.left(), y, rect.width(), 1), color);
    };
    switch (look.dropMark) {
        case DropMark::None:
            // With no mark, the bottom line is painted in the background colour, which clears an
            // amber line left from an earlier drop position.
            line(rect.bottom(), item_colors::kBackground);
            break;
        case DropMark::AmberTop:
            line(rect.top(), item_colors::kAmber);
            break;
        case DropMark::AmberBottom:
            line(rect.bottom(), item_colors::kAmber);
            break;
        case DropMark::BlackTopAndBottom:
            // Both lines are painted in the background colour, the same as clearing them.
            line(rect.top(), item_colors::kBackground);
            line(rect.bottom(), item_colors::kBackground);
            break;
    }
    painter.restore();
}

}  // namespace velmar
