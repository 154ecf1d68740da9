/*
 * Carries out Find, Find Next and Find Previous for the main window. Find runs the kept dialog and
 * hands its result to find_. It then either selects every matching slot of the shown set list or,
 * with all lists chosen, moves to the next match across lists. Find Next and Find Previous step
 * through the selected rows, or search across lists from the focused rows and ask whether to wrap
 * when nothing more is found. Every command returns at once when no document is open.
 */
#include "analysis/window/FindCommands.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTextCursor>
#include <array>

#include "analysis/window/FormSearch.h"
#include "document/Document.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"
#include "platform/Messages.h"

namespace velmar {

namespace {

// The editor shows CR LF as one line break: a byte position in the comment becomes a character
// position in the editor by counting the pairs before it.
int EditorPosition(const std::string& comment, std::size_t bytePos) {
    // Example: for comment "ab\r\ncd" and byte position 4 (the 'c'), the pair at 2 lies wholly
    // before it, so the editor position is 3. A pair whose LF sits at bytePos itself is not
    // counted.
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < bytePos && i + 1 < comment.size(); ++i)
        if (comment[i] == '\r' && comment[i + 1] == '\n') ++pairs;
    return static_cast<int>(bytePos) - pairs;
}

std::array<bool, kSlotCount> SelectedRows(const TListView& view) {
    std::array<bool, kSlotCount> selected{};
    for (int s = 0; s < kSlotCount; ++s) selected[static_cast<std::size_t>(s)] = view.IsSelected(s);
    return selected;
}

}  // namespace

FindCommands::FindCommands(WindowContext& window)
    : window_(window), runDialog_([](QDialog& dialog) { return dialog.exec(); }) {}

FindCommands::~FindCommands() = default;

TFormSearch& FindCommands::FormSearch() {
    if (!formSearch_) formSearch_ = std::make_unique<TFormSearch>(&window_.Window());
    return *formSearch_;
}

bool FindCommands::RunFindDialog() {
    TFormSearch& dialog = FormSearch();
    const bool ok = runDialog_(dialog) == QDialog::Accepted;
    find_.DialogClosed(ok, ToFileText(dialog.EditSearchStr()->text()),
                       dialog.CheckSearchComment()->isChecked(),
                       dialog.CheckSearchAllLists()->isChecked());
    return ok;
}

void FindCommands::Find() {
    if (!window_.HasDocument()) return;
    TListView& view = window_.SlotView();
    // Kept so that a search without hits selects the row that was current again.
    const int rememberedRow = view.ItemIndex();
    RunFindDialog();
    // The dialog's result is not checked. A query kept from an earlier OK still runs after Cancel,
    // and with no query at all nothing happens.
    if (!find_.HasQuery()) return;
    if (find_.AllLists()) {
        FindNext();
        return;
    }

    Document& doc = window_.Doc();
    const int list = window_.CurrentSetList();
    const std::vector<FoundSlot> found = FindInSetList(doc, list, find_.Query());
    // Every row is cleared first, so only this search's hits stay selected for Find Next to step
    // through.
    for (int s = 0; s < kSlotCount; ++s) view.SetSelected(s, false);
    for (const FoundSlot& f : found) view.SetSelected(f.slot, true);
    if (found.empty()) {
        view.SetSelected(rememberedRow, true);
        ShowError(QString::fromLatin1(kFindNotFound));
        return;
    }
    view.setFocus(Qt::OtherFocusReason);
    const FoundSlot& first = found.front();
    window_.ShowSlot(first.slot, false);
    // Only the first hit's comment match is selected in the comment editor, after its byte offsets
    // are turned into editor positions.
    if (first.match.field == MatchField::Comment) {
        const std::string comment = doc.GetSlotComment(list, first.slot);
        const int from = EditorPosition(comment, first.match.commentPos);
        const int to = EditorPosition(comment, first.match.commentPos + first.match.length);
        TCommentEdit& editor = window_.CommentEditor();
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    }
}

// Across set lists, from the focused rows of the two views.
void FindCommands::FindAcross(bool backward) {
    const FindQuery& query = find_.Query();
    const AcrossStep step{backward};
    const SlotAddress from =
        step.From(window_.ListView().ItemIndex(), window_.SlotView().ItemIndex());
    std::optional<SlotAddress> hit =
        FindAcrossLists(window_.Doc(), query, from.list, from.slot, backward);
    if (!hit) {
        const QString notFound = FromFileText(NotFoundAcrossLists(query));
        ShowInfo(notFound);
        const QString question = QString::fromLatin1(step.Question());
        // Backward asks OK/Cancel and forward asks Yes/No. Declining leaves the view where it was.
        if (!(backward ? AskOkCancel(question) : AskYesNo(question))) return;
        const SlotAddress wrap = step.WrapStart();
        // The second search starts from the end that the step gives. If it fails again, the same
        // message is shown and the command stops.
        hit = FindAcrossLists(window_.Doc(), query, wrap.list, wrap.slot, backward);
        if (!hit) {
            ShowInfo(notFound);
            return;
        }
    }
    // The set list is switched only when the hit lies in another one.
    if (hit->list != window_.CurrentSetList()) window_.ShowSetList(hit->list, true, true);
    window_.ShowSlot(hit->slot, true);
}

void FindCommands::StepThroughSelection(bool backward) {
    const TListView& view = window_.SlotView();
    if (const auto next = NextSelectedSlot(SelectedRows(view), view.ItemIndex(), backward))
        window_.ShowSlot(*next, false);
}

void FindCommands::FindNext() {
    if (!window_.HasDocument()) return;
    // Within one list the steps need no query: they move between the selected rows, whatever
    // selected them.
    if (!find_.AllLists())
        StepThroughSelection(false);
    else if (find_.HasQuery())
        FindAcross(false);
}

void FindCommands::FindPrevious() {
    if (!window_.HasDocument()) return;
    if (!find_.AllLists())
        StepThroughSelection(true);
    else if (find_.HasQuery())
        FindAcross(true);
}

}  // namespace velmar
