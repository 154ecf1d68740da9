#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One comment (the pattern) against many others: "is the edit distance at most this bound?"
// for each. On a processor with 512-bit vectors eight texts share a register, one per lane, and
// each lane takes the next text as soon as its own is decided; elsewhere the texts go one by
// one through the bounded bit-parallel computation. The answers are exactly those of the plain
// (n+1) x (m+1) table. The object is read-only once built, so several threads may use it.
namespace velmar {

struct DistanceQuery {
    std::string_view text;
    int bound = 0;  // the largest distance that counts; negative: none does
};

class BatchEditDistance {
  public:
    enum class Kernel { Best, OneByOne };

    explicit BatchEditDistance(std::string_view pattern);

    // within[i] = 1 when the distance between the pattern and queries[i].text is at most
    // queries[i].bound, else 0. `within` holds as many entries as `queries`.
    void Within(std::span<const DistanceQuery> queries, std::span<std::uint8_t> within,
                Kernel kernel = Kernel::Best) const;

    // Whether Kernel::Best uses vectors on this processor for this pattern.
    [[nodiscard]] bool Vectorized() const;

  private:
    std::string pattern_;
    // 256 rows of 8 words: bit t of word b in row c set when pattern row 64b+t+1 is byte c.
    std::vector<std::uint64_t> peq_;
};

}  // namespace velmar
