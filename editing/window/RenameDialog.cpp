/*
 * Shows the rename commands' modal name prompt and returns the edited text on OK, or nothing on
 * Cancel. A single function-local hook decides the path: while it is set, RunNamePrompt hands the
 * caption, label and text to it and builds no dialog. InstallNamePromptHook swaps that hook and
 * hands back the old one, so a caller can put it back later.
 */
#include "editing/window/RenameDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velmar {

namespace {

NamePromptHook& Hook() {
    // A function-local static, so the hook exists on first use and lives for the rest of the run.
    static NamePromptHook hook;
    return hook;
}

}  // namespace

std::optional<QString> RunNamePrompt(QWidget* parent, const QString& caption, const QString& label,
                                     const QString& text) {
    // An empty std::function tests false, so only an installed hook skips the dialog.
    if (Hook()) return Hook()(caption, label, text);

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NamePrompt"));
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(label, &dialog);
    // No length limit here: a name that is too long is reported, not silently cut.
    auto* edit = new QLineEdit(text, &dialog);
    edit->setObjectName(QStringLiteral("EditName"));
    edit->setMinimumWidth(260);
    // The whole current name is selected, so typing replaces it rather than adding to it.
    edit->selectAll();
    prompt->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // Cancel and closing the window both end without Accepted, and both give nothing.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return edit->text();
}

NamePromptHook InstallNamePromptHook(NamePromptHook hook) {
    // The old hook is moved out before the new one goes in, so the caller gets it back to restore
    // later.
    NamePromptHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace velmar
