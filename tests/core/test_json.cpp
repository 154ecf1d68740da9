/*
 * Checks the JSON reader and writer and two text helpers. ParseJson returns a JsonParse holding a
 * value tree, where each value carries its kind, text, line and column, and on failure an error
 * whose line, column and message the tests match. JsonString produces a literal that ParseJson
 * must read back to the very same text. LineText escapes a file's text for one-line display, and
 * ExactCp1252 converts UTF-8 to single bytes or reports the first code point it cannot store.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "interchange/Json.h"
#include "interchange/TextForms.h"

namespace velmar {
namespace {

using Kind = JsonValue::Kind;

TEST(Json, ReadsEveryKindAndEscape) {
    const JsonParse parsed = ParseJson(
        "\xEF\xBB\xBF {\"a\": [true, false, null, -0.5e+3, 0, 12],\n"
        " \"s\": \"q\\\" b\\\\ s\\/ \\b\\f\\n\\r\\t \\u00e4\\u20AC \\ud83c\\udfb9 \xC3\xB6\"}");
    ASSERT_FALSE(parsed.error) << parsed.error->Text();
    const JsonValue& root = parsed.value;
    ASSERT_EQ(root.kind, Kind::Object);
    const JsonValue& a = *root.Find("a");
    ASSERT_EQ(a.items.size(), 6u);
    EXPECT_TRUE(a.items[0].boolean);
    EXPECT_EQ(a.items[1].kind, Kind::Bool);
    EXPECT_FALSE(a.items[1].boolean);
    EXPECT_EQ(a.items[2].kind, Kind::Null);
    // Numbers keep the text they were written with rather than a converted value.
    EXPECT_EQ(a.items[3].text, "-0.5e+3");
    EXPECT_EQ(a.items[5].text, "12");
    const JsonValue& s = *root.Find("s");
    EXPECT_EQ(s.text, "q\" b\\ s/ \b\f\n\r\t \xC3\xA4\xE2\x82\xAC \xF0\x9F\x8E\xB9 \xC3\xB6");
    EXPECT_EQ(s.line, 2);
    EXPECT_EQ(s.column, 7);
    // Find returns null for an absent member rather than failing.
    EXPECT_EQ(root.Find("missing"), nullptr);
}

TEST(Json, ErrorsNameLineAndColumn) {
    struct Case {
        const char* text;
        int line;
        int column;
        const char* message;
    } cases[] = {
        {"{\"a\": 1,}", 1, 9, "expected a member name"},
        {"[1 2]", 1, 4, "expected ',' or ']'"},
        {"{\"a\": 1, \"a\": 2}", 1, 10, "\"a\" appears twice"},
        {"\"\\ud800\"", 1, 8, "high surrogate without a low one"},
        {"\"\\ud800\\u0041\"", 1, 14, "high surrogate without a low one"},
        {"\"\\udc00\"", 1, 8, "low surrogate without a high one"},
        {"\"\\u12g4\"", 1, 6, "four hex digits"},
        {"\"\\x\"", 1, 3, "unknown escape"},
        {"01", 1, 2, "cannot start with 0"},
        {"1.", 1, 3, "after the decimal point"},
        {"1e", 1, 3, "exponent"},
        {"-", 1, 2, "expected a digit"},
        {"+1", 1, 1, "unexpected character"},
        {"\"a\tb\"", 1, 3, "control character"},
        {"tru", 1, 1, "unexpected character"},
        {"[", 1, 2, "unexpected end"},
        {"", 1, 1, "unexpected end"},
        {"{\"a\" 1}", 1, 6, "':'"},
        {"\"abc", 1, 5, "closing quote"},
        {"\"\xFF\"", 1, 2, "not UTF-8"},
        {"\"\xED\xA0\x80\"", 1, 2, "not UTF-8"},  // a surrogate written as UTF-8
        {"\"\xC0\xAF\"", 1, 2, "not UTF-8"},      // an overlong form
        {"{\n  \"a\": x\n}", 2, 8, "unexpected character"},
        {"[\"\xC3\xA4\xC3\xA4\", x]", 1, 8, "unexpected character"},  // columns count characters
        {"{} x", 1, 4, "after the end"},
        {"[1] // note", 1, 5, "after the end"},
        {"{a: 1}", 1, 2, "member name"},
        {"['a']", 1, 2, "unexpected character"},
    };
    // Each case gives where the error must be reported and a piece of its message; in "[1 2]", for
    // example, the reader expects ',' or ']' and reports column 4, where the 2 stands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonParse parsed = ParseJson(c.text);
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->line, c.line);
        EXPECT_EQ(parsed.error->column, c.column);
        EXPECT_NE(parsed.error->message.find(c.message), std::string::npos)
            << parsed.error->message;
        // rfind with position 0 tests that Text() begins with the line and column, so the shown
        // message leads with the location.
        EXPECT_EQ(parsed.error->Text().rfind("line " + std::to_string(c.line) + ", column ", 0),
                  0u);
    }
    // A thousand nested arrays are refused with their own message instead of being read, while 60
    // levels still parse, so the depth limit lies between the two.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const JsonParse tooDeep = ParseJson(deep);
    ASSERT_TRUE(tooDeep.error);
    EXPECT_NE(tooDeep.error->message.find("nested too deeply"), std::string::npos);
    EXPECT_FALSE(ParseJson(std::string(60, '[') + std::string(60, ']')).error);
}

// Whatever UTF-8 text the writer is given, the reader gives it back; text that is not UTF-8
// comes back with U+FFFD in place of each bad byte.
TEST(Json, WriterAndReaderRoundTrip) {
    // A fixed seed makes the 300 random strings the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(3);
    const std::string pieces[] = {
        "\"",       "\\",   "/", "\n", "\r",       "\t",           "\x01",
        "\x1f",     "\x7f", "a", " ",  "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x8E\xB9",
        "\xC2\x81", "'"};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        // Each string has up to 11 pieces drawn from quotes, backslashes, control bytes, a blank,
        // an apostrophe and non-ASCII sequences, the cases a writer must either escape or pass
        // through.
        for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
        const std::string literal = JsonString(text);
        // The writer must escape every control byte, so no byte of its output lies below 0x20.
        for (char c : literal) ASSERT_GE(static_cast<unsigned char>(c), 0x20) << literal;
        const JsonParse parsed = ParseJson(literal);
        ASSERT_FALSE(parsed.error) << literal;
        EXPECT_EQ(parsed.value.text, text);
    }
    const JsonParse repaired =
        ParseJson(JsonString("a\xFF"
                             "b\xC3"));
    ASSERT_FALSE(repaired.error);
    EXPECT_EQ(repaired.value.text,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(TextForms, LineTextEscapesWhatWouldBreakALine) {
    // Characters that could split or colour a displayed line come back as visible escapes, and a
    // backslash is doubled so an escape can still be told apart from literal text.
    const std::pair<std::string, std::string> cases[] = {
        {"Intro", "Intro"},
        {"a\r\nb", "a\\r\\nb"},
        {"tab\there", "tab\\there"},
        {"back\\slash", "back\\\\slash"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"\x7f\x01", "\\x7f\\x01"},
        {"\x81\x8d\x8f\x90\x9d", "\\x81\\x8d\\x8f\\x90\\x9d"},  // C1 controls in Unicode
        {"\xC4rger \x80", "\xC3\x84rger \xE2\x82\xAC"},
    };
    for (const auto& [fileText, shown] : cases) EXPECT_EQ(LineText(fileText), shown) << shown;
}

TEST(TextForms, ExactCp1252RefusesWhatTheFileCannotStore) {
    std::string bad;
    // bad is checked only after failures; it then names the first character that could not be
    // stored, as its code point followed by the character itself.
    EXPECT_EQ(ExactCp1252("K\xC3\xB6ln \xE2\x82\xAC?", bad), "K\xF6ln \x80?");
    EXPECT_EQ(ExactCp1252("\xC2\x81", bad), "\x81");
    EXPECT_FALSE(ExactCp1252("a\xE2\x86\x92", bad));
    EXPECT_EQ(bad, "U+2192 '\xE2\x86\x92'");
    EXPECT_FALSE(ExactCp1252("\xF0\x9F\x8E\xB9", bad));
    EXPECT_EQ(bad, "U+1F3B9 '\xF0\x9F\x8E\xB9'");
    // Input that is not valid UTF-8 reports a fixed message instead of a code point.
    EXPECT_FALSE(ExactCp1252("x\xC3", bad));
    EXPECT_EQ(bad, "a byte sequence that is not UTF-8");
}

}  // namespace
}  // namespace velmar
