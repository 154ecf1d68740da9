/*
 * Turns a field's text and selection into the outcome of Copy, Cut, Clear or Paste, returned as a
 * FieldEditResult for the window to apply. Every entry point first refuses without a loaded file
 * and image, then works on a clamped copy of the selection; Cut and Clear share one path.
 */
#include "editing/FieldText.h"

#include <algorithm>

#include "document/Document.h"
#include "editing/EditTypes.h"
#include "editing/TextTools.h"

namespace velmar {

namespace {

// The selection clamped to the text, so a stale selection never reaches past its end.
FieldState Clamped(const FieldState& field) {
    FieldState out = field;
    // Example: text "abc" with selStart 5 and selLength 2 gives selStart 3 and selLength 0, an
    // empty selection at the end.
    out.selStart = std::min(field.selStart, field.text.size());
    out.selLength = std::min(field.selLength, field.text.size() - out.selStart);
    return out;
}

bool Refused(const Document& doc, FieldEditResult& result) {
    if (doc.FileLoaded() && doc.HasImage()) return false;
    result.error = kNoFileLoaded;
    return true;
}

FieldEditResult CutSelection(const Document& doc, const FieldState& field) {
    FieldEditResult result;
    if (Refused(doc, result)) return result;
    const FieldState f = Clamped(field);
    result.setClipboard = true;
    result.clipboardText = f.text.substr(f.selStart, f.selLength);
    result.field.text = f.text.substr(0, f.selStart) + f.text.substr(f.selStart + f.selLength);
    result.field.selStart = f.selStart;
    // Clear fills the clipboard text here just as Cut does; only a non-empty selection changes the
    // text, and the caret stays at the selection start.
    result.textChanged = f.selLength > 0;
    return result;
}

}  // namespace

FieldEditResult CopyFieldText(const Document& doc, const FieldState& field) {
    FieldEditResult result;
    if (Refused(doc, result)) return result;
    const FieldState f = Clamped(field);
    result.setClipboard = true;
    result.clipboardText = f.text.substr(f.selStart, f.selLength);
    result.field = f;
    return result;
}

FieldEditResult CutFieldText(const Document& doc, const FieldState& field, EditState* state) {
    FieldEditResult result = CutSelection(doc, field);
    // The clipboard kind changes only when the cut was not refused.
    if (state != nullptr && result.error.empty()) state->clipboardKind = ClipboardKind::Slots;
    return result;
}

FieldEditResult ClearFieldText(const Document& doc, const FieldState& field) {
    return CutSelection(doc, field);
}

FieldEditResult PasteFieldText(const Document& doc, TextField kind, const FieldState& field,
                               std::string_view clipboard) {
    FieldEditResult result;
    if (Refused(doc, result)) return result;
    const FieldState f = Clamped(field);
    const std::string before = f.text.substr(0, f.selStart);
    const std::string after = f.text.substr(f.selStart + f.selLength);
    std::string inserted(clipboard);
    if (kind == TextField::SlotName) {
        // A single-line field: the first line only, and only what fits.
        inserted = inserted.substr(0, inserted.find_first_of("\r\n"));
        // The min keeps the subtraction from wrapping. With 20 bytes around the selection the room
        // is 4, and with 30 it is 0, so nothing is inserted.
        const std::size_t room =
            kNameFieldLimit - std::min(kNameFieldLimit, before.size() + after.size());
        inserted.resize(std::min(inserted.size(), room));
        result.field.text = before + inserted + after;
        result.field.selStart = before.size() + inserted.size();
    } else {
        // The instrument cannot show TABs: the whole text is rebuilt with blanks for them.
        std::string text = ReplaceChar(before + inserted + after, '\t', ' ');
        // The caret is clamped to the limit just as the text is. 500 bytes before it plus 20
        // pasted give 520, cut to 512 with the caret at 512.
        result.field.selStart = std::min(before.size() + inserted.size(), kCommentFieldLimit);
        if (text.size() > kCommentFieldLimit) {
            text.resize(kCommentFieldLimit);
            result.warning = "Warning: Text truncated!";
        }
        result.field.text = std::move(text);
    }
    // Compared with the clamped text, so a paste that leaves the text as it was reports no change.
    result.textChanged = result.field.text != f.text;
    return result;
}

}  // namespace velmar
