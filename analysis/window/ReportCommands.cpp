/*
 * Runs the set list view's report commands against the window's document. Each command returns at
 * once when no document is open. The reports build their text through the analysis functions and
 * hand it to a text viewer whose width depends on the report. The CSV export instead asks for a
 * path beside the loaded file and writes the slot table there in one atomic step, showing an error
 * when the write fails.
 */
#include "analysis/window/ReportCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <span>

#include "analysis/Compare.h"
#include "analysis/Reports.h"
#include "analysis/window/FormEditVelmar.h"
#include "analysis/window/SoundCollation.h"
#include "document/AtomicFile.h"
#include "document/Document.h"
#include "interchange/Csv.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileDialogs.h"
#include "platform/FileText.h"
#include "platform/Messages.h"
#include "platform/WaitCursor.h"

namespace velmar {

void ReportCommands::Compare() {
    if (!window_.HasDocument()) return;
    std::array<bool, kSetListCount> selected{};
    for (int a = 0; a < kSetListCount; ++a)
        selected[static_cast<std::size_t>(a)] = window_.ListView().IsSelected(a);
    // When the selected set lists do not yield a pair, the user gets an error box and nothing is
    // compared.
    const std::optional<ComparePair> pair = CompareSelection(selected);
    if (!pair) {
        ShowError(QString::fromLatin1(kCompareNeedsTwoLists));
        return;
    }
    std::optional<std::string> report;
    {
        WaitCursor wait;
        report = CompareSetLists(window_.Doc(), pair->a, pair->b);
    }
    // An empty result stands for no differences between the two lists, and then only an info box
    // is shown instead of a viewer.
    if (!report) {
        ShowInfo(QString::fromLatin1(kNoDifferencesFound));
        return;
    }
    ShowReport(&window_.Window(), *report, kViewerCompareWidth);
}

void ReportCommands::ListBySlotNumber() {
    if (!window_.HasDocument()) return;
    ShowReport(&window_.Window(), velmar::ListBySlotNumber(window_.Doc(), window_.CurrentSetList()),
               kViewerDefaultWidth);
}

void ReportCommands::ListBySound() {
    if (!window_.HasDocument()) return;
    ShowReport(&window_.Window(),
               velmar::ListBySound(window_.Doc(), window_.CurrentSetList(), LocaleKeyLess()),
               kViewerDefaultWidth);
}

void ReportCommands::ListWithComments() {
    if (!window_.HasDocument()) return;
    ShowReport(&window_.Window(), velmar::ListWithComments(window_.Doc(), window_.CurrentSetList()),
               kViewerCommentsWidth);
}

void ReportCommands::ExportCsv() {
    if (!window_.HasDocument()) return;
    const Document& doc = window_.Doc();
    const int list = window_.CurrentSetList();
    // Beside the PCG file, named after the set list.
    QString name = FromFileText(doc.GetListName(list)).trimmed();
    // Characters that file names forbid become underscores, e.g. "Gig 3/4" becomes "Gig 3_4".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    // A name left empty after trimming falls back to the list number padded to three digits: list
    // 7 gives "Set List 007".
    if (name.isEmpty()) name = QStringLiteral("Set List %1").arg(list, 3, 10, QLatin1Char('0'));
    const QString folder = QFileInfo(QString::fromStdString(doc.LoadedName())).absolutePath();
    const std::optional<QString> path = Dialogs().SaveFileName(
        {QStringLiteral("Export CSV"), QDir(folder).filePath(name + QStringLiteral(".csv")),
         QStringLiteral("CSV files (*.csv)|*.csv|All files (*.*)|*.*"), QStringLiteral("csv")});
    // A cancelled dialog and an empty path both end the command without writing anything.
    if (!path || path->isEmpty()) return;
    WaitCursor wait;
    const std::string csv = SlotsCsv(doc, CsvOptions{list});
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size());
    if (const auto failure = WriteFileAtomically(path->toStdString(), bytes)) {
        // The cursor is released first, so the error box does not appear under the wait cursor.
        wait.Release();
        ShowError(QStringLiteral("Cannot write ") + *path + QStringLiteral("!\n") +
                  QString::fromStdString(failure->reason));
    }
}

}  // namespace velmar
