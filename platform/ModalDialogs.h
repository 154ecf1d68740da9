#pragma once

#include <functional>

class QDialog;

// Runs the program's own modal dialogs. Tests install a runner that fills in the dialog's
// controls and closes it, so that nothing blocks.
namespace velmar {

using ModalRunner = std::function<int(QDialog&)>;

// The dialog's result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);
// Installs `runner` for every later dialog; an empty one goes back to exec(). Returns the one
// installed before.
ModalRunner InstallModalRunner(ModalRunner runner);

}  // namespace velmar
