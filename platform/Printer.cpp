/*
 * Prints slot pages either on a printer through QPrinter or into PDF files written beside their
 * target, which are committed only when complete. Setup fixes the page as a landscape double
 * postcard and asks PrintSetup (the real dialog, or one installed by InstallPrintSetup) for a
 * destination. It then sets the printer's format to match. Each job runs BeginDoc, NewPage and
 * EndDoc, painting on Canvas. For PDF, BeginPdf chains a FileBeside, a PdfSink and a QPdfWriter,
 * and EndPdf commits the file only when the sink lost no write. StopJob clears all job state and
 * runs on a failed start, after a PDF ends and in the destructor.
 */
#include "platform/Printer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "analysis/PrintPlan.h"
#include "document/AtomicFile.h"
#include "platform/FileDialogs.h"

namespace velmar {

// Hands the PDF writer's bytes to the file beside the target and keeps the first failure: the
// writer itself reports none, and a file with a gap must never take the target's place.
class PdfSink final : public QIODevice {
  public:
    // The device opens itself write-only on construction so the writer can write at once; the FILE
    // comes from the FileBeside and is not closed here.
    explicit PdfSink(std::FILE* file) : file_(file) { open(QIODevice::WriteOnly); }
    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] const std::optional<QString>& Failure() const { return failure_; }

  protected:
    // Reading is refused, since the device only carries the writer's output.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // After the first failure every later write fails too, so the kept reason stays the first
        // one.
        if (failure_) return -1;
        // errno is cleared so that a short write without errno set gets the generic reason rather
        // than an old one.
        errno = 0;
        if (std::fwrite(data, 1, static_cast<std::size_t>(size), file_) ==
            static_cast<std::size_t>(size))
            return size;
        failure_ = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                              : QStringLiteral("the data could not be written");
        return -1;
    }

  private:
    std::FILE* file_;
    std::optional<QString> failure_;
};

namespace {

QString CannotCreate(const QString& file, const QString& reason) {
    return QStringLiteral("Cannot create file %1\n%2").arg(QDir::toNativeSeparators(file), reason);
}

QString DocumentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is known.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// Without a printer the pages can still become PDF files for a tablet on the music stand.
std::optional<PrintDestination> ChoosePdf(const PrintSetupRequest& request, QWidget* parent) {
    // One file per slot needs a folder, in which FileForJob later names each file from its title;
    // otherwise a single file is chosen.
    if (request.jobPerPage) {
        const QString folder = QFileDialog::getExistingDirectory(
            parent, QStringLiteral("Print to PDF: folder for one file per slot"),
            DocumentsFolder());
        // A cancelled dialog gives nullopt, which Setup turns into false.
        if (folder.isEmpty()) return std::nullopt;
        return PrintDestination{PrintDestination::Kind::PdfFolder, folder};
    }
    FileDialogRequest save;
    save.caption = QStringLiteral("Print to PDF");
    save.initialPath = QDir(DocumentsFolder())
                           .filePath(QString::fromStdString(
                               PdfFileNameForTitle(request.documentName.toStdString())));
    save.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
    save.defaultExtension = QStringLiteral("pdf");
    const std::optional<QString> file = Dialogs().SaveFileName(save);
    if (!file) return std::nullopt;
    return PrintDestination{PrintDestination::Kind::PdfFile, *file};
}

class RealPrintSetup final : public PrintSetupDialog {
  public:
    std::optional<PrintDestination> Run(QPrinter& printer, const PrintSetupRequest& request,
                                        QWidget* parent) override {
        // With no printer installed there is no print dialog, and the choice is only among PDF
        // targets.
        if (QPrinterInfo::availablePrinterNames().isEmpty()) return ChoosePdf(request, parent);
        // The dialog also offers printing into a PDF file.
        printer.setOutputFileName(QDir(DocumentsFolder())
                                      .filePath(QString::fromStdString(PdfFileNameForTitle(
                                          request.documentName.toStdString()))));
        printer.setOutputFormat(QPrinter::NativeFormat);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Print Selected"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // When the dialog ends without PDF output to a named file, the default destination is
        // returned.
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
            return PrintDestination{};
        // A per-slot job keeps only the folder of the chosen file, and each slot's file name is
        // made from its title.
        if (request.jobPerPage) {
            return PrintDestination{PrintDestination::Kind::PdfFolder,
                                    QFileInfo(printer.outputFileName()).absolutePath()};
        }
        return PrintDestination{PrintDestination::Kind::PdfFile, printer.outputFileName()};
    }
};

// Set by InstallPrintSetup; while it is null, PrintSetup returns the real dialog.
PrintSetupDialog* installed = nullptr;

}  // namespace

PrintSetupDialog& PrintSetup() {
    static RealPrintSetup real;
    return installed != nullptr ? *installed : real;
}

// Returns the previous dialog so a caller can put it back; passing nullptr returns to the real
// dialog.
PrintSetupDialog* InstallPrintSetup(PrintSetupDialog* dialog) {
    PrintSetupDialog* previous = installed;
    installed = dialog;
    return previous;
}

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() {
    // A job that was never ended did not end well.
    if (printing_) StopJob();
}

bool TPrinter::Setup(const PrintSetupRequest& request, QWidget* parent) {
    printer_->setPageSize(QPageSize(QPageSize::DoublePostcard));
    printer_->setPageOrientation(QPageLayout::Landscape);
    // The double postcard is listed as 200 x 148 mm, already wider than tall, so turning it
    // stands it upright; the sheet meant here lies on its long side.
    const QSizeF sheet = printer_->pageLayout().fullRect(QPageLayout::Millimeter).size();
    if (sheet.height() > sheet.width()) printer_->setPageOrientation(QPageLayout::Portrait);

    const std::optional<PrintDestination> chosen = PrintSetup().Run(*printer_, request, parent);
    if (!chosen) return false;
    destination_ = *chosen;
    // A printer destination clears the default file name the dialog was given, so the output goes
    // to the device.
    if (destination_.kind == PrintDestination::Kind::Printer) {
        printer_->setOutputFileName({});
        printer_->setOutputFormat(QPrinter::NativeFormat);
    } else {
        // Every PDF destination uses the PDF format at kPdfResolution.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(kPdfResolution);
    }
    return true;
}

