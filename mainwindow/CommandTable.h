#pragma once

#include <QKeyCombination>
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

[[nodiscard]] const std::vector<MenuCommand>& MenuCommands();
[[nodiscard]] const std::vector<ButtonCommand>& ButtonCommands();

}  // namespace velmar
