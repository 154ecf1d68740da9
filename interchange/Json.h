#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small strict JSON reader and the string writer of the exports (RFC 8259: no comments, no
// trailing commas, no duplicate names, UTF-8 only). Errors carry the line and column (both
// counted from 1, columns in characters) so a hand-edited file can be corrected.
namespace velmar {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a string's value (UTF-8), or a number as written
    std::vector<JsonValue> items;
    // An object's members in the order written. A pair of a type not yet complete is not
    // allowed; a vector of one is.
    std::vector<JsonMember> members;
    int line = 0;
    int column = 0;

    // The member of an object by name, nullptr when there is none.
    [[nodiscard]] const JsonValue* Find(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

struct JsonError {
    int line = 0;
    int column = 0;
    std::string message;
    [[nodiscard]] std::string Text() const;  // "line 3, column 7: ..."
};

struct JsonParse {
    JsonValue value;
    std::optional<JsonError> error;
};

[[nodiscard]] JsonParse ParseJson(std::string_view text);

// A JSON string literal of UTF-8 text: quotes, backslash and control characters escaped;
// bytes that are not UTF-8 become U+FFFD, so the output is always valid JSON.
void AppendJsonString(std::string& out, std::string_view utf8);
[[nodiscard]] std::string JsonString(std::string_view utf8);

}  // namespace velmar
