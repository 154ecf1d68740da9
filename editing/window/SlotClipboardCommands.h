#pragma once

#include "editing/SlotClipboard.h"

namespace velmar {

class PickMode;
class WindowContext;

// The slot commands Clear, Cut, Copy, Insert and Paste. With the slot name field or the
// comment editor focused they act on the field's text and the system clipboard; otherwise on
// the selected slots, through the slot clipboard file or the pick list.
//
// It keeps the editing state of the run: which clipboard Paste uses, and the pick list, which
// pick mode and the set list clipboard share.
class SlotClipboardCommands {
  public:
    explicit SlotClipboardCommands(WindowContext& window);

    [[nodiscard]] EditState& State() { return state_; }
    // Pick mode's buttons follow what Paste and Insert do to the pick list.
    void SetPickMode(PickMode* pick) { pick_ = pick; }

    void Clear();
    void Cut();
    void Copy();
    void Insert();
    void Paste();
    // Cut of the comment field's context menu.
    void CutComment();

  private:
    [[nodiscard]] SlotContext Context(bool fromItemIndex) const;
    void Finish(const SlotCommandResult& result);

    WindowContext& window_;
    EditState state_;
    PickMode* pick_ = nullptr;
};

}  // namespace velmar
