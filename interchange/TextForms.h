#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The forms a file text (Windows-1252 bytes) takes outside the program.
namespace velmar {

// The length of the well-formed UTF-8 sequence at `i` (no overlong forms, no surrogates) and
// its code point; 0 when the bytes there are not UTF-8.
[[nodiscard]] std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp);

// UTF-8 for outputs with one record per line: control characters and the backslash become
// visible escapes ("\r", "\n", "\t", "\\", "\x1b"), so a name never breaks its line and no
// terminal control sequence reaches the screen. Nothing else changes.
[[nodiscard]] std::string LineText(std::string_view fileText);

// UTF-8 to the file's bytes without any loss. On failure `bad` names the first character that
// the code page cannot store ("U+2192 '→'") or says that the text is not UTF-8.
[[nodiscard]] std::optional<std::string> ExactCp1252(std::string_view utf8, std::string& bad);

}  // namespace velmar
