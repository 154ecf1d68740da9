#pragma once

namespace velmar {

class WindowContext;

// Move up, move down and sort of the selected slots of the shown set list.
class ReorderCommands {
  public:
    explicit ReorderCommands(WindowContext& window) : window_(window) {}

    void MoveUp();
    void MoveDown();
    void Sort();

  private:
    WindowContext& window_;
};

}  // namespace velmar
