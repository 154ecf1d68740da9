/*
 * Renames set lists and slots, and rewrites the names of selected slots, on a loaded document that
 * has an image. A missing document gives an error text, while a bad set list or slot index throws
 * std::out_of_range. Each rename runs in two steps: the Prompt call fills the dialog with the
 * stored name, and after OK the Rename call stores the text and names the view item to redraw. The
 * conversions first ask through ConversionQuestion, then ConvertSlotNames passes each selected
 * name through ConvertName and reports the detail fields of currentSlot.
 */
#include "editing/Rename.h"

#include <cstdio>
#include <stdexcept>

#include "document/Document.h"
#include "editing/TextTools.h"

namespace velmar {

namespace {

bool Loaded(const Document& doc) {
    return doc.FileLoaded() && doc.HasImage();
}

void CheckIndex(int value) {
    if (value < 0 || value >= kSlotCount) throw std::out_of_range("rename: index out of range");
}

std::string TooLong(const char* what) {
    return std::string(what) + " name must not exceed " + std::to_string(kMaxNameLength) +
           " characters";
}

std::string ThreeDigits(int n) {
    char text[8];
    // Pads to at least three digits, so slot 7 gives "007"; currentSlot is range-checked before
    // this call.
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

}  // namespace

Prompt RenameListPrompt(const Document& doc, int list, const ListSelection& selected) {
    Prompt prompt;
    if (!Loaded(doc)) {
        prompt.error = kNoFileLoaded;
    } else if (selected.count() != 1) {
        prompt.error = "Please select only 1 List!";
    } else {
        // The index is checked only after the selection test, so a wrong selection returns an
        // error text rather than throwing.
        CheckIndex(list);
        prompt = {{}, "Rename List", "List Name: ", doc.GetListName(list)};
    }
    return prompt;
}

RenameResult RenameList(Document& doc, int list, std::string_view text) {
    RenameResult result;
    if (!Loaded(doc)) {
        result.error = kNoFileLoaded;
        return result;
    }
    CheckIndex(list);
    // The length is counted in bytes: 24 is accepted and 25 is refused, and an empty name is
    // stored.
    if (text.size() > kMaxNameLength) {
        result.error = TooLong("List");
        return result;
    }
    doc.SetListName(list, text);
    result.modified = true;
    result.item = list;
    result.itemText = ItemText(list, text);
    return result;
}

Prompt RenameSlotPrompt(const Document& doc, int list, int slot) {
    Prompt prompt;
    if (!Loaded(doc)) {
        prompt.error = kNoFileLoaded;
        return prompt;
    }
    CheckIndex(list);
    CheckIndex(slot);
    return {{}, "Rename Slot", "Slot Name: ", doc.GetSlotName(list, slot)};
}

RenameResult RenameSlot(Document& doc, int list, int slot, std::string_view text) {
    RenameResult result;
    if (!Loaded(doc)) {
        result.error = kNoFileLoaded;
        return result;
    }
    CheckIndex(list);
    CheckIndex(slot);
    if (text.size() > kMaxNameLength) {
        result.error = TooLong("Slot");
        return result;
    }
    doc.SetSlotName(list, slot, text);
    result.modified = true;
    result.item = slot;
    result.itemText = ItemText(slot, text);
    // Only a slot rename fills nameField, so the details panel shows the new name.
    result.nameField = std::string(text);
    return result;
}

Question ConversionQuestion(const Document& doc, Conversion kind, const SlotSelection& selected) {
    if (!Loaded(doc)) return {BoxKind::Error, kNoFileLoaded};
    // Sound + Name asks whatever the selection count, even with nothing selected.
    if (kind == Conversion::SoundAndName) {
        return {BoxKind::OkCancel,
                "This command changes all selected slot names to \"Sound Number\" + \"Mame\". "
                "Part of Slot Name can get lost! Proceed?"};
    }
    if (selected.count() >= 2) return {BoxKind::OkCancel, "Rename all selected slots?"};
    // An empty Question means no box, so a case conversion of zero or one slot runs straight away.
    return {};
}

std::string ConvertName(Conversion kind, std::string_view name, std::string_view soundText) {
    switch (kind) {
        case Conversion::Upper:
            return AsciiUpper(name);
        case Conversion::FirstLetterUpper:
            return FirstLetterUpper(name);
        case Conversion::SoundAndName: {
            // A 20-byte sound text plus the space and a 10-byte name gives 31 bytes, which is cut
            // to 24, so the end of the name is lost.
            std::string text = std::string(soundText) + " " + std::string(name);
            if (text.size() > kMaxNameLength) text.resize(kMaxNameLength);
            return text;
        }
    }
    // Reached only for a value outside the enumerators, which keeps the name unchanged.
    return std::string(name);
}

ConversionResult ConvertSlotNames(Document& doc, Conversion kind, int list, int currentSlot,
                                  const SlotSelection& selected) {
    ConversionResult result;
    if (!Loaded(doc)) {
        result.error = kNoFileLoaded;
        return result;
    }
    CheckIndex(list);
    CheckIndex(currentSlot);
    for (int s = 0; s < kSlotCount; ++s) {
        if (!selected.test(s)) continue;
        const std::string sound =
            kind == Conversion::SoundAndName ? doc.GetSoundText(list, s, true) : std::string();
        doc.SetSlotName(list, s, ConvertName(kind, doc.GetSlotName(list, s), sound));
        // Every selected slot is marked even when its name did not change, so modified is true
        // whenever anything was selected.
        result.rewritten.set(s);
    }
    // Both fields are read after the loop, so they show the converted name of currentSlot.
    result.slotNrField = ThreeDigits(currentSlot);
    result.nameField = doc.GetSlotName(list, currentSlot);
    result.modified = result.rewritten.any();
    return result;
}

}  // namespace velmar
