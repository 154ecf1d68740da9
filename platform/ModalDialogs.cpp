/*
 * A function-local static runner decides how RunModal runs a dialog: an installed runner replaces
 * QDialog::exec, and an empty one falls back to it.
 */
#include "platform/ModalDialogs.h"

#include <QDialog>

namespace velmar {

namespace {

ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}

}  // namespace

int RunModal(QDialog& dialog) {
    return Runner() ? Runner()(dialog) : dialog.exec();
}

ModalRunner InstallModalRunner(ModalRunner runner) {
    ModalRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}

}  // namespace velmar
