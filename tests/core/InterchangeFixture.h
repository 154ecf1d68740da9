#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "document/Layout.h"
#include "tools/fixtures/PcgFixture.h"

namespace velmar::testing {

// A generated file (random content, stored values beyond the editable ranges included) with
// the texts and values that interchange finds hardest, all in set list 1.
inline fixtures::PcgImage OddImage(std::uint64_t seed = 1) {
    fixtures::PcgOptions options;
    options.seed = seed;
    fixtures::PcgImage image = fixtures::GeneratePcg(options);
    fixtures::PutListName(image, 1, "Gig \xC4rger");
    fixtures::PutSlotName(image, 1, 0, "\x1b[31mRed\\");
    fixtures::PutSlotName(image, 1, 1, "Two\r\nLines");
    fixtures::PutSlotName(image, 1, 2, std::string("A\0B", 3));    // reads "AB"
    fixtures::PutSlotComment(image, 1, 2, "a\tb\r\nc \"q\" SBK");  // a TAB stored by another tool
    fixtures::PutSlotName(image, 1, 3, "\x81\x9d \x80 \xFF");
    fixtures::PutSlotComment(image, 1, 3, "Line 1\nLine 2\rLine 3, with comma");
    fixtures::PutSound(image, 1, 4, 3, 9, 200);
    fixtures::PutVolume(image, 1, 4, 255);
    fixtures::PutTranspose(image, 1, 4, 39);
    fixtures::PutHold(image, 1, 4, 30);
    fixtures::PutFontSize(image, 1, 4, 6);
    fixtures::PutSound(image, 1, 5, 1, 14, 1);
    fixtures::PutSound(image, 1, 6, 0, 0x1F, 2);
    fixtures::PutSound(image, 1, 7, 1, 17, 3);
    fixtures::PutSlotName(image, 1, 8, std::string(24, 'N'));
    fixtures::PutSlotComment(image, 1, 8, std::string(512, 'C'));
    fixtures::PutSlotName(image, 1, 9, " padded ");
    fixtures::FixChecksum(image);
    return image;
}

// An export taken apart into its lines and put together again, for editing one slot's line.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Where set list a and slot s stand among the lines of an export: the file's line first, then
// per set list its own line and one line per slot.
inline std::size_t ListLine(int a) {
    return 1 + static_cast<std::size_t>(a) * (kSlotCount + 1);
}
inline std::size_t SlotLine(int a, int s) {
    return ListLine(a) + 1 + static_cast<std::size_t>(s);
}

// Replaces the first `from` in `text`; a test fails when there is none.
inline void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << text.substr(0, 200);
    text.replace(at, from.size(), to);
}

}  // namespace velmar::testing
