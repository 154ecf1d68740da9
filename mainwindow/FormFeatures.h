#pragma once

#include <memory>

#include "analysis/window/FindCommands.h"
#include "analysis/window/PrintCommands.h"
#include "analysis/window/ReportCommands.h"
#include "analysis/window/SyncPanel.h"
#include "editing/window/ListClipboardCommands.h"
#include "editing/window/RenameCommands.h"
#include "editing/window/ReorderCommands.h"
#include "editing/window/SlotClipboardCommands.h"
#include "editing/window/ValuesCommands.h"
#include "mainwindow/ColorPicker.h"
#include "mainwindow/DragAndDrop.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/PickMode.h"
#include "mainwindow/UndoCommands.h"

namespace velmar {

// The main window's features, made in the order their signal connections must run (a press in
// the slot view first shows the slot, then toggles its pick, then starts a drag).
struct FormFeatures {
    std::unique_ptr<FileCommands> files;
    std::unique_ptr<SlotClipboardCommands> slotClipboard;
    std::unique_ptr<PickMode> pick;
    std::unique_ptr<ListClipboardCommands> listClipboard;
    std::unique_ptr<ReorderCommands> reorder;
    std::unique_ptr<RenameCommands> rename;
    ColorPicker* colors = nullptr;  // a child of the window
    DragAndDrop* drag = nullptr;    // a child of the window
    std::unique_ptr<FindCommands> find;
    std::unique_ptr<ReportCommands> reports;
    std::unique_ptr<TSyncPanel> finder;
    std::unique_ptr<PrintCommands> print;
    std::unique_ptr<UndoCommands> undo;
    std::unique_ptr<ValuesCommands> values;
};

}  // namespace velmar
