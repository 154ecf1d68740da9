/*
 * Reads JSON text into a JsonValue tree with a recursive-descent Parser that passes over the bytes
 * once, and writes UTF-8 text back out as JSON string literals. Each Parse step returns false on
 * failure, and its caller returns false at once, so the first error reaches Run unchanged. Fail
 * keeps that error with the line and column where reading stopped. After the byte order mark,
 * every move of pos_ goes through Advance, which keeps line_ and column_ in step with it. Run
 * returns the tree as far as it was built, beside any error.
 */
#include "interchange/Json.h"

#include <cstdio>

#include "document/Cp1252.h"
#include "interchange/TextForms.h"

namespace velmar {

namespace {

// Deep enough for any export; shallow enough that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonParse Run() {
        JsonParse result;
        // Some editors start a UTF-8 file with a byte order mark; it carries no content.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipBlanks();
        if (ParseValue(result.value, 0)) {
            SkipBlanks();
            // A document holds exactly one value, so any non-blank text after it is an error; "{}
            // x" fails at the x.
            if (pos_ < text_.size()) Fail("unexpected text after the end of the document");
        }
        result.error = error_;
        return result;
    }

  private:
    bool Fail(std::string message) {
        // Only the first message is kept, so the reported position is where reading first stopped.
        if (!error_) error_ = JsonError{line_, column_, std::move(message)};
        return false;
    }

    [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
    // At the end this returns '\0', which matches none of the characters the parser looks for, so
    // each check fails without reading past the text.
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    // Moves one byte on; columns count characters, so continuation bytes do not count.
    void Advance() {
        const char c = text_[pos_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column_;
        }
    }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            Advance();
    }

    bool Expect(char c, const char* what) {
        if (Peek() != c) return Fail(std::string("expected ") + what);
        Advance();
        return true;
    }

    bool Literal(std::string_view word) {
        // The whole word is compared at once; a cut or misspelt literal such as "tru" fails at the
        // position of its first letter, since nothing has been consumed.
        if (text_.substr(pos_, word.size()) != word) return Fail("unexpected character");
        for (std::size_t i = 0; i < word.size(); ++i) Advance();
        return true;
    }

    bool ParseValue(JsonValue& value, int depth) {
        // The position is taken before any check, so later errors about this value point at its
        // first character.
        value.line = line_;
        value.column = column_;
        // The root is depth 0 and each array or object adds one, so a value inside 65 nested
        // containers fails; this bounds the recursion.
        if (depth > kMaxDepth) return Fail("nested too deeply");
        switch (Peek()) {
            case '{':
                return ParseObject(value, depth);
            case '[':
                return ParseArray(value, depth);
            case '"':
                value.kind = JsonValue::Kind::String;
                return ParseString(value.text);
            case 't':
                value.kind = JsonValue::Kind::Bool;
                value.boolean = true;
                return Literal("true");
            case 'f':
                value.kind = JsonValue::Kind::Bool;
                return Literal("false");
            case 'n':
                value.kind = JsonValue::Kind::Null;
                return Literal("null");
            default:
                if (Peek() == '-' || IsDigit(Peek())) return ParseNumber(value);
                return Fail(AtEnd() ? "unexpected end of the document" : "unexpected character");
        }
    }

