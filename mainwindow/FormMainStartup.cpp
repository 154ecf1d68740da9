// Start-up and closing of the main window: the creation steps, the first-start tick, opening
// the document, the about and options windows, and what is stored at the end.

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>

#include "editing/TextTools.h"
#include "mainwindow/FormFeatures.h"
#include "mainwindow/FormMain.h"
#include "mainwindow/ListItemDelegate.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowFit.h"
#include "platform/FileText.h"
#include "platform/Messages.h"
#include "platform/SettingsBackend.h"
#include "platform/WaitCursor.h"
#include "settings/AboutWindow.h"
#include "settings/IniStore.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsTable.h"

namespace velmar {

namespace {

// A remembered set list or slot number from the settings; anything outside 0..127 (edited by
// hand, or from another program) falls back to 0 instead of reaching the record locators.
int RememberedIndex(const QString& valueName) {
    Ini().IniLoad(valueName);
    const int value = Ini().IniGetInt(valueName, 0);
    return value >= 0 && value < kSetListCount ? value : 0;
}

}  // namespace

void TFormMain::FormCreate(const QStringList& arguments) {
    // 1. Start values (the members carry them), the title, empty views and comment.
    umlautCheck_ = DirExists("c:\\bin");
    showingSlot_ = true;
    w_.memoComment->clear();
    showingSlot_ = false;
    w_.comboListNr->clear();
    w_.comboSlotNr->clear();
    RestoreWindowPlacement(Ini().Backend(), WindowPlacementPath(), *this);
    // Never larger than the screen's available area, and wholly on it.
    PullOntoScreen(*this);

    // 2. The settings, in their fixed order (once per program run).
    IniStore& ini = Ini();
    if (ini.Entries().empty()) velmar::RegisterSettings(ini);

    // 3. The donation flag and the column count before anything is shown.
    ini.IniLoad(QStringLiteral("DonationPressed1.0.4"));
    ini.IniLoad(QStringLiteral("Columns"));
    ini.IniShow(QStringLiteral("Columns"));
    columns_.SetColumnCount(ini.IniGetInt(QStringLiteral("Columns"), 0));

    // 4.-6. Every setting, the finder's threshold and the controls bound to this window.
    ini.IniLoadAll();
    // The views' text size as last chosen.
    zoom_.Attach(*w_.comboSlotNr, *w_.comboListNr, ini, [this] { ListZoomChanged(); });
    zoom_.ShowStored();
    f_->finder->SetThreshold(ini.IniGetInt(QStringLiteral("SimilarPercentage"), 50));
    ini.IniShowForm(QStringLiteral("FormMain"));

    // 7. Panel widths.
    const int listWidth =
        window_fit::SidePanelWidth(ini.IniGetInt(QStringLiteral("ListWidth"), 200), 200, width());
    const int syncWidth =
        window_fit::SidePanelWidth(ini.IniGetInt(QStringLiteral("SyncWidth"), 200), 200, width());
    const int total = w_.splitter->width() > listWidth + syncWidth ? w_.splitter->width() : width();
    w_.splitter->setSizes({listWidth, std::max(1, total - listWidth - syncWidth), syncWidth});

    // 8. The file to open: the last one when "AutoOpenFile" is on, the first argument always.
    if (!ini.IniGetBool(QStringLiteral("AutoOpenFile"), true)) w_.editFileName->clear();
    if (!arguments.isEmpty()) w_.editFileName->setText(arguments.first());
    if (!w_.editFileName->text().isEmpty()) {
        // Remembered as an absolute path, so the next start finds it from any folder.
        const QFileInfo file(w_.editFileName->text());
        w_.editFileName->setText(file.isFile() ? file.absoluteFilePath() : QString());
    }

    // 9. The about window, until its "Donate" button has been pressed once.
    if (!ini.IniGetBool(QStringLiteral("DonationPressed1.0.4"), false)) RunAboutWindow(nullptr);

    // 10.
    timerFirstStart_->start();
}

void TFormMain::TimerFirstStartTimer() {
    timerFirstStart_->stop();
    if (firstStartDone_) return;
    firstStartDone_ = true;
    // The window is shown and the window system has put its frame around it: pull the frame
    // onto the screen too.
    PullOntoScreen(*this);
    AdjustSlotColumns();
    if (w_.editFileName->text().isEmpty() || !OpenDocument()) return;
    ShowSetList(RememberedIndex(QStringLiteral("LastSetList")), false, false);
    ShowSlot(RememberedIndex(QStringLiteral("LastSlot")), true);
}

void TFormMain::EnsureSixteenRows() {
    if (isMaximized() || isFullScreen()) return;
    if (QLayout* l = centralWidget()->layout()) l->activate();
    const int wanted = 16 * ItemHeightOf(*w_.comboSlotNr);
    const int missing = wanted - ItemAreaHeight(*w_.comboSlotNr);
    if (missing <= 0) return;
    // Growing the window pixel by pixel until the rows fit ends at the same height, or at the
    // screen's available height: a lower screen makes do with fewer rows (and more columns).
    const QScreen* shown = screen();
    const int room =
        shown != nullptr ? shown->availableGeometry().height() - frameGeometry().height() : missing;
    if (room <= 0) return;
    resize(width(), height() + std::min(missing, room));
    PullOntoScreen(*this);
}

void TFormMain::RunAboutWindow(QWidget* owner) {
    TFormAbout about(Ini(), owner);
    about.exec();
}

void TFormMain::RunOptionsDialog() {
    TFormOptions dialog(Ini(), this);
    connect(&dialog, &TFormOptions::SimilarThresholdChanged, this,
            [this](int percent) { f_->finder->SetThreshold(percent); });
    dialog.exec();
}

void TFormMain::ButtonAboutClick() {
    RunAboutWindow(this);
}

void TFormMain::ButtonOptionsClick() {
    RunOptionsDialog();
    ShowSlot(currentSlot_, false);
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // The comment being typed counts among the changes the close query asks about.
    MemoCommentExit();
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFormMain::FormClose() {
    IniStore& ini = Ini();
    if (currentSetList_ >= 0) ini.IniSetAndStore(QStringLiteral("LastSetList"), currentSetList_);
    if (currentSlot_ >= 0) ini.IniSetAndStore(QStringLiteral("LastSlot"), currentSlot_);
    StopSimilarSearch();
    const QList<int> sizes = w_.splitter->sizes();
    ini.IniSet(QStringLiteral("ListWidth"), sizes.value(0, 200));
    ini.IniSet(QStringLiteral("SyncWidth"), sizes.value(2, 200));
    ini.IniStoreAll();
    StoreWindowPlacement(ini.Backend(), WindowPlacementPath(), *this);
    timerAutoSave_->stop();
    timerSync_->stop();
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    AdjustSlotColumns();
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFormMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

}  // namespace velmar