QString TPrinter::FileForJob(const QString& title) const {
    switch (destination_.kind) {
        case PrintDestination::Kind::PdfFile:
            // A single file ignores the title, so every job goes to the same path.
            return destination_.path;
        case PrintDestination::Kind::PdfFolder:
            return QDir(destination_.path)
                .filePath(QString::fromStdString(PdfFileNameForTitle(title.toStdString())));
        case PrintDestination::Kind::Printer:
            break;
    }
    // Empty for a printer, which BeginDoc takes to mean printing on the device.
    return {};
}

QStringList TPrinter::FilesReplacedBy(const QStringList& titles) const {
    QStringList replaced;
    // Only a folder destination is checked; for anything else the list stays empty.
    if (destination_.kind != PrintDestination::Kind::PdfFolder) return replaced;
    for (const QString& title : titles) {
        const QString file = FileForJob(title);
        // Each existing file is listed once, even when two titles map to it.
        if (QFileInfo::exists(file) && !replaced.contains(file)) replaced << file;
    }
    return replaced;
}

QStringList TPrinter::RefusedFiles(const QStringList& titles) const {
    QStringList refused;
    QStringList seen;
    for (const QString& title : titles) {
        const QString file = FileForJob(title);
        // Skips the printer case, where there is no file, and files already checked.
        if (file.isEmpty() || seen.contains(file)) continue;
        seen << file;
        if (const auto failure = RefusedTarget(file.toStdString())) {
            // Each entry reads "file: reason", with the file in native separators.
            refused << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file),
                                                    QString::fromStdString(failure->reason));
        }
    }
    return refused;
}

std::optional<QString> TPrinter::BeginDoc() {
    // A job still open is ended first, and if ending it fails, that failure is returned and no new
    // job starts.
    if (printing_) {
        if (auto failure = EndDoc()) return failure;
    }
    const QString file = FileForJob(title_);
    // A file name means PDF output; the printer path runs only when there is none.
    if (!file.isEmpty()) return BeginPdf(file);
    printer_->setDocName(title_);
    painter_ = std::make_unique<QPainter>();
    // On a failed start the painter is dropped, so no painter remains and printing_ stays false.
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return QStringLiteral("Cannot print on %1").arg(printer_->printerName());
    }
    printing_ = true;
    return std::nullopt;
}

std::optional<QString> TPrinter::BeginPdf(const QString& file) {
    auto pending = std::make_unique<FileBeside>();
    // A failure here returns before any member changes, so no half-built job is left.
    if (auto failure = pending->Create(file.toStdString()))
        return CannotCreate(file, QString::fromStdString(failure->reason));
    pdfSink_ = std::make_unique<PdfSink>(pending->File());
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfSink_.get());
    // Takes the page layout that Setup fixed and that the dialog may have changed.
    pdfWriter_->setPageLayout(printer_->pageLayout());
    pdfWriter_->setResolution(kPdfResolution);
    pdfWriter_->setTitle(title_);
    // The file is kept only once the writer and sink exist, so StopJob drops all three together.
    pdfFile_ = std::move(pending);
    pdfTarget_ = file;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(pdfWriter_.get())) {
        // StopJob releases the writer, the sink and the file beside the target.
        StopJob();
        return CannotCreate(file, QStringLiteral("the PDF writer could not start"));
    }
    printing_ = true;
    return std::nullopt;
}

void TPrinter::NewPage() {
    if (!printing_) return;
    // PDF jobs turn the page on the writer, and printer jobs on the QPrinter.
    if (pdfWriter_)
        pdfWriter_->newPage();
    else
        printer_->newPage();
}

std::optional<QString> TPrinter::EndDoc() {
    if (!printing_) return std::nullopt;
    // Ending the painter finishes the document on the writer or printer before any PDF is
    // committed.
    painter_->end();
    painter_.reset();
    printing_ = false;
    return pdfFile_ ? EndPdf() : std::nullopt;
}

std::optional<QString> TPrinter::EndPdf() {
    // A write the sink lost means the PDF has a gap, so the file is then never committed.
    const std::optional<QString> lost = pdfSink_->Failure();
    std::optional<WriteFailure> failure;
    // Commit runs only when every write went through.
    if (!lost) failure = pdfFile_->Commit();
    StopJob();  // drops the file where it did not take its name
    // A lost write is reported before a commit failure, and either message names the target rather
    // than the file beside it.
    if (lost) return CannotCreate(pdfTarget_, *lost);
    if (failure) return CannotCreate(pdfTarget_, QString::fromStdString(failure->reason));
    return std::nullopt;
}

void TPrinter::StopJob() {
    // The painter is ended only while it is active; after EndDoc it has already been reset.
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    printing_ = false;
    // The writer goes before the sink it writes into, and the file goes last.
    pdfWriter_.reset();
    pdfSink_.reset();
    pdfFile_.reset();
}

QPainter& TPrinter::Canvas() {
    // Valid only between a successful BeginDoc and its EndDoc; at any other time painter_ is null.
    return *painter_;
}

QSize TPrinter::PageSize() const {
    // Measured in device pixels at the printer's resolution, which Setup sets to kPdfResolution
    // for PDF, the same resolution the writer uses.
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).size();
}

}  // namespace velmar
