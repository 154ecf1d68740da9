/*
 * Builds the static tables of the main window's commands: menu entries with their keys and
 * handlers for the slot view, the set list view and the comment field, the mouse gestures shown as
 * help text, and the buttons with the handler each runs. Every handler is a member of TFormMain,
 * also named by a string. Entries keep the order in which they are pushed, and entries with no
 * caption and no handler stand between groups. The sixth field marks entries that only carry a
 * key, and within one MenuId no key appears twice.
 */
#include "mainwindow/CommandTable.h"

#include <QKeySequence>

#include "mainwindow/FormMain.h"

namespace velmar {

namespace {

using M = TFormMain;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;
// A default QKeyCombination, used for the entries that have no key.
constexpr QKeyCombination kNone{};

// The hint field of "Convert to First Letter Upper" in both menus that AddShared fills.
const char* const kLowerHint = "Change all but first characters in a word to lower case";

// The entries the slot view's menu and the comment field's menu share, from "Find" on.
void AddShared(std::vector<MenuCommand>& t, MenuId m, bool withPrint, bool withFocusComment) {
    t.push_back({m, "Find", QKeyCombination(kCtrl, Qt::Key_F), "MenuFindClick", &M::MenuFindClick});
    t.push_back({m, "Find Previous", QKeyCombination(Qt::ShiftModifier, Qt::Key_F3),
                 "MenuFindPrevClick", &M::MenuFindPrevClick});
    t.push_back(
        {m, "Find Next", QKeyCombination(Qt::Key_F3), "MenuFindNextClick", &M::MenuFindNextClick});
    t.push_back(
        {m, "Previous", QKeyCombination(Qt::Key_F7), "MenuPrevSlotClick", &M::MenuPrevSlotClick});
    t.push_back(
        {m, "Next ", QKeyCombination(Qt::Key_F8), "MenuNextSlotClick", &M::MenuNextSlotClick});
    t.push_back({m, "Last Selected", QKeyCombination(kCtrl, Qt::Key_B), "MenuLastSelectedClick",
                 &M::MenuLastSelectedClick});
    t.push_back({m, nullptr, kNone, nullptr});
    t.push_back({m, "Sort", kNone, "MenuSortClick", &M::MenuSortClick});
    t.push_back({m, "Convert to Upper", kNone, "mnuUpperClick", &M::mnuUpperClick});
    t.push_back({m, "Convert to First Letter Upper", kNone, "mnuLowerClick", &M::mnuLowerClick,
                 false, kLowerHint});
    t.push_back(
        {m, "Convert to Sound + Name", kNone, "MenuSoundAndNameClick", &M::MenuSoundAndNameClick});
    t.push_back({m, nullptr, kNone, nullptr});
    if (withPrint) {
        t.push_back(
            {m, "Print Selected", QKeyCombination(kCtrl, Qt::Key_P), "PrintClick", &M::PrintClick});
        t.push_back({m, nullptr, kNone, nullptr});
    }
    t.push_back({m, "Focus on Name", QKeyCombination(Qt::Key_F2), "MenuFocusNameClick",
                 &M::MenuFocusNameClick});
    if (withFocusComment)
        t.push_back({m, "Focus on Comment", QKeyCombination(Qt::Key_F4), "MenuFocusCommentClick",
                     &M::MenuFocusCommentClick});
    // Entries that only carry a key.
    t.push_back({m, "Goto Previous Slot", QKeyCombination(Qt::Key_F9), "MenuPrevSlotClick",
                 &M::MenuPrevSlotClick, true});
    // F9 and F10 are second keys for the handlers of "Previous" (F7) and "Next " (F8) above.
    t.push_back({m, "Next Slot", QKeyCombination(Qt::Key_F10), "MenuNextSlotClick",
                 &M::MenuNextSlotClick, true});
    t.push_back({m, "Open", QKeyCombination(kCtrl, Qt::Key_O), "ButtonOpenClick",
                 &M::ButtonOpenClick, true});
    t.push_back({m, "Save", QKeyCombination(kCtrl, Qt::Key_S), "ButtonSaveClick",
                 &M::ButtonSaveClick, true});
    t.push_back({m, "Save As", QKeyCombination(Qt::Key_F12), "ButtonSaveAsClick",
                 &M::ButtonSaveAsClick, true});
    // F5 and F6 run the same handlers as the set list view's "Previous" and "Next", so the set
    // lists can be stepped through from the slot view and the comment field too.
    t.push_back({m, "Goto Previous List", QKeyCombination(Qt::Key_F5), "MenuPrevListClick",
                 &M::MenuPrevListClick, true});
    t.push_back({m, "Goto Next List", QKeyCombination(Qt::Key_F6), "MenuNextListClick",
                 &M::MenuNextListClick, true});
    // Ctrl+G runs MenuLastSelectedListClick, while the visible "Last Selected" above (Ctrl+B) runs
    // MenuLastSelectedClick.
    t.push_back({m, "(Last Selected)", QKeyCombination(kCtrl, Qt::Key_G),
                 "MenuLastSelectedListClick", &M::MenuLastSelectedListClick, true});
}

// The buttons and the finder's boxes by key: entries of the window's menu that only carry a
// key, so that every control can be reached from the keyboard.
void AddControlKeys(std::vector<MenuCommand>& t) {
    const MenuId m = MenuId::Slots;
    // Every entry made here goes into the slot view's menu and is marked key-only; m is captured
    // by value, t by reference.
    auto key = [&t, m](const char* caption, QKeyCombination k, const char* name, Handler h) {
        t.push_back({m, caption, k, name, h, true});
    };
    key("Help", QKeyCombination(Qt::Key_F1), "MenuHelpClick", &M::MenuHelpClick);
    key("About", QKeyCombination(Qt::ShiftModifier, Qt::Key_F1), "ButtonAboutClick",
        &M::ButtonAboutClick);
    key("Options", QKeyCombination(kCtrl, Qt::Key_Comma), "ButtonOptionsClick",
        &M::ButtonOptionsClick);
    key("Color", QKeyCombination(kCtrl, Qt::Key_K), "ButtonColorClick", &M::ButtonColorClick);
    // Ctrl+1 to Ctrl+5 follow the size buttons from smallest to largest; Alt+1 to Alt+5 further
    // down select the finder's boxes.
    key("Size XS", QKeyCombination(kCtrl, Qt::Key_1), "ButtonXSClick", &M::ButtonXSClick);
    key("Size S", QKeyCombination(kCtrl, Qt::Key_2), "ButtonSClick", &M::ButtonSClick);
    key("Size M", QKeyCombination(kCtrl, Qt::Key_3), "ButtonMClick", &M::ButtonMClick);
    key("Size L", QKeyCombination(kCtrl, Qt::Key_4), "ButtonLClick", &M::ButtonLClick);
    key("Size XL", QKeyCombination(kCtrl, Qt::Key_5), "ButtonXLClick", &M::ButtonXLClick);
    key("Pick", QKeyCombination(kCtrl, Qt::Key_M), "ButtonPickClick", &M::ButtonPickClick);
    // Ctrl+M, Ctrl+Shift+M and Ctrl+Alt+M differ only in their modifiers, so each combination is
    // its own entry with its own handler.
    key("Pick Done/Paste", QKeyCombination(kCtrl | Qt::ShiftModifier, Qt::Key_M),
        "ButtonPickPasteClick", &M::ButtonPickPasteClick);
    key("Reset Picking", QKeyCombination(kCtrlAlt, Qt::Key_M), "ButtonResetPickingClick",
        &M::ButtonResetPickingClick);
    key("Move Up", QKeyCombination(Qt::AltModifier, Qt::Key_Up), "ButtonUpClick",
        &M::ButtonUpClick);
    key("Move Down", QKeyCombination(Qt::AltModifier, Qt::Key_Down), "ButtonDownClick",
        &M::ButtonDownClick);
    key("Columns", QKeyCombination(kCtrl, Qt::Key_L), "MenuColumnsClick", &M::MenuColumnsClick);
    key("Finder: Same Name", QKeyCombination(Qt::AltModifier, Qt::Key_1), "MenuSameNameClick",
        &M::MenuSameNameClick);
    key("Finder: Similar Name", QKeyCombination(Qt::AltModifier, Qt::Key_2), "MenuSimilarNameClick",
        &M::MenuSimilarNameClick);
    key("Finder: Same Comment", QKeyCombination(Qt::AltModifier, Qt::Key_3), "MenuSameCommentClick",
        &M::MenuSameCommentClick);
    key("Finder: Similar Comment", QKeyCombination(Qt::AltModifier, Qt::Key_4),
        "MenuSimilarCommentClick", &M::MenuSimilarCommentClick);
    key("Finder: Same Sound", QKeyCombination(Qt::AltModifier, Qt::Key_5), "MenuSameSoundClick",
        &M::MenuSameSoundClick);
}

std::vector<MenuCommand> BuildTable() {
    std::vector<MenuCommand> t;
    // Slot view, also the window's menu.
    MenuId m = MenuId::Slots;
    // Undo, Redo and every zoom entry are the only ones that set the eighth field.
    t.push_back({m, "Undo", QKeyCombination(kCtrl, Qt::Key_Z), "MenuUndoClick", &M::MenuUndoClick,
                 false, nullptr, true});
    t.push_back({m, "Redo", QKeyCombination(kCtrl | Qt::ShiftModifier, Qt::Key_Z), "MenuRedoClick",
                 &M::MenuRedoClick, false, nullptr, true});
    t.push_back({m, nullptr, kNone, nullptr});
    t.push_back(
        {m, "Clear", QKeyCombination(kCtrl, Qt::Key_Y), "MenuClearClick", &M::MenuClearClick});
    t.push_back({m, "Cut", QKeyCombination(kCtrl, Qt::Key_X), "MenuCutClick", &M::MenuCutClick});
    t.push_back({m, "Copy", QKeyCombination(kCtrl, Qt::Key_C), "MenuCopyClick", &M::MenuCopyClick});
    t.push_back(
        {m, "Insert", QKeyCombination(kCtrl, Qt::Key_T), "MenuInsertClick", &M::MenuInsertClick});
    t.push_back(
        {m, "Paste", QKeyCombination(kCtrl, Qt::Key_V), "MenuPasteClick", &M::MenuPasteClick});
    t.push_back({m, "Select All", QKeyCombination(kCtrl, Qt::Key_A), "MenuSelectAllClick",
                 &M::MenuSelectAllClick});
    // The hint field describes the entry; entries without one pass nullptr, as Undo and Redo do.
    t.push_back({m, "Values...", QKeyCombination(kCtrl, Qt::Key_E), "MenuValuesClick",
                 &M::MenuValuesClick, false,
                 "Volume, transpose and hold time of the selected slots"});
    t.push_back({m, nullptr, kNone, nullptr});
    // In the slot view the shared group follows "Values..." and includes printing and "Focus on
    // Comment".
    AddShared(t, m, true, true);
    // The text size of both views; no document bytes change.
    t.push_back({m, nullptr, kNone, nullptr});
    t.push_back({m, "Zoom In", QKeyCombination(kCtrl, Qt::Key_Plus), "MenuZoomInClick",
                 &M::MenuZoomInClick, false, nullptr, true});
    t.push_back({m, "Zoom Out", QKeyCombination(kCtrl, Qt::Key_Minus), "MenuZoomOutClick",
                 &M::MenuZoomOutClick, false, nullptr, true});
    t.push_back({m, "Normal Size", QKeyCombination(kCtrl, Qt::Key_0), "MenuZoomResetClick",
                 &M::MenuZoomResetClick, false, nullptr, true});
    // Ctrl+plus as keyboards without a plus key of its own send it.
    for (const QKeyCombination key : {QKeyCombination(kCtrl, Qt::Key_Equal),
                                      QKeyCombination(kCtrl | Qt::ShiftModifier, Qt::Key_Equal),
                                      QKeyCombination(kCtrl | Qt::ShiftModifier, Qt::Key_Plus)})
        t.push_back(
            {m, "Zoom In", key, "MenuZoomInClick", &M::MenuZoomInClick, true, nullptr, true});
    // The key-only control keys end the slot view's part, after the zoom entries and their extra
    // Ctrl+plus keys.
    AddControlKeys(t);

    // Set list view.
    m = MenuId::Lists;
    // The set list view's clipboard commands use Ctrl+Alt with the same letters as the slot view's
    // Ctrl keys (Y, X, C, T, V), each with a handler of its own.
    t.push_back({m, "Clear", QKeyCombination(kCtrlAlt, Qt::Key_Y), "MenuClearListClick",
                 &M::MenuClearListClick});
    t.push_back(
        {m, "Cut", QKeyCombination(kCtrlAlt, Qt::Key_X), "MenuCutListClick", &M::MenuCutListClick});
    t.push_back({m, "Copy", QKeyCombination(kCtrlAlt, Qt::Key_C), "MenuCopyListClick",
                 &M::MenuCopyListClick});
    t.push_back({m, "Insert", QKeyCombination(kCtrlAlt, Qt::Key_T), "MenuInsertListClick",
                 &M::MenuInsertListClick});
    t.push_back({m, "Paste", QKeyCombination(kCtrlAlt, Qt::Key_V), "MenuPasteListClick",
                 &M::MenuPasteListClick});
    t.push_back({m, nullptr, kNone, nullptr});
    // F2 renames the set list here and focuses the name in the slot view; the same key appears in
    // two different MenuIds.
    t.push_back(
        {m, "Rename", QKeyCombination(Qt::Key_F2), "MenuRenameListClick", &M::MenuRenameListClick});
    t.push_back({m, nullptr, kNone, nullptr});
    t.push_back(
        {m, "Previous", QKeyCombination(Qt::Key_F5), "MenuPrevListClick", &M::MenuPrevListClick});
    t.push_back(
        {m, "Next", QKeyCombination(Qt::Key_F6), "MenuNextListClick", &M::MenuNextListClick});
    t.push_back(
        {m, "Compare Slots with same Name", kNone, "MenuCompareClick", &M::MenuCompareClick});
    t.push_back(
        {m, "Generate List sorted by Slot Number", kNone, "mnuListClick", &M::mnuListClick});
    t.push_back({m, "Generate List sorted by Sound Number", kNone, "mnuSortedListClick",
                 &M::mnuSortedListClick});
    t.push_back({m, "Generate List with Comments", kNone, "MenuListCommentsClick",
                 &M::MenuListCommentsClick});
    t.push_back({m, "Export CSV...", kNone, "MenuExportCsvClick", &M::MenuExportCsvClick, false,
                 "The slots of the shown set list as a CSV file for spreadsheets"});

    // Comment field.
    m = MenuId::Comment;
    // Cut in the comment field runs MenuItem2Click instead of the slot view's MenuCutClick, while
    // Copy, Paste and Select All share their handlers with the slot view.
    t.push_back(
        {m, "Cut", QKeyCombination(kCtrl, Qt::Key_X), "MenuItem2Click", &M::MenuItem2Click});
    t.push_back({m, "Copy", QKeyCombination(kCtrl, Qt::Key_C), "MenuCopyClick", &M::MenuCopyClick});
    t.push_back(
        {m, "Paste", QKeyCombination(kCtrl, Qt::Key_V), "MenuPasteClick", &M::MenuPasteClick});
    t.push_back({m, "Select All", QKeyCombination(kCtrl, Qt::Key_A), "MenuSelectAllClick",
                 &M::MenuSelectAllClick});
    t.push_back({m, nullptr, kNone, nullptr});
    // The rest matches the slot view's shared group, without printing and without "Focus on
    // Comment".
    AddShared(t, m, false, false);
    return t;
}

}  // namespace

const std::vector<MenuCommand>& MenuCommands() {
    // Built once on the first call; C++ makes this initialisation thread-safe, and the returned
    // reference stays valid for the rest of the program.
    static const std::vector<MenuCommand> table = BuildTable();
    return table;
}

const std::vector<MouseAction>& MouseActions() {
    // Only pairs of text, the gesture and its effect, for display; nothing in this table
    // dispatches an action.
    static const std::vector<MouseAction> table = {
        {"Click a slot or set list", "show it"},
        {"Ctrl+click, Shift+click",
         "select several slots or set lists (only the selection changes)"},
        {"Right click", "the view's context menu; the selection stays"},
        {"Double click a slot", "rename the slot"},
        {"Double click a set list", "rename the set list"},
        {"Drag slots within the set list", "move them"},
        {"Drag a slot onto the set list view and hold it", "open that set list to drop it there"},
        {"Drag a set list", "move it"},
        {"Click a mark of a finder hit", "copy the shown slot's name, comment or sound to the hit"},
        {"Double click a finder hit", "show that slot"},
        {"Click the sound field", "choose another sound"},
        {"Mouse wheel over a value field", "change the value"},
    };
    return table;
}

QString KeyText(QKeyCombination key) {
    // NativeText writes the key in the platform's own form, so the text can differ between
    // platforms.
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

const std::vector<ButtonCommand>& ButtonCommands() {
    // Each row pairs a name, a caption and a handler. "Last" runs MenuLastSelectedClick, the
    // handler behind Ctrl+B, and "Exit" is the only button whose handler has no key in
    // MenuCommands.
    static const std::vector<ButtonCommand> table = {
        {"ButtonExit", "Exit", &M::ButtonExitClick},
        {"ButtonOpen", "Open", &M::ButtonOpenClick},
        {"ButtonSave", "Save", &M::ButtonSaveClick},
        {"ButtonSaveAs", "Save As", &M::ButtonSaveAsClick},
        {"ButtonPick", "Pick", &M::ButtonPickClick},
        {"ButtonPickPaste", "Pick Paste", &M::ButtonPickPasteClick},
        {"ButtonReset", "Reset Picking", &M::ButtonResetPickingClick},
        {"ButtonLast", "Last", &M::MenuLastSelectedClick},
        {"ButtonOptions", "Options", &M::ButtonOptionsClick},
        {"ButtonAbout", "About", &M::ButtonAboutClick},
        {"ButtonXS", "Size XS", &M::ButtonXSClick},
        {"ButtonS", "Size S", &M::ButtonSClick},
        {"ButtonM", "Size M", &M::ButtonMClick},
        {"ButtonL", "Size L", &M::ButtonLClick},
        {"ButtonXL", "Size XL", &M::ButtonXLClick},
        {"ButtonColor", "Color", &M::ButtonColorClick},
        {"ButtonUp", "Move Up", &M::ButtonUpClick},
        {"ButtonDown", "Move Down", &M::ButtonDownClick},
    };
    return table;
}

}  // namespace velmar
