#pragma once

#include <functional>

class QLineEdit;
class QString;
class QWidget;

namespace velmar {

class Document;
class TCommentEdit;
class TListView;

// What a feature of the main window (a clipboard, find, the finder, drag and drop, ...) may
// reach of the window: the document, the shown set list and slot, the two views with their
// selections, the details panel's two editable fields, showing a set list or slot, and
// running a command. Everything else a feature needs it is given when it is made, and its
// own state it keeps itself.
class WindowContext {
  public:
    virtual ~WindowContext() = default;

    [[nodiscard]] virtual Document& Doc() = 0;
    // An image is held (the commands need one).
    [[nodiscard]] virtual bool HasDocument() const = 0;
    [[nodiscard]] virtual int CurrentSetList() const = 0;
    [[nodiscard]] virtual int CurrentSlot() const = 0;
    // The umlaut check of the comment is on (it also keeps the finder's refresh check going
    // while its panel is closed).
    [[nodiscard]] virtual bool UmlautCheck() const = 0;

    [[nodiscard]] virtual TListView& SlotView() = 0;
    [[nodiscard]] virtual TListView& ListView() = 0;
    [[nodiscard]] virtual QLineEdit& NameField() = 0;
    [[nodiscard]] virtual TCommentEdit& CommentEditor() = 0;
    // The owner of dialogs and viewers.
    [[nodiscard]] virtual QWidget& Window() = 0;

    virtual void ShowSetList(int list, bool showItsSlot, bool deselectPrevious) = 0;
    virtual void ShowSlot(int slot, bool deselectOthers) = 0;
    // Writes the comment being edited into its slot.
    virtual void MemoCommentExit() = 0;
    // Gives the whole comment editor text the shown slot's font again (after a paste).
    virtual void FormatMemoComment() = 0;
    // Writes the comment being typed into its slot quietly (TABs become blanks without the
    // information box), as part of the editor's visit.
    virtual void WriteTypedComment() = 0;
    // The face of the shown slot's comment font.
    [[nodiscard]] virtual QString CommentFontName() const = 0;
    [[nodiscard]] virtual bool CommandRunning() const = 0;
    // Runs one user command as one edit step; `name` names it ("Paste", "Sort").
    virtual void RunCommand(const QString& name, const std::function<void()>& command) = 0;
};

}  // namespace velmar
