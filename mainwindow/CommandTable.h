#pragma once

#include <QKeyCombination>
#include <QString>
#include <vector>

namespace velmar {

class TFormMain;

// The three context menus with the key map, and the buttons, as one table: the menus are
// built from it and every key the program knows stands in it.
enum class MenuId { Slots, Lists, Comment };

using Handler = void (TFormMain::*)();

struct MenuCommand {
    MenuId menu;
    const char* caption;  // nullptr: a separator
    QKeyCombination key;
    const char* handlerName;  // the handler's name, also the entry's object name
    Handler handler = nullptr;
    bool hidden = false;  // an entry that only carries its key
    const char* hint = nullptr;
    // Runs outside the edit steps of commands (undo and redo step through them).
    bool outsideSteps = false;
};

struct ButtonCommand {
    const char* button;   // object name of the button
    const char* caption;  // what the command is called (the name of its edit step)
    Handler handler;
};

struct MouseAction {
    const char* gesture;
    const char* effect;
};

[[nodiscard]] const std::vector<MenuCommand>& MenuCommands();
// What the mouse does, for the help window beside the keys.
[[nodiscard]] const std::vector<MouseAction>& MouseActions();
// A key as the user's platform writes it ("Ctrl+K").
[[nodiscard]] QString KeyText(QKeyCombination key);
[[nodiscard]] const std::vector<ButtonCommand>& ButtonCommands();

}  // namespace velmar
