/*
 * Writes the document's set lists as JSON, building each set list head and each slot as a string
 * and streaming the pieces out in list and slot order, one slot per line. Text fields are read as
 * file bytes and converted from CP1252 to UTF-8, and numbers go out as their digits. Each slot
 * carries its editable values beside the texts the program shows for them, which the import checks
 * against.
 */
#include "interchange/JsonExport.h"

#include <ostream>
#include <sstream>

#include "document/Cp1252.h"
#include "document/Document.h"
#include "document/SlotValues.h"
#include "interchange/Fields.h"
#include "interchange/Json.h"

namespace velmar {

namespace {

// `"name": ` followed by the value, with the separator before it.
void Key(std::string& out, std::string_view name) {
    // Every caller starts its object with '{', so out is never empty; the first member gets no
    // separator, and each later one gets ", ".
    if (out.back() != '{') out += ", ";
    AppendJsonString(out, name);
    out += ": ";
}

void Text(std::string& out, std::string_view name, std::string_view fileText) {
    Key(out, name);
    AppendJsonString(out, Cp1252ToUtf8(fileText));
}

void Number(std::string& out, std::string_view name, std::string_view number) {
    Key(out, name);
    out.append(number);
}

std::string SlotLine(const Document& doc, int a, int s) {
    using namespace fields;
    std::string out = "{";
    Number(out, kIndex, std::to_string(s));
    Text(out, kName, doc.GetSlotName(a, s));
    Text(out, kComment, doc.GetSlotComment(a, s));
    Text(out, kSound, doc.GetSoundText(a, s, false));
    Text(out, kSoundShort, doc.GetSoundText(a, s, true));
    Number(out, kVolume, std::to_string(GetVolume(doc, a, s)));
    Text(out, kVolumeText, doc.GetVolumeText(a, s));
    Number(out, kTranspose, std::to_string(GetTranspose(doc, a, s)));
    Text(out, kTransposeText, doc.GetTransposeText(a, s));
    // HoldSeconds gives the hold time as text, such as "0.5", which is written unquoted so it
    // reads as a JSON number.
    Number(out, kHold, HoldSeconds(GetHoldCode(doc, a, s)));
    Text(out, kHoldText, doc.GetHoldText(a, s));
    Text(out, kColor, ColorName(doc.GetSlotColorIndex(a, s)));
    Text(out, kSize, SizeName(doc.GetSlotFontSize(a, s)));
    out += "}";
    return out;
}

}  // namespace

void WriteSetListsJson(const Document& doc, std::string_view fileName, std::ostream& out) {
    using namespace fields;
    std::string head = "{";
    Key(head, kFormat);
    AppendJsonString(head, kFormatName);
    Number(head, kVersion, std::to_string(kVersionNumber));
    Key(head, kFile);
    // The file name is already UTF-8, so it bypasses the CP1252 conversion that Text applies.
    AppendJsonString(head, fileName);
    Key(head, kSetLists);
    // Only the head is built as a string; the setLists brackets and each list's closing "]}" go
    // straight to the stream around the generated pieces.
    out << head << '[';
    for (int a = 0; a < kSetListCount; ++a) {
        std::string list = "{";
        Number(list, kIndex, std::to_string(a));
        Text(list, kName, doc.GetListName(a));
        Key(list, kSlots);
        out << (a ? ",\n" : "\n") << list << '[';
        // Each slot starts a new line indented by one space, with a comma ending the line before
        // it.
        for (int s = 0; s < kSlotCount; ++s) out << (s ? ",\n " : "\n ") << SlotLine(doc, a, s);
        out << "]}";
    }
    out << "\n]}\n";
}

std::string SetListsJson(const Document& doc, std::string_view fileName) {
    std::ostringstream out;
    WriteSetListsJson(doc, fileName, out);
    return out.str();
}

}  // namespace velmar
