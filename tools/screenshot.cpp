// velmar-screenshot PCG OUT.png [WIDTH]: the main window on PCG, as the README shows it. Runs
// with any Qt platform (offscreen too) and keeps its settings in memory, so it never touches
// the user's.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <memory>

#include "analysis/window/SyncPanel.h"
#include "mainwindow/FormMain.h"
#include "mainwindow/MainControls.h"
#include "platform/SettingsBackend.h"
#include "settings/IniStore.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: velmar-screenshot PCG OUT.png [WIDTH]\n", stderr);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("VELMAR"));
    velmar::IniStore settings(std::make_unique<velmar::MemoryBackend>());
    velmar::InstallIniStore(&settings);
    (void)settings.Backend().Write(QStringLiteral("Software\\Velmar\\Main"),
                                   QStringLiteral("DonationPressed1.0.4"), QStringLiteral("1"));

    velmar::TFormMain form;
    form.FormCreate({args[0]});
    form.show();
    QApplication::processEvents();
    form.TimerFirstStartTimer();
    form.ShowSetList(0, false, true);
    form.ShowSlot(2, true);
    form.ComboSlotNr()->setFocus();
    // The finder lists the shown slot's relatives, as it does within a second in the program.
    form.TimerSyncTimer();
    for (int i = 0; i < 100000 && form.Finder().SyncThread() != nullptr; ++i)
        QApplication::processEvents();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    QImage picture = form.grab().toImage();
    const int width = args.size() > 2 ? args[2].toInt() : 960;
    if (width > 0 && width < picture.width())
        picture = picture.scaledToWidth(width, Qt::SmoothTransformation);
    if (!picture.save(args[1])) {
        std::fprintf(stderr, "velmar-screenshot: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    form.Doc().SetFileModified(false);
    return 0;
}
