/*
 * Writes every slot of one set list, or of all of them, as CSV rows. WriteSlotsCsv streams the
 * optional byte order mark, the header and one row per slot. CsvField quotes the text fields after
 * Cp1252ToUtf8 has converted them, and SlotsCsv collects the same output into a string.
 */
#include "interchange/Csv.h"

#include <ostream>
#include <sstream>

#include "document/Cp1252.h"
#include "document/Document.h"
#include "document/SlotValues.h"
#include "interchange/Fields.h"

namespace velmar {

namespace {

// The columns are in the same order as each row written below.
constexpr const char* kHeader =
    "List,List Name,Slot,Name,Sound,Transpose,Hold,Volume,Color,Size,Comment";

}  // namespace

std::string CsvField(std::string_view utf8) {
    // Blanks at either end are quoted too, so no reader trims them away.
    const bool quote = utf8.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    // An empty field stays unquoted and becomes an empty column.
    if (!quote) return std::string(utf8);
    std::string field = "\"";
    for (char c : utf8) {
        // An embedded quote is doubled, so `say "hi"` becomes `"say ""hi"""`.
        if (c == '"') field += '"';
        field += c;
    }
    field += '"';
    return field;
}

void WriteSlotsCsv(const Document& doc, std::ostream& out, const CsvOptions& options) {
    // The three UTF-8 byte order mark bytes.
    if (options.byteOrderMark) out << "\xEF\xBB\xBF";
    out << kHeader << "\r\n";
    // With a list given, first and last are both that list; otherwise they are 0 and kSetListCount
    // - 1.
    const int first = options.list.value_or(0);
    const int last = options.list.value_or(kSetListCount - 1);
    for (int a = first; a <= last; ++a) {
        // Worked out once per list and repeated in each of its kSlotCount rows.
        const std::string listName = CsvField(Cp1252ToUtf8(doc.GetListName(a)));
        for (int s = 0; s < kSlotCount; ++s) {
            // Names, comments, the sound and the list name go through CsvField. The numbers, hold,
            // color and size are written as they are.
            out << a << ',' << listName << ',' << s << ','
                << CsvField(Cp1252ToUtf8(doc.GetSlotName(a, s))) << ','
                << CsvField(doc.GetSoundText(a, s, false)) << ','
                << fields::SignedNumber(GetTranspose(doc, a, s)) << ','
                << HoldSeconds(GetHoldCode(doc, a, s)) << ',' << GetVolume(doc, a, s) << ','
                << fields::ColorName(doc.GetSlotColorIndex(a, s)) << ','
                << fields::SizeName(doc.GetSlotFontSize(a, s)) << ','
                << CsvField(Cp1252ToUtf8(doc.GetSlotComment(a, s))) << "\r\n";
        }
    }
}

// The same bytes as WriteSlotsCsv, collected in memory.
std::string SlotsCsv(const Document& doc, const CsvOptions& options) {
    std::ostringstream out;
    WriteSlotsCsv(doc, out, options);
    return out.str();
}

}  // namespace velmar
