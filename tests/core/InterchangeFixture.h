#pragma once

#include <string>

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

}  // namespace velmar::testing
