#include "analysis/window/PrintCommands.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <optional>

#include "analysis/PrintPlan.h"
#include "analysis/window/PageRenderer.h"
#include "document/Cp1252.h"
#include "document/Document.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"
#include "platform/Messages.h"
#include "platform/Printer.h"

namespace velmar {

namespace {

constexpr qsizetype kNamesAsked = 10;

// Up to ten of the lines, then how many more there are.
QStringList FirstLines(const QStringList& lines) {
    QStringList shown = lines.first(std::min(lines.size(), kNamesAsked));
    if (lines.size() > kNamesAsked)
        shown << QStringLiteral("and %1 more").arg(lines.size() - kNamesAsked);
    return shown;
}

// One question for all the files a print would replace, naming up to ten of them.
QString ReplaceQuestion(const QStringList& files) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(files.first()).absolutePath());
    QStringList names;
    for (const QString& file : files) names << QFileInfo(file).fileName();
    names = FirstLines(names);
    if (files.size() == 1)
        return QStringLiteral("1 file in %1 will be replaced:\n%2\nReplace it?")
            .arg(folder, names.first());
    return QStringLiteral("%1 files in %2 will be replaced:\n%3\nReplace them?")
        .arg(files.size())
        .arg(folder, names.join(QLatin1Char('\n')));
}

// Files that are never written refuse the whole print before anything is printed: the pages
// go out complete or not at all, and the user can clear the way and print again.
QString RefusedMessage(const QStringList& refused) {
    return QStringLiteral("Nothing was printed. %1:\n%2")
        .arg(refused.size() == 1 ? QStringLiteral("This file cannot be written")
                                 : QStringLiteral("These files cannot be written"),
             FirstLines(refused).join(QLatin1Char('\n')));
}

}  // namespace

void PrintCommands::PrintSelected() {
    if (!window_.Doc().HasImage()) return;
    const int jobAnswer = AskYesNoCancel(QString::fromLatin1(kAskJobPerSlot), kAppCaption);
    if (jobAnswer == kAnswerCancel) return;
    const int mergeAnswer = AskYesNoCancel(QString::fromLatin1(kAskMergeSlots), kAppCaption);
    if (mergeAnswer == kAnswerCancel) return;
    const bool jobPerPage = jobAnswer == kAnswerYes;

    const int list = window_.CurrentSetList();
    std::array<bool, kSlotCount> selected{};
    for (int s = 0; s < kSlotCount; ++s) selected[s] = window_.SlotView().IsSelected(s);
    const std::vector<PrintEntry> plan =
        PlanPrint(PrintCandidates(window_.Doc(), list, selected), mergeAnswer == kAnswerYes);
    // Selected slots without a name print nothing: no dialog, no empty job.
    if (PageGroups(plan).empty()) return;

    const QString listName = FromFileText(window_.Doc().GetListName(list));
    TPrinter printer;
    if (!printer.Setup({listName, jobPerPage}, &window_.Window())) return;
    const auto jobTitle = [&](int slot) {
        const std::string nameBytes = window_.Doc().GetSlotName(list, slot);
        return QString::fromStdString(Cp1252ToUtf8(ItemText(slot, nameBytes)));
    };
    QStringList titles;
    for (const std::vector<int>& group : PageGroups(plan)) titles << jobTitle(group.front());
    if (const QStringList refused = printer.RefusedFiles(titles); !refused.isEmpty()) {
        ShowError(RefusedMessage(refused));
        return;
    }
    const QStringList replaced = printer.FilesReplacedBy(titles);
    if (!replaced.isEmpty() && !AskYesNo(ReplaceQuestion(replaced))) return;

    // A job that fails stops the print there; the jobs before it are complete.
    std::optional<PageRenderer> page;
    auto beginJob = [&]() {
        if (const std::optional<QString> error = printer.BeginDoc()) {
            ShowError(*error);
            return false;
        }
        page.emplace(printer.Canvas(), printer.PageSize(), [&printer] { printer.NewPage(); });
        return true;
    };
    auto endJob = [&]() {
        if (const std::optional<QString> error = printer.EndDoc()) {
            ShowError(*error);
            return false;
        }
        return true;
    };
    if (!jobPerPage) {
        printer.SetTitle(listName);
        if (!beginJob()) return;
    }
    bool first = true;
    for (const PrintEntry& entry : plan) {
        if (entry.placement == PrintPlacement::Skipped) continue;
        const bool merged = entry.placement == PrintPlacement::Merged;
        // The comment editor lays the comment out; the page copies its lines.
        window_.ShowSlot(entry.slot, false);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        printer.SetTitle(jobTitle(entry.slot));
        if (!merged) {
            if (!first) {
                if (!jobPerPage)
                    printer.NewPage();
                else if (!endJob())
                    return;
            }
            if (jobPerPage && !beginJob()) return;
            first = false;
        }
        page->SetFontName(window_.CommentFontName());
        if (!merged) page->PrintHeading(FromFileText(window_.Doc().GetSlotName(list, entry.slot)));
        page->PrintComment(*window_.CommentEditor().document());
    }
    endJob();
}

}  // namespace velmar
