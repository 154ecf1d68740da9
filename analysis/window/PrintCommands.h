#pragma once

namespace velmar {

class WindowContext;

// "Print Selected" (Ctrl+P): the selected slots of the set list shown as large-type pages for
// the music stand, on a printer or into PDF files.
class PrintCommands {
  public:
    explicit PrintCommands(WindowContext& window) : window_(window) {}

    void PrintSelected();

  private:
    WindowContext& window_;
};

}  // namespace velmar
