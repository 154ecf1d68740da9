/*
 * Converts file text (Windows-1252 bytes) to UTF-8 for line-based output, and checks UTF-8 input
 * back into exact Windows-1252 bytes. DecodeUtf8 is the validator behind ExactCp1252: each decoded
 * code point is mapped to one byte, and the first character that cannot be decoded or mapped stops
 * the whole conversion.
 */
#include "interchange/TextForms.h"

#include <cstdio>

#include "document/Cp1252.h"

namespace velmar {

namespace {

// The five bytes the code page leaves undefined read as C1 control characters.
[[nodiscard]] bool IsControl(unsigned char c) {
    // Below 0x20 also covers CR, LF and tab, but LineText tests those first, so they get their
    // short escapes; only the rest, 0x7F and the five undefined bytes reach the hex form.
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    // The caller must keep i below s.size(), since s[i] is read without a check.
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // The lead byte gives the length, its payload bits and the smallest code point that
    // needs that length (anything below is an overlong form).
    struct Form {
        unsigned char mask, value, payload;
        std::size_t length;
        char32_t min;
    };
    static constexpr Form kForms[] = {
        {0xE0, 0xC0, 0x1F, 2, 0x80}, {0xF0, 0xE0, 0x0F, 3, 0x800}, {0xF8, 0xF0, 0x07, 4, 0x10000}};
    const Form* form = nullptr;
    // The masks are exclusive, so at most one form matches; continuation bytes 0x80–0xBF and leads
    // 0xF8–0xFF match none and yield 0.
    for (const Form& f : kForms)
        if ((lead & f.mask) == f.value) form = &f;
    if (form == nullptr) return 0;
    const std::size_t length = form->length;
    const char32_t min = form->min;
    // The payload keeps only the lead's data bits; each continuation byte then adds six more.
    cp = lead & form->payload;
    // Checked before any continuation byte is read, so a sequence cut off at the end of s fails
    // instead of reading past it.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        if ((cont & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cont & 0x3F);
    }
    // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9 with length 2; C0 80 gives 0, below the
    // minimum 0x80 for two bytes, so it is rejected as overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

std::string LineText(std::string_view fileText) {
    std::string escaped;
    escaped.reserve(fileText.size());
    for (char ch : fileText) {
        const auto c = static_cast<unsigned char>(ch);
        // Escapes are added to the code-page bytes before conversion; they are plain ASCII, so
        // Cp1252ToUtf8 keeps them as they are. Doubling the backslash keeps a literal backslash-n
        // in a name apart from an escaped newline.
        if (ch == '\\') {
            escaped += "\\\\";
        } else if (ch == '\r') {
            escaped += "\\r";
        } else if (ch == '\n') {
            escaped += "\\n";
        } else if (ch == '\t') {
            escaped += "\\t";
        } else if (IsControl(c)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            escaped += hex;
        } else {
            escaped += ch;
        }
    }
    return Cp1252ToUtf8(escaped);
}

std::optional<std::string> ExactCp1252(std::string_view utf8, std::string& bad) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, i, cp);
        if (length == 0) {
            bad = "a byte sequence that is not UTF-8";
            return std::nullopt;
        }
        const unsigned char byte = UnicodeToCp1252(cp);
        // UnicodeToCp1252 yields '?' for a character it cannot map, so a '?' counts as a failure
        // unless the input itself was '?'.
        if (byte == '?' && cp != U'?') {
            char name[16];
            // %04X pads to at least four hex digits; the longest value, U+10FFFF, fits easily in
            // the 16 bytes.
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
            bad = std::string(name) + " '" + std::string(utf8.substr(i, length)) + "'";
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(byte));
        i += length;
    }
    return bytes;
}

}  // namespace velmar
