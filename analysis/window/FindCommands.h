#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "analysis/Find.h"

namespace velmar {

class TFormSearch;
class WindowContext;

// Find, Find Next and Find Previous: in the set list shown (every match selected at once, then
// stepping through the selection) or across all set lists (one match at a time, with the offer
// to start again from the other end). The find dialog is made on first use and kept, with the
// last confirmed search.
class FindCommands {
  public:
    // Runs a modal dialog and gives its result; tests replace it so that nothing blocks.
    using DialogRunner = std::function<int(QDialog&)>;

    explicit FindCommands(WindowContext& window);
    ~FindCommands();
    FindCommands(const FindCommands&) = delete;
    FindCommands& operator=(const FindCommands&) = delete;

    void Find();
    void FindNext();
    void FindPrevious();

    // The find dialog, made on first use.
    [[nodiscard]] TFormSearch& FormSearch();
    [[nodiscard]] bool HasFormSearch() const { return formSearch_ != nullptr; }
    [[nodiscard]] const FindState& State() const { return find_; }
    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

  private:
    // Shows the find dialog modally and takes its state; true when it was closed with OK.
    bool RunFindDialog();
    void FindAcross(bool backward);
    void StepThroughSelection(bool backward);

    WindowContext& window_;
    std::unique_ptr<TFormSearch> formSearch_;
    FindState find_;
    DialogRunner runDialog_;
};

}  // namespace velmar
