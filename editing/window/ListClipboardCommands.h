#pragma once

#include "editing/ListClipboard.h"

namespace velmar {

class PickMode;
class SlotClipboardCommands;
class WindowContext;

// The set list commands Clear, Cut, Copy, Insert and Paste of the set list view. Paste and
// Insert run the slot commands instead while the slot clipboard is the one in use.
class ListClipboardCommands {
  public:
    ListClipboardCommands(WindowContext& window, SlotClipboardCommands& slotCommands, PickMode& pick)
        : window_(window), slots_(slotCommands), pick_(pick) {}

    void Clear();
    void Cut();
    void Copy();
    void Insert();
    void Paste();

  private:
    [[nodiscard]] ListContext Context() const;
    void Finish(const ListCommandResult& result);

    WindowContext& window_;
    SlotClipboardCommands& slots_;
    PickMode& pick_;
};

}  // namespace velmar
