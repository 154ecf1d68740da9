#include "analysis/window/PageRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "analysis/PrintPlan.h"

namespace velmar {

namespace {

// The point size of every character of a block, as the editor shows it.
QList<double> CharacterPoints(const QTextBlock& block, double fallback) {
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

void PageRenderer::PrintHeading(const QString& name) {
    heading_ = name;
    points_ = kHeadingPoints;
    const QFont font = PrintFont(points_);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter_.device());
    painter_.drawText(QPointF(kPageLeft, kHeadingTop + metrics.ascent()), name);
    y_ = kFirstLineTop;
}

void PageRenderer::DrawContinuedHeading() {
    y_ = kHeadingTop;
    if (heading_.isEmpty()) return;
    const QFont font = PrintFont(kContinuedHeadingPoints);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter_.device());
    painter_.drawText(QPointF(kPageLeft, kHeadingTop + metrics.ascent()), heading_);
    y_ = kHeadingTop + LineAdvance(kContinuedHeadingPoints, DotsPerInch());
}

void PageRenderer::AdvanceLine() {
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
    const std::vector<LinePiece> pieces =
        BreakPrintedLine(widths, blanks, static_cast<double>(page_.width() - kPageLeft));
    if (pieces.empty()) AdvanceLine();  // an empty line still takes its height
    for (const LinePiece& piece : pieces) {
        const auto start = static_cast<qsizetype>(piece.start);
        const auto length = static_cast<qsizetype>(piece.length);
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
            PrintLine(text, points.mid(0, text.size()));
            continue;
        }
        for (int i = 0; i < lines; ++i) {
            const QTextLine line = layout->lineAt(i);
            PrintLine(text.mid(line.textStart(), line.textLength()),
                      points.mid(line.textStart(), line.textLength()));
        }
    }
    AdvanceLine();
}

}  // namespace velmar
