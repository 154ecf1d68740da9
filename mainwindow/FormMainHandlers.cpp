// The handlers that hand a command to the feature that carries it out. One line each, kept
// as a table.

#include "editing/Rename.h"
#include "mainwindow/FormFeatures.h"
#include "mainwindow/FormMain.h"
#include "mainwindow/HelpWindow.h"

// clang-format off
namespace velmar {

// File commands.
void TFormMain::ButtonOpenClick() { f_->files->Open(); }
// Passes on the files feature's answer unchanged.
bool TFormMain::OpenDocument() { return f_->files->OpenDocument(); }
// The flag goes straight to the files feature; the Save button below always passes false, so only
// the auto-save path asks for an automatic save.
bool TFormMain::SaveFile(bool autosave) { return f_->files->Save(autosave); }
void TFormMain::ButtonSaveClick() { f_->files->Save(false); }
void TFormMain::ButtonSaveAsClick() { f_->files->SaveAs(); }
void TFormMain::ButtonExitClick() { f_->files->Exit(); }
// Whether the window may close is decided by the files feature alone; this only returns its
// answer.
bool TFormMain::FormCloseQuery() { return f_->files->CloseQuery(); }
// Never in the middle of a command (a question box of it may be open): the next tick writes.
void TFormMain::TimerAutoSaveTimer() { if (!CommandRunning()) f_->files->AutoSaveTick(); }

// Drag and drop.
void TFormMain::ComboSlotNrMouseMove(Qt::MouseButtons b, QPoint p) { f_->drag->SlotMouseMove(b, p); }
// The slot view's release hands over both the point in the view and the screen point, while the
// set list's release below needs only the screen point.
void TFormMain::ComboSlotNrMouseUp(QPoint p, QPoint screen) { f_->drag->SlotMouseUp(p, screen); }
void TFormMain::ComboListNrMouseMove(Qt::MouseButtons b, QPoint p) { f_->drag->ListMouseMove(b, p); }
void TFormMain::ComboListNrMouseUp(QPoint screen) { f_->drag->ListMouseUp(screen); }
// The three drag timers each forward one tick: the two scroll timers scroll a view while a drag is
// held, and the third drives dropping slots onto a set list.
void TFormMain::TimerScrollSlotTimer() { f_->drag->ScrollSlotTick(); }
void TFormMain::TimerScrollListTimer() { f_->drag->ScrollListTick(); }
void TFormMain::TimerDropSlotAtListTimer() { f_->drag->DropSlotAtListTick(); }
// When the application loses activation, the drag feature is told, whatever state the drag is in.
void TFormMain::ApplicationEvents1Deactivate() { f_->drag->Deactivate(); }

// The slot and set list clipboards.
void TFormMain::MenuClearClick() { f_->slotClipboard->Clear(); }
void TFormMain::MenuCutClick() { f_->slotClipboard->Cut(); }
void TFormMain::MenuCopyClick() { f_->slotClipboard->Copy(); }
void TFormMain::MenuInsertClick() { f_->slotClipboard->Insert(); }
void TFormMain::MenuPasteClick() { f_->slotClipboard->Paste(); }
// MenuItem2Click belongs to the slot clipboard and cuts the comment, not the slot.
void TFormMain::MenuItem2Click() { f_->slotClipboard->CutComment(); }
void TFormMain::MenuClearListClick() { f_->listClipboard->Clear(); }
void TFormMain::MenuCutListClick() { f_->listClipboard->Cut(); }
void TFormMain::MenuCopyListClick() { f_->listClipboard->Copy(); }
void TFormMain::MenuInsertListClick() { f_->listClipboard->Insert(); }
void TFormMain::MenuPasteListClick() { f_->listClipboard->Paste(); }

// Reordering, renaming and conversion.
void TFormMain::MenuSortClick() { f_->reorder->Sort(); }
// The menu entry and the button reach the same Sort, so both behave alike.
void TFormMain::ButtonSortClick() { f_->reorder->Sort(); }
void TFormMain::ButtonUpClick() { f_->reorder->MoveUp(); }
void TFormMain::ButtonDownClick() { f_->reorder->MoveDown(); }
void TFormMain::MenuRenameListClick() { f_->rename->RenameList(); }
void TFormMain::ComboSlotNrDblClick() { f_->rename->RenameSlot(); }
// The upper-case entry asks for Conversion::Upper, while the lower-case entry below asks for
// Conversion::FirstLetterUpper, not a plain lower case.
void TFormMain::mnuUpperClick() { f_->rename->Convert(Conversion::Upper); }
void TFormMain::mnuLowerClick() { f_->rename->Convert(Conversion::FirstLetterUpper); }
void TFormMain::MenuSoundAndNameClick() { f_->rename->Convert(Conversion::SoundAndName); }

// Pick mode and the colour picker.
void TFormMain::ButtonPickClick() { f_->pick->Start(); }
void TFormMain::ButtonPickPasteClick() { f_->pick->PressPasteButton(); }
void TFormMain::ButtonResetPickingClick() { f_->pick->Reset(); }
void TFormMain::ButtonColorClick() { f_->colors->Toggle(); }
// Every activation of the main window hides the colour picker, so it never stays open over the
// form once the user returns to it.
void TFormMain::FormActivate() { f_->colors->Hide(); }

// The values of the slots.
void TFormMain::EditSoundClick() { f_->values->ChooseSound(); }
// Choosing a sound and editing the values both go to the values feature; the sound field's Enter
// or click reaches EditSoundClick.
void TFormMain::MenuValuesClick() { f_->values->EditValues(); }

// The text size of the views.
void TFormMain::MenuZoomInClick() { zoom_.ZoomIn(); }
// Zooming is a member of the form itself (zoom_), not a feature reached through f_.
void TFormMain::MenuZoomOutClick() { zoom_.ZoomOut(); }
void TFormMain::MenuZoomResetClick() { zoom_.Reset(); }

// Undo and redo.
void TFormMain::MenuUndoClick() { f_->undo->Undo(); }
void TFormMain::MenuRedoClick() { f_->undo->Redo(); }

// Find, the reports, printing and the similar-slot finder.
void TFormMain::MenuFindClick() { f_->find->Find(); }
void TFormMain::MenuFindPrevClick() { f_->find->FindPrevious(); }
void TFormMain::MenuFindNextClick() { f_->find->FindNext(); }
void TFormMain::MenuCompareClick() { f_->reports->Compare(); }
void TFormMain::mnuListClick() { f_->reports->ListBySlotNumber(); }
void TFormMain::mnuSortedListClick() { f_->reports->ListBySound(); }
void TFormMain::MenuListCommentsClick() { f_->reports->ListWithComments(); }
void TFormMain::MenuExportCsvClick() { f_->reports->ExportCsv(); }
void TFormMain::PrintClick() { f_->print->PrintSelected(); }
// Each tick of the sync timer asks the finder to check whether its hits need refreshing.
void TFormMain::TimerSyncTimer() { f_->finder->RefreshCheck(); }
// Unlike the other handlers, this one tests the finder pointer first and does nothing when it is
// null.
void TFormMain::StopSimilarSearch() { if (f_->finder) f_->finder->StopSimilarSearch(); }
// The criterion numbers run 0 to 4 as same name, similar name, same comment, similar comment and
// same sound, in the order of the finder's check boxes.
void TFormMain::MenuSameNameClick() { f_->finder->ToggleCriterion(0); }
void TFormMain::MenuSimilarNameClick() { f_->finder->ToggleCriterion(1); }
void TFormMain::MenuSameCommentClick() { f_->finder->ToggleCriterion(2); }
void TFormMain::MenuSimilarCommentClick() { f_->finder->ToggleCriterion(3); }
void TFormMain::MenuSameSoundClick() { f_->finder->ToggleCriterion(4); }
// Every click makes a new help window and shows it without blocking; it is parented to the form,
// so Qt deletes it with the form at the latest.
void TFormMain::MenuHelpClick() { (new THelpWindow(this))->show(); }

}  // namespace velmar
// clang-format on
