#pragma once

#include <string>
#include <vector>

// The differences between the set lists of two documents, one line per differing field, in
// set list and slot order: "List 003 Slot 012 name: 'Intro' -> 'Intro 2'". Fields compare as
// the program reads them; bytes that differ without changing any field read (the carried bits,
// the 16 trailing bytes of a set list, the directory records) give one "other bytes differ"
// line, so two files whose set lists are not byte-identical never compare as equal. Texts are
// UTF-8 with the escapes of the line outputs. When only one file has a set list directory, one
// line says so and the directories are not compared. The rest of the files is not compared.
namespace velmar {

class Document;

[[nodiscard]] std::vector<std::string> DiffSetLists(const Document& a, const Document& b);

}  // namespace velmar
