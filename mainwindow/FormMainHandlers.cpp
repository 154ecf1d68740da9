// The handlers that hand a command to the feature that carries it out. One line each, kept
// as a table.

#include "analysis/window/FindCommands.h"
#include "analysis/window/PrintCommands.h"
#include "analysis/window/ReportCommands.h"
#include "analysis/window/SyncPanel.h"
#include "editing/Rename.h"
#include "editing/window/ListClipboardCommands.h"
#include "editing/window/RenameCommands.h"
#include "editing/window/ReorderCommands.h"
#include "editing/window/SlotClipboardCommands.h"
#include "editing/window/ValuesCommands.h"
#include "mainwindow/ColorPicker.h"
#include "mainwindow/DragAndDrop.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FormMain.h"
#include "mainwindow/HelpWindow.h"
#include "mainwindow/PickMode.h"
#include "mainwindow/UndoCommands.h"

// clang-format off
namespace velmar {

// File commands.
void TFormMain::ButtonOpenClick() { files_->Open(); }
bool TFormMain::OpenDocument() { return files_->OpenDocument(); }
bool TFormMain::SaveFile(bool autosave) { return files_->Save(autosave); }
void TFormMain::ButtonSaveClick() { files_->Save(false); }
void TFormMain::ButtonSaveAsClick() { files_->SaveAs(); }
void TFormMain::ButtonExitClick() { files_->Exit(); }
bool TFormMain::FormCloseQuery() { return files_->CloseQuery(); }
// Never in the middle of a command (a question box of it may be open): the next tick writes.
void TFormMain::TimerAutoSaveTimer() { if (!CommandRunning()) files_->AutoSaveTick(); }

// Drag and drop.
void TFormMain::ComboSlotNrMouseMove(Qt::MouseButtons b, QPoint p) { drag_->SlotMouseMove(b, p); }
void TFormMain::ComboSlotNrMouseUp(QPoint p, QPoint screen) { drag_->SlotMouseUp(p, screen); }
void TFormMain::ComboListNrMouseMove(Qt::MouseButtons b, QPoint p) { drag_->ListMouseMove(b, p); }
void TFormMain::ComboListNrMouseUp(QPoint screen) { drag_->ListMouseUp(screen); }
void TFormMain::TimerScrollSlotTimer() { drag_->ScrollSlotTick(); }
void TFormMain::TimerScrollListTimer() { drag_->ScrollListTick(); }
void TFormMain::TimerDropSlotAtListTimer() { drag_->DropSlotAtListTick(); }
void TFormMain::ApplicationEvents1Deactivate() { drag_->Deactivate(); }

// The slot and set list clipboards.
void TFormMain::MenuClearClick() { slotClipboard_->Clear(); }
void TFormMain::MenuCutClick() { slotClipboard_->Cut(); }
void TFormMain::MenuCopyClick() { slotClipboard_->Copy(); }
void TFormMain::MenuInsertClick() { slotClipboard_->Insert(); }
void TFormMain::MenuPasteClick() { slotClipboard_->Paste(); }
void TFormMain::MenuItem2Click() { slotClipboard_->CutComment(); }
void TFormMain::MenuClearListClick() { listClipboard_->Clear(); }
void TFormMain::MenuCutListClick() { listClipboard_->Cut(); }
void TFormMain::MenuCopyListClick() { listClipboard_->Copy(); }
void TFormMain::MenuInsertListClick() { listClipboard_->Insert(); }
void TFormMain::MenuPasteListClick() { listClipboard_->Paste(); }

// Reordering, renaming and conversion.
void TFormMain::MenuSortClick() { reorder_->Sort(); }
void TFormMain::ButtonSortClick() { reorder_->Sort(); }
void TFormMain::ButtonUpClick() { reorder_->MoveUp(); }
void TFormMain::ButtonDownClick() { reorder_->MoveDown(); }
void TFormMain::MenuRenameListClick() { rename_->RenameList(); }
void TFormMain::ComboSlotNrDblClick() { rename_->RenameSlot(); }
void TFormMain::mnuUpperClick() { rename_->Convert(Conversion::Upper); }
void TFormMain::mnuLowerClick() { rename_->Convert(Conversion::FirstLetterUpper); }
void TFormMain::MenuSoundAndNameClick() { rename_->Convert(Conversion::SoundAndName); }

// Pick mode and the colour picker.
void TFormMain::ButtonPickClick() { pick_->Start(); }
void TFormMain::ButtonPickPasteClick() { pick_->PressPasteButton(); }
void TFormMain::ButtonResetPickingClick() { pick_->Reset(); }
void TFormMain::ButtonColorClick() { colors_->Toggle(); }
void TFormMain::FormActivate() { colors_->Hide(); }

// The values of the slots.
void TFormMain::EditSoundClick() { values_->ChooseSound(); }
void TFormMain::MenuValuesClick() { values_->EditValues(); }

// The text size of the views.
void TFormMain::MenuZoomInClick() { zoom_.ZoomIn(); }
void TFormMain::MenuZoomOutClick() { zoom_.ZoomOut(); }
void TFormMain::MenuZoomResetClick() { zoom_.Reset(); }

// Undo and redo.
void TFormMain::MenuUndoClick() { undo_->Undo(); }
void TFormMain::MenuRedoClick() { undo_->Redo(); }

// Find, the reports, printing and the similar-slot finder.
void TFormMain::MenuFindClick() { find_->Find(); }
void TFormMain::MenuFindPrevClick() { find_->FindPrevious(); }
void TFormMain::MenuFindNextClick() { find_->FindNext(); }
void TFormMain::MenuCompareClick() { reports_->Compare(); }
void TFormMain::mnuListClick() { reports_->ListBySlotNumber(); }
void TFormMain::mnuSortedListClick() { reports_->ListBySound(); }
void TFormMain::MenuListCommentsClick() { reports_->ListWithComments(); }
void TFormMain::MenuExportCsvClick() { reports_->ExportCsv(); }
void TFormMain::PrintClick() { print_->PrintSelected(); }
void TFormMain::TimerSyncTimer() { finder_->RefreshCheck(); }
void TFormMain::StopSimilarSearch() { if (finder_) finder_->StopSimilarSearch(); }
void TFormMain::MenuSameNameClick() { finder_->ToggleCriterion(0); }
void TFormMain::MenuSimilarNameClick() { finder_->ToggleCriterion(1); }
void TFormMain::MenuSameCommentClick() { finder_->ToggleCriterion(2); }
void TFormMain::MenuSimilarCommentClick() { finder_->ToggleCriterion(3); }
void TFormMain::MenuSameSoundClick() { finder_->ToggleCriterion(4); }
void TFormMain::MenuHelpClick() { (new THelpWindow(this))->show(); }

}  // namespace velmar
// clang-format on
