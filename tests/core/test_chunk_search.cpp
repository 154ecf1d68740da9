#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "document/Document.h"

namespace velmar {
namespace {

// The tag search against a byte-by-byte model, from every start offset, on images of many
// lengths drawn from the tags' own letters: tags and near misses ("SBD1", "SDB2", a tag cut by
// the end) fall at every position, on both sides of the search's block edges.
TEST(FindNextTag, AgreesWithAPlainScan) {
    auto model = [](const std::vector<std::uint8_t>& image, std::size_t from) -> TagHit {
        for (std::size_t i = from; i + 4 <= image.size(); ++i) {
            if (std::memcmp(&image[i], "SDB1", 4) == 0) return {i, 'D'};
            if (std::memcmp(&image[i], "SBK1", 4) == 0) return {i, 'K'};
        }
        return {};
    };
    std::mt19937 random(7);
    const std::uint8_t letters[] = {'S', 'B', 'K', 'D', '1', '2', 0};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 1);
    std::uniform_int_distribution<int> sparse(0, 63);
    for (std::size_t size = 0; size < 400; ++size) {
        for (const bool dense : {true, false}) {
            std::vector<std::uint8_t> image(size);
            // Dense images hit a tag every few bytes; sparse ones leave most blocks empty.
            for (auto& b : image) b = dense || sparse(random) == 0 ? letters[pick(random)] : 0;
            if (!dense && size >= 4) std::memcpy(&image[size - 4], "SBK1", 4);
            for (std::size_t from = 0; from <= size; ++from) {
                const TagHit want = model(image, from);
                const TagHit got = FindNextTag(image, from);
                ASSERT_EQ(got.tag, want.tag) << "size " << size << " from " << from;
                ASSERT_EQ(got.pos, want.pos) << "size " << size << " from " << from;
            }
        }
    }
}

}  // namespace
}  // namespace velmar
