#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/SlotValues.h"

// Takes back a JSON document in the form of the export (interchange/JsonExport.h), edited by
// hand or by a script, and applies to the document what differs: set list names, slot names,
// comments, sounds, volume, transpose, hold, colours and sizes. Everything is checked before
// anything changes; fields that read as they do in the document are left alone, so importing
// an unchanged export changes no byte.
namespace velmar {

class Document;

struct ImportChange {
    enum class Field { ListName, Name, Comment, Sound, Volume, Transpose, Hold, Color, Size };
    Field field = Field::Name;
    int list = 0;
    int slot = -1;     // -1 for the set list's name
    std::string text;  // names and comments as file bytes
    int value = 0;     // volume, transpose, hold code, colour index, size code
    SoundRef sound;
    std::string line;  // "List 003 Slot 012 name: 'Intro' -> 'Intro 2'"
    std::string note;  // said about the change, or empty
};

struct ImportPlan {
    // Each names the set list, slot and field and where in the JSON text the value stands.
    std::vector<std::string> errors;
    std::vector<ImportChange> changes;
    [[nodiscard]] bool Ok() const { return errors.empty(); }
};

// Reads `json` and works out the changes; the document is not touched.
[[nodiscard]] ImportPlan PlanImport(const Document& doc, std::string_view json);
// Makes the changes of a plan that has no errors.
void ApplyImport(Document& doc, const ImportPlan& plan);
// What the import changed: one line per change, its note under it, then a count.
[[nodiscard]] std::vector<std::string> ImportSummary(const ImportPlan& plan);

}  // namespace velmar
