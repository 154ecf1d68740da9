// The names screen readers and UI automation give the main window's controls.

#include <QWidget>

#include "mainwindow/MainWidgets.h"

namespace velmar {

namespace {

// Pairs a widget's object name with the accessible name it receives.
struct ControlName {
    const char* control;
    const char* name;
};

// Each entry is looked up by object name in the window, so the order of the entries does not
// matter.
constexpr ControlName kNames[] = {
    {"ButtonExit", "Exit"},
    {"ButtonOpen", "Open"},
    {"ButtonSave", "Save"},
    {"ButtonSaveAs", "Save As"},
    {"ButtonPick", "Pick slots"},
    {"ButtonPickPaste", "Finish picking or paste the picked slots"},
    {"ButtonReset", "Reset the pick list"},
    {"ButtonLast", "Go to the last selection"},
    {"ButtonOptions", "Options"},
    {"ButtonAbout", "About"},
    {"ButtonXS", "Comment size extra small"},
    {"ButtonS", "Comment size small"},
    {"ButtonM", "Comment size medium"},
    {"ButtonL", "Comment size large"},
    {"ButtonXL", "Comment size extra large"},
    {"ButtonColor", "Slot colour"},
    {"EditNumCols", "Number of slot columns, 0 for as many as fit"},
    {"ButtonUp", "Move the selected slots up"},
    {"ButtonDown", "Move the selected slots down"},
    {"ComboListNr", "Set lists"},
    {"ComboSlotNr", "Slots of the set list"},
    {"EditSlotNr", "Slot number"},
    {"EditSlotName", "Slot name"},
    {"EditSound", "Sound"},
    {"EditTranspose", "Transpose"},
    {"EditSST", "Hold time"},
    {"EditVol", "Volume"},
    {"MemoComment", "Comment"},
    {"GridSync", "Slots with the same or a similar name, comment or sound"},
    {"CheckSameName", "Finder: same name"},
    {"CheckSimilarName", "Finder: similar name"},
    {"CheckSameComment", "Finder: same comment"},
    {"CheckSimilarComment", "Finder: similar comment"},
    {"CheckSameSound", "Finder: same sound"},
    {"EditFileName", "File name"},
};

}  // namespace

// findChild searches all descendants and returns the first widget with that object name. A name
// with no matching widget is skipped without any message, so renaming a widget silently drops its
// accessible name.
void NameControlsForAccessibility(QWidget& window) {
    for (const ControlName& c : kNames)
        if (QWidget* control = window.findChild<QWidget*>(QLatin1String(c.control)))
            control->setAccessibleName(QLatin1String(c.name));
}

}  // namespace velmar
