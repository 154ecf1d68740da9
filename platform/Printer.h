#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

// The printer of a print command: the page set-up (landscape double postcard), the printer
// set-up dialog, jobs with titles and pages, and printing into PDF files, either one file for
// the whole job or, with a job per page group, one file per job named after its title. A PDF
// file is written beside its name and replaces what stood there only when its job ended well;
// a link or anything else but a regular file at that name is never written. The dialog sits
// behind a hook so that tests print to PDF without any window.
namespace velmar {

class FileBeside;
class PdfSink;

struct PrintDestination {
    enum class Kind {
        Printer,    // the printer chosen in the dialog
        PdfFile,    // every job into this one file
        PdfFolder,  // every job into a file of its own in this folder, named after its title
    };
    Kind kind = Kind::Printer;
    QString path;
};

struct PrintSetupRequest {
    QString documentName;     // suggests the PDF file name of a single job
    bool jobPerPage = false;  // each job is its own file when printing to PDF
};

class PrintSetupDialog {
  public:
    virtual ~PrintSetupDialog() = default;
    // Shows the set-up for `printer`, which already carries the page set-up; the user may
    // change printer, paper and orientation there. nullopt: the user cancelled.
    [[nodiscard]] virtual std::optional<PrintDestination> Run(QPrinter& printer,
                                                              const PrintSetupRequest& request,
                                                              QWidget* parent) = 0;
};

// The dialog in use: the printer dialog, or straight to PDF when no printer is installed;
// tests install their own. Returns what was installed before (nullptr: the real one).
[[nodiscard]] PrintSetupDialog& PrintSetup();
PrintSetupDialog* InstallPrintSetup(PrintSetupDialog* dialog);

// Resolution of PDF output: the device units of the page layout are those of a 300 dpi printer.
inline constexpr int kPdfResolution = 300;

class TPrinter {
  public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Landscape double postcard (200 x 148 mm), then the set-up dialog. False: cancelled.
    bool Setup(const PrintSetupRequest& request, QWidget* parent);
    // The title of the next job (a job already begun keeps its title).
    void SetTitle(const QString& title) { title_ = title; }
    // Begins a job; on failure the text to show ("Cannot create file <path>\n<reason>").
    [[nodiscard]] std::optional<QString> BeginDoc();
    void NewPage();
    // Ends the job: its PDF file takes its name only now. On failure the text to show; the
    // file is dropped and what stood at its name is left as it was.
    [[nodiscard]] std::optional<QString> EndDoc();
    [[nodiscard]] bool Printing() const { return printing_; }
    // The canvas of the job being printed; origin at the top left of the printable area.
    [[nodiscard]] QPainter& Canvas();
    // Size of the printable area in device units.
    [[nodiscard]] QSize PageSize() const;
    // The files that jobs of these titles would replace: existing files of the same names in
    // the folder of a job-per-file print. Empty for a printer, and for a single file, whose
    // dialog has asked already.
    [[nodiscard]] QStringList FilesReplacedBy(const QStringList& titles) const;
    // The files that jobs of these titles would go into and that are never written: a link or
    // anything else but a regular file this user may write at the name. One line each,
    // "<file>: <reason>".
    [[nodiscard]] QStringList RefusedFiles(const QStringList& titles) const;

  private:
    // The PDF file a job of this title goes into; empty when printing on paper.
    [[nodiscard]] QString FileForJob(const QString& title) const;
    [[nodiscard]] std::optional<QString> BeginPdf(const QString& file);
    [[nodiscard]] std::optional<QString> EndPdf();
    // Ends the painting and drops a PDF file that has not taken its name.
    void StopJob();

    std::unique_ptr<QPrinter> printer_;
    // The PDF job being printed: the file beside its name, what writes into it, its target.
    std::unique_ptr<FileBeside> pdfFile_;
    std::unique_ptr<PdfSink> pdfSink_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QString pdfTarget_;
    std::unique_ptr<QPainter> painter_;
    PrintDestination destination_;
    QString title_;
    bool printing_ = false;
};

}  // namespace velmar
