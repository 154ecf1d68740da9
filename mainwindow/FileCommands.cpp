#include "mainwindow/FileCommands.h"

#include <QLineEdit>
#include <QMainWindow>

#include "document/Document.h"
#include "document/Save.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/WaitCursor.h"
#include "settings/IniStore.h"

namespace velmar {

namespace {

const char* const kPcgFilter = "PCG files (*.pcg)|*.pcg|All files (*.*)|*.*";
constexpr const char* kVersionTitle = "VELMAR 1.0.4";

FileDialogRequest PcgDialog(const QString& caption, const QString& current) {
    return {caption, current, QString::fromLatin1(kPcgFilter), QStringLiteral("pcg")};
}

}  // namespace

FileCommands::FileCommands(WindowContext& window, QMainWindow& form, QLineEdit& fileName,
                           Hooks hooks)
    : window_(window), form_(form), fileName_(fileName), hooks_(std::move(hooks)) {}

QString FileCommands::FileName() const {
    return fileName_.text();
}

void FileCommands::ShowTitle() {
    if (!window_.HasDocument()) {
        form_.setWindowTitle(QString::fromLatin1(kVersionTitle));
        return;
    }
    form_.setWindowTitle(QStringLiteral("VELMAR - ") + documentName_ + QStringLiteral("[*]"));
    form_.setWindowModified(window_.Doc().FileModified());
}

bool FileCommands::OpenDocument() {
    WaitCursor wait;
    Document& doc = window_.Doc();
    const QString name = fileName_.text();
    const LoadResult result = doc.LoadFile(name.toStdString());
    if (!result.ok) {
        // The document loaded before (if any) stays loaded and shown, so its name stays the
        // one that a save and the settings use.
        wait.Release();
        fileName_.setText(doc.HasImage() ? documentName_ : QString());
        ShowError(QString::fromStdString(result.error));
        return false;
    }
    documentName_ = name;
    form_.setWindowTitle(QString::fromLatin1(kVersionTitle));
    hooks_.documentLoaded(result.items);
    Ini().IniSetAndStore(QStringLiteral("FileName"), name);
    ShowTitle();
    return true;
}

FileCommands::Answer FileCommands::OfferSave(const QString& text) {
    if (FileName().isEmpty() || !window_.Doc().FileModified()) return Answer::NothingToSave;
    const int answer =
        AskYesNoCancel(text + FileName() + QStringLiteral(" ?"), QString::fromLatin1(kAppCaption));
    if (answer == kAnswerCancel) return Answer::Cancel;
    if (answer == kAnswerNo) return Answer::No;
    // A failed save keeps the changes: nothing replaces them.
    return Save(false) ? Answer::Saved : Answer::Cancel;
}

void FileCommands::Open() {
    if (OfferSave(QStringLiteral("Save changes to ")) == Answer::Cancel) return;
    const std::optional<QString> chosen =
        Dialogs().OpenFileName(PcgDialog(QStringLiteral("Open"), FileName()));
    if (!chosen) return;
    WaitCursor wait;
    fileName_.setText(*chosen);
    if (!chosen->isEmpty() && OpenDocument()) window_.ShowSetList(0, true, true);
}

bool FileCommands::Save(bool autosave) {
    if (!SaveTo(FileName(), autosave)) return false;
    ShowTitle();
    return true;
}

bool FileCommands::SaveTo(const QString& name, bool autosave) {
    // Nothing to write before a file has been loaded.
    if (!window_.HasDocument()) return false;
    Document& doc = window_.Doc();
    // Another program's changes are not overwritten unasked; No counts as a failed save.
    if (!autosave && doc.ChangedOnDisk(name.toStdString()) &&
        !AskYesNo(name + QStringLiteral(" was changed by another program since it was loaded. "
                                        "Overwrite it?")))
        return false;
    WaitCursor wait;
    window_.MemoCommentExit();
    const std::string file = name.toStdString();
    const std::string target = autosave ? AutosavePath(file) : file;
    const SaveResult result = SaveDocument(doc, target, autosave);
    if (!result.ok) {
        wait.Release();
        ShowError(QString::fromStdString(result.error));
        return false;
    }
    return true;
}

void FileCommands::SaveAs() {
    if (!window_.HasDocument()) return;
    std::optional<QString> chosen;
    {
        WaitCursor wait;
        wait.Release();
        chosen = Dialogs().SaveFileName(PcgDialog(QStringLiteral("Save As"), FileName()));
    }
    if (!chosen || chosen->isEmpty()) return;
    // Until the file is written the document keeps its name: a failed Save As must not leave
    // later saves, the prompts and the remembered file pointing at a file that does not exist.
    if (!SaveTo(*chosen, false)) return;
    fileName_.setText(*chosen);
    documentName_ = *chosen;
    ShowTitle();
}

void FileCommands::Exit() {
    hooks_.beforeExit();
    const Answer answer = OfferSave(QStringLiteral("Save Changes to "));
    if (answer == Answer::Cancel) return;
    // No: the changes are given up; the close query must not ask a second time.
    if (answer == Answer::No) window_.Doc().SetFileModified(false);
    form_.close();
}

bool FileCommands::CloseQuery() {
    return OfferSave(QStringLiteral("Save Changes to ")) != Answer::Cancel;
}

void FileCommands::AutoSaveTick() {
    if (window_.Doc().FileLoaded() && Ini().IniGetBool(QStringLiteral("AutoSave"), false))
        Save(true);
}

}  // namespace velmar
