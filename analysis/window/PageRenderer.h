#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QTextDocument;

// Draws large-type slot pages on any painter (a printer, a PDF file, a picture), in the
// device units of the painter's device: the slot name as heading, then the comment line by
// line as the comment editor lays it out, each character in the size it has there. A line
// wider than the page breaks again, at its last blank that fits; a heading wider than the page
// is made smaller, and broken like a line where even its smallest size is too wide.
namespace velmar {

class PageRenderer {
  public:
    // The heading repeated at the top of a page that continues a comment.
    static constexpr int kContinuedHeadingPoints = 16;
    // How far a name too wide for the page shrinks before it breaks onto further lines: still
    // large enough to read from the music stand.
    static constexpr double kSmallestHeadingPoints = 20;
    static constexpr double kSmallestContinuedHeadingPoints = 12;

    // `page`: the printable area. A line that would reach below it goes onto a fresh page
    // through `newPage`, under the heading again in a smaller size (without `newPage`, lines
    // below the page are cut off by the device).
    PageRenderer(QPainter& painter, QSize page, std::function<void()> newPage = {});

    // The face of everything printed next, bold.
    void SetFontName(const QString& face);
    // The heading at the top left in 30 points (smaller where the name is too wide); the
    // comment continues below it.
    void PrintHeading(const QString& name);
    // The comment's display lines, then one further empty line, so that a merged slot's
    // comment follows with a line's gap.
    void PrintComment(const QTextDocument& editorDocument);

    [[nodiscard]] int Y() const { return y_; }
    [[nodiscard]] double CurrentPoints() const { return points_; }

  private:
    void AdvanceLine();
    // One display line of the editor: one printed line, or more where it is too wide.
    void PrintLine(const QString& characters, const QList<double>& points);
    void DrawLine(const QString& characters, const QList<double>& points);
    void DrawContinuedHeading();
    struct DrawnHeading {
        double points = 0;
        int lines = 0;
    };
    // The name at the top left in `points`, or in the largest size down to `smallest` that fits
    // the printable width, broken at blanks (inside a word only when none fits) where even
    // `smallest` is too wide.
    DrawnHeading DrawHeading(const QString& name, double points, double smallest);
    [[nodiscard]] QStringList HeadingLines(const QString& name, double& points,
                                           double smallest) const;
    // From the start of the text to the right of its ink or advance, whichever reaches further.
    [[nodiscard]] double TextWidth(const QString& text, double points) const;
    [[nodiscard]] double PrintableWidth() const;
    [[nodiscard]] QFont PrintFont(double points) const;
    [[nodiscard]] int DotsPerInch() const;

    QPainter& painter_;
    QSize page_;
    std::function<void()> newPage_;
    QString face_;
    QString heading_;
    double points_;
    int y_ = 0;
};

}  // namespace velmar
