#pragma once

#include <QString>

class QAction;

namespace velmar {

struct EditScope;
class WindowContext;

// Undo and redo of the document's steps. In the name field and the comment editor their own
// typing is undone first, as Qt does; once a field has been left, what was typed there is a
// document step like any other. After a step is undone or redone the window shows the set list
// and slot it changed, with both views, the details panel and the finder up to date.
class UndoCommands {
  public:
    explicit UndoCommands(WindowContext& window) : window_(window) {}

    void Undo();
    void Redo();
    // "Undo Sort" / "Redo Paste", off when there is nothing to undo or redo.
    void UpdateEntries(QAction& undo, QAction& redo) const;

  private:
    void Show(const EditScope& scope);

    WindowContext& window_;
};

}  // namespace velmar
