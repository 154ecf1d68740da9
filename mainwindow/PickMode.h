#pragma once

#include <functional>

class QPushButton;

namespace velmar {

class PickList;
class WindowContext;

// Pick mode as the window shows it: "Pick" starts collecting slots, a left press in the slot
// view toggles the shown slot, "Done (n)" finishes, "Paste (n)" pastes the picks on every
// click, "Reset" ends it all. The pick list itself is the core's; this class mirrors its state
// in the three buttons and in the pick colour of the shown set list's items.
class PickMode {
  public:
    struct Buttons {
        QPushButton& pick;
        QPushButton& paste;
        QPushButton& reset;
    };

    // `paste` runs the slot Paste command (the picks, or the slot clipboard file).
    PickMode(WindowContext& window, PickList& picks, Buttons buttons, std::function<void()> paste);

    [[nodiscard]] bool On() const;
    void Start();             // "Pick"
    void PressPasteButton();  // "Done (n)" / "Paste (n)"
    void Reset();             // "Reset"
    // Captions and visibility of the three buttons, and the pick colour of the shown items.
    void ShowState();

  private:
    // A left press in the slot view while picking: toggles the shown slot (with Shift or Ctrl
    // held the press did not show the slot under the pointer: the one shown before is toggled).
    void SlotPressed();
    // Refilled slot view items take the pick colour of their slots.
    void MarkItems(int first, int last);

    WindowContext& window_;
    PickList& picks_;
    Buttons buttons_;
    std::function<void()> paste_;
};

}  // namespace velmar
