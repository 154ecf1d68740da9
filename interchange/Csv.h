#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// The slots as comma-separated values for spreadsheets (RFC 4180): a header row, one row per
// slot, fields with commas, quotes or line breaks in double quotes (comments keep their line
// breaks inside the field), CR LF after each row, UTF-8.
namespace velmar {

class Document;

struct CsvOptions {
    std::optional<int> list;  // one set list 0..127, or all of them
    // Spreadsheet programs take a file as UTF-8 only when it starts with the byte order mark.
    bool byteOrderMark = true;
};

void WriteSlotsCsv(const Document& doc, std::ostream& out, const CsvOptions& options = {});
[[nodiscard]] std::string SlotsCsv(const Document& doc, const CsvOptions& options = {});
// One field as it stands in a row: quoted when it must be.
[[nodiscard]] std::string CsvField(std::string_view utf8);

}  // namespace velmar
