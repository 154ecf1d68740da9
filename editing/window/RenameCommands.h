#pragma once

class QLineEdit;

namespace velmar {

class WindowContext;
enum class Conversion;

// Renaming a set list (F2, double-click in the set list view) or a slot (double-click in the
// slot view) through the name prompt, and the three conversions of the selected slot names.
class RenameCommands {
  public:
    // `slotNumberField` is the details panel's slot number, which a conversion rewrites.
    RenameCommands(WindowContext& window, QLineEdit& slotNumberField)
        : window_(window), slotNumberField_(slotNumberField) {}

    void RenameList();
    void RenameSlot();
    void Convert(Conversion kind);

  private:
    WindowContext& window_;
    QLineEdit& slotNumberField_;
};

}  // namespace velmar
