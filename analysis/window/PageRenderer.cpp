/*
 * Prints a slot's heading and the editor's comment onto pages through one QPainter. PrintHeading
 * draws the name in bold, shrinking it in half-point steps, and breaks it into lines only when
 * even the smallest size is too wide. PrintComment takes the editor's laid-out lines with each
 * character's point size. PrintLine breaks each line again at the printable width, and DrawLine
 * draws it character by character, starting a new page with the heading repeated when a line would
 * pass the bottom. y_ and points_ carry the position and the last size between calls.
 */
#include "analysis/window/PageRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "analysis/PrintPlan.h"

namespace velmar {

namespace {

// The point size of every character of a block, as the editor shows it.
QList<double> CharacterPoints(const QTextBlock& block, double fallback) {
    // Holds one entry per position of the block, its closing separator included. Characters whose
    // format sets no point size (0 or less) get the document's default size.
    QList<double> points(block.length(), fallback);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const double size = fragment.charFormat().fontPointSize();
        const int from = fragment.position() - block.position();
        for (int i = 0; i < fragment.length(); ++i) points[from + i] = size > 0 ? size : fallback;
    }
    return points;
}

// Line and paragraph separators end lines in the editor; they leave no mark.
bool LeavesNoMark(QChar c) {
    // Such characters get zero width when a line is broken and are skipped when it is drawn.
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

PageRenderer::PageRenderer(QPainter& painter, QSize page, std::function<void()> newPage)
    : painter_(painter), page_(page), newPage_(std::move(newPage)), points_(kHeadingPoints) {}

int PageRenderer::DotsPerInch() const {
    return painter_.device()->logicalDpiY();
}

QFont PageRenderer::PrintFont(double points) const {
    QFont font(face_);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

void PageRenderer::SetFontName(const QString& face) {
    face_ = face;
}

double PageRenderer::PrintableWidth() const {
    // Only the left margin is taken off the page width.
    return static_cast<double>(page_.width() - kPageLeft);
}

double PageRenderer::TextWidth(const QString& text, double points) const {
    const QFontMetricsF metrics(PrintFont(points), painter_.device());
    // The bounding box can reach past the advance, as with an overhanging last letter, so the
    // wider of the two is compared.
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
}

QStringList PageRenderer::HeadingLines(const QString& name, double& points, double smallest) const {
    const double width = PrintableWidth();
    const double full = TextWidth(name, points);
    if (full <= width) return {name};
    // Widths grow with the size almost in proportion: start half a point below the size that
    // the proportion gives, then go down until the name really fits.
    points = std::max(smallest, std::floor(points * width / full * 2) / 2);
    while (points > smallest && TextWidth(name, points) > width)
        points = std::max(smallest, points - 0.5);
    if (TextWidth(name, points) <= width) return {name};
    // If the name is still too wide at the smallest size, it is broken into lines from each
    // character's width and from which characters are blanks.
    QList<double> widths(name.size(), 0.0);
    QList<bool> blanks(name.size(), false);
    for (qsizetype i = 0; i < name.size(); ++i) {
        blanks[i] = name.at(i) == QLatin1Char(' ');
        widths[i] = TextWidth(QString(name.at(i)), points);
    }
    QStringList lines;
    for (const LinePiece& piece : BreakPrintedLine(widths, blanks, width))
        lines << name.mid(static_cast<qsizetype>(piece.start),
                          static_cast<qsizetype>(piece.length));
    return lines;
}

PageRenderer::DrawnHeading PageRenderer::DrawHeading(const QString& name, double points,
                                                     double smallest) {
    QString text = name;
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);  // trailing blanks leave no mark
    const QStringList lines = HeadingLines(text, points, smallest);
    const QFont font = PrintFont(points);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const double ascent = QFontMetricsF(font, painter_.device()).ascent();
    const int advance = LineAdvance(points, DotsPerInch());
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter_.drawText(QPointF(kPageLeft, kHeadingTop + i * advance + ascent), lines.at(i));
    // Returns the size actually used and the number of lines, which callers need to place what
    // follows.
    return {points, static_cast<int>(lines.size())};
}

void PageRenderer::PrintHeading(const QString& name) {
    heading_ = name;
    const DrawnHeading drawn = DrawHeading(name, kHeadingPoints, kSmallestHeadingPoints);
    // The comment's first line follows the heading's last line as it follows a single one.
    points_ = drawn.points;
    // Example: a single heading line leaves y_ at kFirstLineTop; three lines add two line advances
    // at the heading's size.
    y_ = kFirstLineTop + (std::max(drawn.lines, 1) - 1) * LineAdvance(points_, DotsPerInch());
}

void PageRenderer::DrawContinuedHeading() {
    // Without a heading, a continued page starts at the heading's top. Otherwise y_ ends just
    // below the heading's lines, drawn at the smaller continued size.
    y_ = kHeadingTop;
    if (heading_.isEmpty()) return;
    const DrawnHeading drawn =
        DrawHeading(heading_, kContinuedHeadingPoints, kSmallestContinuedHeadingPoints);
    y_ = kHeadingTop + drawn.lines * LineAdvance(drawn.points, DotsPerInch());
}

void PageRenderer::AdvanceLine() {
    // points_ is the size of the last character drawn, or the heading size before any comment
    // line, so each advance follows the size of the line above.
    y_ += LineAdvance(points_, DotsPerInch());
}

void PageRenderer::PrintLine(const QString& characters, const QList<double>& points) {
    QList<double> widths(characters.size(), 0.0);
    QList<bool> blanks(characters.size(), false);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QChar c = characters.at(i);
        blanks[i] = c == QLatin1Char(' ');
        if (!LeavesNoMark(c))
            widths[i] = QFontMetricsF(PrintFont(points.at(i)), painter_.device())
                            .horizontalAdvance(QString(c));
    }
    const std::vector<LinePiece> pieces = BreakPrintedLine(widths, blanks, PrintableWidth());
    if (pieces.empty()) AdvanceLine();  // an empty line still takes its height
    for (const LinePiece& piece : pieces) {
        const auto start = static_cast<qsizetype>(piece.start);
        const auto length = static_cast<qsizetype>(piece.length);
        // Moves down before drawing, so y_ is the top of the line being drawn.
        AdvanceLine();
        DrawLine(characters.mid(start, length), points.mid(start, length));
    }
}

void PageRenderer::DrawLine(const QString& characters, const QList<double>& points) {
    // A line that would reach below the page starts the next page, under the heading again.
    if (newPage_ && !characters.isEmpty() && y_ > 0) {
        const double tallest = *std::max_element(points.begin(), points.end());
        if (y_ + LineAdvance(tallest, DotsPerInch()) > page_.height()) {
            newPage_();
            DrawContinuedHeading();
        }
    }
    painter_.setPen(Qt::black);
    double x = kPageLeft;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // Set before the skip, so a separator at the end still decides points_ for the next
        // advance.
        points_ = points.at(i);
        const QFont font = PrintFont(points_);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, painter_.device());
        const QChar character = characters.at(i);
        if (LeavesNoMark(character)) continue;
        painter_.drawText(QPointF(x, y_ + metrics.ascent()), QString(character));
        x += metrics.horizontalAdvance(QString(character));
    }
}

void PageRenderer::PrintComment(const QTextDocument& editorDocument) {
    const double fallback = editorDocument.defaultFont().pointSizeF();
    // Makes sure every block has been laid out at the editor's width.
    (void)editorDocument.documentLayout()->documentSize();
    for (QTextBlock block = editorDocument.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        const QList<double> points = CharacterPoints(block, fallback);
        const int lines = layout != nullptr ? layout->lineCount() : 0;
        if (lines == 0) {  // not laid out (a hidden editor): the whole block is one line
            // points is cut to the text's length, which drops the entry for the block's separator.
            PrintLine(text, points.mid(0, text.size()));
            continue;
        }
        // Each line of the editor's own wrapping is printed separately; PrintLine breaks it again
        // only where the page is narrower.
        for (int i = 0; i < lines; ++i) {
            const QTextLine line = layout->lineAt(i);
            PrintLine(text.mid(line.textStart(), line.textLength()),
                      points.mid(line.textStart(), line.textLength()));
        }
    }
    // Leaves one more line of space after the comment.
    AdvanceLine();
}

}  // namespace velmar
