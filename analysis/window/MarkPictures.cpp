/*
 * Draws the eight mark pictures on demand. Each Mark indexes a row of kMarks that names a shape
 * and a verdict. Draw paints the shape in the verdict's colour on a transparent kMarkSize square
 * and lays the state sign over it. MarkPicture keeps each drawn picture in the application's
 * pixmap cache under a key made from its name. The three state functions map a hit's 0/1/2 state
 * to a mark.
 */
#include "analysis/window/MarkPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <array>

namespace velmar {

namespace {

enum class Shape { Name, Comment, Note };
enum class Verdict { Different, Similar, Same };

struct MarkInfo {
    const char* name;
    Shape shape;
    Verdict verdict;
};

// Rows are in the order of enum Mark, because Info indexes this array by the enum's value; a
// reordered enum needs the same order here.
constexpr std::array<MarkInfo, kMarkCount> kMarks{{
    {"NameRed", Shape::Name, Verdict::Different},
    {"NameYellow", Shape::Name, Verdict::Similar},
    {"NameGreen", Shape::Name, Verdict::Same},
    {"CommentRed", Shape::Comment, Verdict::Different},
    {"CommentYellow", Shape::Comment, Verdict::Similar},
    {"CommentGreen", Shape::Comment, Verdict::Same},
    {"NoteRed", Shape::Note, Verdict::Different},
    {"NoteGreen", Shape::Note, Verdict::Same},
}};

QRgb ColourOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::Same:
            return qRgb(64, 200, 72);
        case Verdict::Similar:
            return qRgb(250, 226, 40);
        case Verdict::Different:
            return qRgb(230, 48, 48);
    }
    // Reached only for a value outside the enum, which then draws as different.
    return qRgb(230, 48, 48);
}

const MarkInfo& Info(Mark mark) {
    return kMarks[static_cast<std::size_t>(mark)];
}

// The field's symbols fill the upper left 13 x 13 pixels; the state sign sits over the lower
// right corner.

// A name tag: a rounded card with a capital letter on it.
void DrawName(QPainter& p, const QColor& colour) {
    // The half-pixel offsets centre the 1-pixel outline on a pixel row or column, so antialiasing
    // keeps it sharp.
    const QRectF card(0.5, 1.5, 13, 11);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawRoundedRect(card, 2.5, 2.5);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(card, Qt::AlignCenter, QStringLiteral("A"));
}

// A speech bubble with two lines of text.
void DrawComment(QPainter& p, const QColor& colour) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.5, 0.5, 13, 9), 3, 3);
    QPainterPath tail;
    tail.moveTo(3.5, 9);
    tail.lineTo(3.5, 13.5);
    tail.lineTo(8, 9);
    tail.closeSubpath();
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    // The bubble and its tail are merged so that one outline goes round both, with no seam where
    // they meet.
    p.drawPath(bubble.united(tail));
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 4), QPointF(10.5, 4));
    p.drawLine(QPointF(3.5, 6.8), QPointF(8.5, 6.8));
}

// An eighth note.
void DrawNote(QPainter& p, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Only the note head is rotated; restoring returns to plain coordinates for the stem and the
    // flag.
    p.save();
    p.translate(4.5, 11);
    p.rotate(-25);
    p.drawEllipse(QRectF(-3.4, -2.4, 6.8, 4.8));
    p.restore();
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7.2, 10), QPointF(7.2, 0.5));
    QPainterPath flag;
    flag.moveTo(7.2, 0.5);
    flag.cubicTo(8.4, 3.5, 12.5, 4, 11.2, 8.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
}

// The state as a sign that reads without colour: a check for identical, a tilde for similar,
// a cross for different. Drawn white on a black outline, which also cuts it free of the symbol.
void DrawState(QPainter& p, Verdict verdict) {
    QPainterPath sign;
    switch (verdict) {
        case Verdict::Same:
            sign.moveTo(10.5, 13.5);
            sign.lineTo(13, 16);
            sign.lineTo(17.5, 10);
            break;
        case Verdict::Similar:
            sign.moveTo(10, 14.5);
            sign.cubicTo(11.5, 11, 13, 12, 14, 13.5);
            sign.cubicTo(15, 15, 16.5, 16, 18, 12.5);
            break;
        case Verdict::Different:
            sign.moveTo(11, 11);
            sign.lineTo(17, 17);
            sign.moveTo(17, 11);
            sign.lineTo(11, 17);
            break;
    }
    p.setBrush(Qt::NoBrush);
    // The wide black stroke is drawn first and the white one on top of it, which leaves 1.25
    // pixels of black on each side of the white line.
    p.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
}

QPixmap Draw(const MarkInfo& info) {
    // Filled transparent so that only the painted shapes show on the button.
    QPixmap pixmap(kMarkSize, kMarkSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = QColor::fromRgb(ColourOf(info.verdict));
    switch (info.shape) {
        case Shape::Name:
            DrawName(p, colour);
            break;
        case Shape::Comment:
            DrawComment(p, colour);
            break;
        case Shape::Note:
            DrawNote(p, colour);
            break;
    }
    DrawState(p, info.verdict);
    return pixmap;
}

}  // namespace

QPixmap MarkPicture(Mark mark) {
    // The application's pixmap cache, not a static: pixmaps must not outlive the application.
    const QString key = QStringLiteral("velmar-mark-") + QLatin1String(Info(mark).name);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = Draw(Info(mark));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

const char* MarkName(Mark mark) {
    return Info(mark).name;
}

Mark NameMark(int state) {
    // Example: 2 gives NameGreen, 1 gives NameYellow, and 0 or any other value gives NameRed.
    return state == 2 ? Mark::NameGreen : state == 1 ? Mark::NameYellow : Mark::NameRed;
}

Mark CommentMark(int state) {
    return state == 2 ? Mark::CommentGreen : state == 1 ? Mark::CommentYellow : Mark::CommentRed;
}

Mark SoundMark(int state) {
    // Only 2 gives green; every other value, 1 included, gives NoteRed.
    return state == 2 ? Mark::NoteGreen : Mark::NoteRed;
}

}  // namespace velmar