    bool ParseObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        Advance();
        SkipBlanks();
        if (Peek() == '}') {
            Advance();
            return true;
        }
        while (true) {
            SkipBlanks();
            const int line = line_;
            const int column = column_;
            std::string name;
            if (Peek() != '"') return Fail("expected a member name in double quotes");
            if (!ParseString(name)) return false;
            // Each name is looked up among the members read so far, one scan per member, so a
            // repeat is caught at its second appearance.
            if (value.Find(name) != nullptr) {
                // This is set directly rather than through Fail so that the position is the start
                // of the repeated name, saved before it was read. error_ is still empty here
                // because any earlier failure has already returned.
                error_ = JsonError{line, column, "the name \"" + name + "\" appears twice"};
                return false;
            }
            SkipBlanks();
            if (!Expect(':', "':' after the member name")) return false;
            SkipBlanks();
            // The member is appended first so its value is built in place; the reference from
            // members.back() stays valid because nothing else is added to this vector until the
            // value is done.
            value.members.push_back({std::move(name), JsonValue{}});
            if (!ParseValue(value.members.back().value, depth + 1)) return false;
            SkipBlanks();
            if (Peek() == '}') {
                Advance();
                return true;
            }
            // After a comma the loop demands a quoted name, so a trailing comma as in {"a": 1,}
            // fails.
            if (!Expect(',', "',' or '}'")) return false;
        }
    }

    bool ParseArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        Advance();
        SkipBlanks();
        if (Peek() == ']') {
            Advance();
            return true;
        }
        while (true) {
            SkipBlanks();
            // After a comma a value is required, so "[1,]" fails at the ']' as an unexpected
            // character.
            value.items.emplace_back();
            if (!ParseValue(value.items.back(), depth + 1)) return false;
            SkipBlanks();
            if (Peek() == ']') {
                Advance();
                return true;
            }
            if (!Expect(',', "',' or ']'")) return false;
        }
    }

    bool ParseNumber(JsonValue& value) {
        value.kind = JsonValue::Kind::Number;
        // Follows the JSON number grammar without converting: "-0.5e+3" is accepted and kept as
        // written in value.text, and readers convert it themselves.
        const std::size_t start = pos_;
        if (Peek() == '-') Advance();
        if (Peek() == '0') {
            Advance();
            // Leading zeros are refused: "0" and "0.5" pass, "012" fails.
            if (IsDigit(Peek())) return Fail("a number cannot start with 0");
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek())) Advance();
        } else {
            // Reached only after a '-', since ParseValue calls in only on '-' or a digit; "-x"
            // fails here.
            return Fail("expected a digit");
        }
        if (Peek() == '.') {
            Advance();
            if (!IsDigit(Peek())) return Fail("expected a digit after the decimal point");
            while (IsDigit(Peek())) Advance();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            Advance();
            if (Peek() == '+' || Peek() == '-') Advance();
            if (!IsDigit(Peek())) return Fail("expected a digit in the exponent");
            while (IsDigit(Peek())) Advance();
        }
        value.text = std::string(text_.substr(start, pos_ - start));
        return true;
    }

    bool Hex4(char32_t& unit) {
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            int digit = -1;
            if (IsDigit(c))
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0) return Fail("expected four hex digits after \\u");
            // The most significant digit comes first: "00e9" gives 0xE9.
            unit = unit * 16 + static_cast<char32_t>(digit);
            Advance();
        }
        return true;
    }

    bool Escape(std::string& out) {
        Advance();  // the backslash
        const char c = Peek();
        // simple and meant are parallel: the letter at index i after a backslash stands for the
        // byte at index i, so 'n' at index 5 gives a newline.
        const char* simple = "\"\\/bfnrt";
        const char* meant = "\"\\/\b\f\n\r\t";
        for (int i = 0; simple[i] != '\0'; ++i) {
            if (c == simple[i]) {
                out.push_back(meant[i]);
                Advance();
                return true;
            }
        }
        if (c != 'u') return Fail("unknown escape");
        Advance();
        char32_t unit = 0;
        if (!Hex4(unit)) return false;
        // A low half may only follow a high one; reaching one here means it stands alone.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("a low surrogate without a high one");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return Fail("a high surrogate without a low one");
            Advance();
            Advance();
            char32_t low = 0;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without a low one");
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    bool ParseString(std::string& out) {
        Advance();  // the opening quote
        while (true) {
            if (AtEnd()) return Fail("a string without its closing quote");
            const char c = Peek();
            if (c == '"') {
                Advance();
                return true;
            }
            if (c == '\\') {
                if (!Escape(out)) return false;
                continue;
            }
            // Raw bytes below 0x20, tab and newline included, may not appear inside a string; they
            // must be written as escapes.
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a control character in a string (write it as an escape such as \\n)");
            char32_t cp = 0;
            // Every unescaped character, ASCII or not, is checked as UTF-8. A length of zero marks
            // bytes that do not decode; valid sequences are copied exactly as written.
            const std::size_t length = DecodeUtf8(text_, pos_, cp);
            if (length == 0) return Fail("bytes that are not UTF-8");
            out.append(text_.substr(pos_, length));
            for (std::size_t i = 0; i < length; ++i) Advance();
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
    std::optional<JsonError> error_;
};

}  // namespace

// Returns the first match in written order; the parser refuses repeated names, so a parsed object
// has at most one.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name) return &value;
    return nullptr;
}

std::string JsonError::Text() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

JsonParse ParseJson(std::string_view text) {
    return Parser(text).Run();
}

void AppendJsonString(std::string& out, std::string_view utf8) {
    out.push_back('"');
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        const auto u = static_cast<unsigned char>(c);
        // Only whole valid sequences are copied. An invalid byte becomes U+FFFD and reading
        // resumes at the next byte, so one broken sequence can give several replacement
        // characters.
        if (u >= 0x80) {
            char32_t cp = 0;
            const std::size_t length = DecodeUtf8(utf8, i, cp);
            out.append(length == 0 ? "\xEF\xBF\xBD" : utf8.substr(i, length));
            i += length == 0 ? 1 : length;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\u%04x", u);
                    out += hex;
                } else {
                    out.push_back(c);
                }
        }
        ++i;
    }
    out.push_back('"');
}

std::string JsonString(std::string_view utf8) {
    std::string out;
    AppendJsonString(out, utf8);
    return out;
}

}  // namespace velmar
