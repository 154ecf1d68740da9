#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Every set list and slot of a document as one JSON document (UTF-8), one slot a line, in the
// form the import reads back (interchange/JsonImport.h, field names in interchange/Fields.h).
namespace velmar {

class Document;

// `fileName` is UTF-8, shown as given.
void WriteSetListsJson(const Document& doc, std::string_view fileName, std::ostream& out);
[[nodiscard]] std::string SetListsJson(const Document& doc, std::string_view fileName);

}  // namespace velmar
