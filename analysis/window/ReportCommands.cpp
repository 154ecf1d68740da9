#include "analysis/window/ReportCommands.h"

#include <array>

#include "analysis/Compare.h"
#include "analysis/Reports.h"
#include "analysis/window/FormEditVelmar.h"
#include "analysis/window/SoundCollation.h"
#include "document/Document.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"
#include "platform/Messages.h"
#include "platform/WaitCursor.h"

namespace velmar {

void ReportCommands::Compare() {
    if (!window_.HasDocument()) return;
    std::array<bool, kSetListCount> selected{};
    for (int a = 0; a < kSetListCount; ++a)
        selected[static_cast<std::size_t>(a)] = window_.ListView().IsSelected(a);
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

}  // namespace velmar
