#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/FileStamp.h"

// Stateless text, path and file helpers shared by every subsystem. Texts are byte strings in
// the file's single-byte code page; positions and lengths count bytes. Upper and lower case
// change only the ASCII letters. The message boxes live in platform/Messages.h.
namespace velmar {

[[nodiscard]] std::string PadRight(std::string_view text, char fill, int width);
[[nodiscard]] std::string StripDigitsAndBlanks(std::string_view text);
// new == '\0' drops every occurrence of old.
[[nodiscard]] std::string ReplaceChar(std::string_view text, char oldCh, char newCh);
[[nodiscard]] std::string RemoveChar(std::string_view text, char ch);
// Appends `text` to `out` without any `ch`; for hot loops that reuse `out`'s storage (no branch
// per byte: every byte is written, only the others advance).
void AppendWithoutChar(std::string_view text, char ch, std::string& out);
[[nodiscard]] std::string RightPart(std::string_view text, int n);
[[nodiscard]] std::string DropRight(std::string_view text, int n);
[[nodiscard]] std::string DropLeft(std::string_view text, int n);
[[nodiscard]] std::string FirstLetterUpper(std::string_view text);
[[nodiscard]] std::string AsciiUpper(std::string_view text);
[[nodiscard]] std::string AsciiLower(std::string_view text);

// Paths: split at the platform's separators and at '\' and '/' alike.
[[nodiscard]] std::string ExtractNamePart(std::string_view path);
// Paths arrive as UTF-8 strings from the command line and the windows.
[[nodiscard]] std::filesystem::path Utf8Path(std::string_view path);
[[nodiscard]] std::string PathToUtf8(const std::filesystem::path& path);
// std::fopen for a UTF-8 path, on Windows too (where fopen takes the ANSI code page).
[[nodiscard]] std::FILE* OpenFileUtf8(std::string_view path, const char* mode);
// The same file by name: both paths made absolute and normalised, then compared.
[[nodiscard]] bool SamePath(std::string_view a, std::string_view b);

// Size in bytes of the entry the path names (directories included), -1 when none exists.
[[nodiscard]] std::int64_t FileSizeOf(std::string_view path);
[[nodiscard]] bool DirExists(std::string_view path);
// Size and modification time of the file the path names (a link is followed); nothing when
// there is none.
[[nodiscard]] std::optional<FileStamp> FileStampOf(std::string_view path);
// First environment entry whose name matches ignoring ASCII case; empty when none.
[[nodiscard]] std::string EnvironmentValue(std::string_view name);
// TEMP, then TMP, then the platform's per-user temporary directory; created when missing.
// Never fails and carries no trailing separator.
[[nodiscard]] std::string TempDirectory();
// TempDirectory() joined with a file name by the platform's separator.
[[nodiscard]] std::string TempFilePath(std::string_view fileName);

// Raw bytes to and from the program's own files in the temporary directory. Errors come back
// as the text to show: "Cannot create file <path>", "Cannot open file <path>", "Stream read
// error", or ForeignFileRefusal's. The write goes to a file beside the target that then
// replaces it, so a reader never sees a half-written file; a symbolic link at the path is
// replaced, never followed, and the new file is readable and writable by the user only.
[[nodiscard]] std::optional<std::string> WriteBytesToFile(const std::vector<std::uint8_t>& buffer,
                                                          std::string_view path, std::size_t count);
// Reads the first `count` bytes of the file into the start of `buffer` (which must hold them).
// An empty buffer reads nothing.
[[nodiscard]] std::optional<std::string> ReadBytesFromFile(std::vector<std::uint8_t>& buffer,
                                                           std::string_view path,
                                                           std::size_t count);

// POSIX: the refusal when a file the program keeps in the shared temporary directory, or what a
// link there names, belongs to another user, who may have planted it: it is neither read nor
// replaced. Nothing when the file is missing or the user's own (always so on Windows).
[[nodiscard]] std::optional<std::string> ForeignFileRefusal(std::string_view path);

// Similar-slot comparisons.
[[nodiscard]] bool IsSimilarName(std::string_view a, std::string_view b);
// Percent 0..100 from the edit distance of the texts without blanks. Two texts that are both
// empty once blanks are removed are identical (100).
[[nodiscard]] int TextSimilarity(std::string_view a, std::string_view b);
// Ratio d / maxLen x 100 rounded half to even, then 100 - that, not below 0.
[[nodiscard]] int SimilarityFromDistance(std::size_t distance, std::size_t maxLen);

}  // namespace velmar
