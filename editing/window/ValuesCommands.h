#pragma once

namespace velmar {

class WindowContext;

// The performance values beyond the details panel's own fields: the sound chooser of the shown
// slot, and the "Values..." dialog for every selected slot at once.
class ValuesCommands {
  public:
    explicit ValuesCommands(WindowContext& window) : window_(window) {}

    void ChooseSound();
    void EditValues();

  private:
    WindowContext& window_;
};

}  // namespace velmar
