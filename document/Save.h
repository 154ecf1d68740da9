#pragma once

#include <optional>
#include <string>

#include "document/AtomicFile.h"

namespace velmar {

class Document;

struct SaveResult {
    bool ok = false;
    std::string error;   // the error box text when !ok
    std::string reason;  // why the file could not be written ("Permission denied"); else empty
};

// Recomputes the checksum byte and writes the image atomically to `path`. A normal save clears
// FileModified and makes the image the undo history's clean position; the autosave copy leaves
// both as they were, since the user's file was not written.
// Refuses (writing nothing) when a name or comment now holds a chunk tag, since such a file
// would not open again. When the file cannot be written it fails with "Error 010: Cannot write
// file!" (for the autosave copy "Error 010: Cannot write the autosave copy <path>!") and the
// system's reason on a second line, leaving the target and FileModified untouched.
[[nodiscard]] SaveResult SaveDocument(Document& doc, const std::string& path, bool autosave,
                                      const ChunkWriter& writer = {});

// The refusal text when a "SBK1" or "SDB1" appears anywhere but at the two chunks.
[[nodiscard]] std::optional<std::string> FindStrayChunkTag(const Document& doc);

// Temporary directory + "Velmar_Autosave_" + the last element of the document's path. The copy
// there is readable by its user only and never written through a link.
[[nodiscard]] std::string AutosavePath(const std::string& documentName);

}  // namespace velmar
