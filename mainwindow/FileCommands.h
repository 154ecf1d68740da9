#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QMainWindow;

namespace velmar {

class WindowContext;

// The file commands of the main window: Open, Save, Save As, Exit, the close query with its
// prompt about unsaved changes, the autosave tick, and the title that names the document.
// The document's name is the one of the last good load or save: a failed open or Save As
// leaves it as it was.
class FileCommands {
  public:
    struct Hooks {
        // A file was loaded: the window lists its set lists (`items`) and enables its controls.
        std::function<void(const std::vector<std::string>& items)> documentLoaded;
        // Exit first stops what runs in the background.
        std::function<void()> beforeExit;
    };

    // `fileName` is the window's hidden field that holds the document's name and is bound to
    // the setting "Filename".
    FileCommands(WindowContext& window, QMainWindow& form, QLineEdit& fileName, Hooks hooks);

    // Loads the file named in the field; on failure the field names the document held before.
    bool OpenDocument();
    void Open();
    // Writes the comment being edited and the image (or its autosave copy); false when nothing
    // was written.
    bool Save(bool autosave);
    void SaveAs();
    void Exit();
    // False keeps the window open.
    [[nodiscard]] bool CloseQuery();
    void AutoSaveTick();

    [[nodiscard]] QString FileName() const;
    [[nodiscard]] const QString& DocumentName() const { return documentName_; }
    // "VELMAR - " and the document's name, with the unsaved-changes marker.
    void ShowTitle();

  private:
    bool SaveTo(const QString& name, bool autosave);
    enum class Answer { NothingToSave, Saved, No, Cancel };
    // The prompt before unsaved changes are left (`text` + file name + " ?"). Yes saves; a
    // failed save counts as Cancel.
    [[nodiscard]] Answer OfferSave(const QString& text);

    WindowContext& window_;
    QMainWindow& form_;
    QLineEdit& fileName_;
    Hooks hooks_;
    QString documentName_;
};

}  // namespace velmar
