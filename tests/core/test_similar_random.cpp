// The fast comment comparison against a plain full-table edit distance written here, on random
// near-duplicates and on whole generated files: states, hits and order must be identical.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "analysis/BatchEditDistance.h"
#include "analysis/EditDistance.h"
#include "analysis/SimilarSlots.h"
#include "document/Document.h"
#include "editing/TextTools.h"

namespace velmar {
namespace {

// Fills the full table, where d[i][j] is the edit distance between the first i characters of x and
// the first j of y, with each insertion, deletion or change costing 1. For example, "abcd" against
// "abce" ends with d[4][4] = 1.
int PlainDistance(const std::string& x, const std::string& y) {
    std::vector<std::vector<int>> d(x.size() + 1, std::vector<int>(y.size() + 1));
    for (std::size_t i = 0; i <= x.size(); ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= y.size(); ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= x.size(); ++i)
        for (std::size_t j = 1; j <= y.size(); ++j)
            d[i][j] = std::min({d[i][j - 1] + 1, d[i - 1][j] + 1,
                                d[i - 1][j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1)});
    return d[x.size()][y.size()];
}

// Removes only plain spaces; tabs and line breaks stay.
std::string NoBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Gives 100 minus the distance as a rounded percentage of the longer blank-free text, and 100 when
// both texts are empty. For example, a distance of 1 over 8 characters is 12.5 per cent, which
// rounds to even as 12, giving a similarity of 88.
int PlainSimilarity(const std::string& a, const std::string& b) {
    const std::string x = NoBlanks(a);
    const std::string y = NoBlanks(b);
    const std::size_t longer = std::max(x.size(), y.size());
    if (longer == 0) return 100;
    // Rounded to nearest with halves to even: the default floating-point rounding mode.
    const double r = std::nearbyint(static_cast<double>(PlainDistance(x, y)) /
                                    static_cast<double>(longer) * 100.0);
    return std::max(0, 100 - static_cast<int>(r));
}

class RandomText {
  public:
    // The same seed always gives the same texts, so any failing pair can be reproduced.
    explicit RandomText(std::uint64_t seed) : rng_(seed) {}
    // Returns a value from 0 to n - 1; n must be positive.
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // Small alphabets with blanks make near-duplicates and many equal distances.
    std::string Draw(int length, int alphabet) {
        std::string s;
        for (int i = 0; i < length; ++i)
            s.push_back(Below(6) == 0 ? ' ' : static_cast<char>('a' + Below(alphabet)));
        return s;
    }
    std::string Mutate(std::string s, int edits, int alphabet) {
        // Each edit deletes, inserts or replaces one character at a random place. On an empty
        // string a delete or replace does nothing, so only inserts can grow it.
        for (int e = 0; e < edits; ++e) {
            const int op = Below(3);
            const char c = static_cast<char>('a' + Below(alphabet));
            if (op == 0 && !s.empty())
                s.erase(static_cast<std::size_t>(Below(static_cast<int>(s.size()))), 1);
            else if (op == 1)
                s.insert(s.begin() + Below(static_cast<int>(s.size()) + 1), c);
            else if (!s.empty())
                s[static_cast<std::size_t>(Below(static_cast<int>(s.size())))] = c;
        }
        // The result is capped at 512 characters, the longest length Draw makes.
        if (s.size() > 512) s.resize(512);
        return s;
    }
    std::pair<std::string, std::string> Pair() {
        // Pairs use 1 to 4 letters and lengths 0 to 512. A third of them are unrelated texts, a
        // third are copies with up to 7 edits, and a third are copies with up to 119 edits.
        const int alphabet = 1 + Below(4);
        const std::string a = Draw(Below(513), alphabet);
        const int kind = Below(3);
        if (kind == 0) return {a, Draw(Below(513), alphabet)};
        return {a, Mutate(a, Below(kind == 1 ? 8 : 120), alphabet)};
    }

  private:
    std::mt19937_64 rng_;
};

TEST(SimilarRandom, ThresholdTestEqualsTheFullTable) {
    RandomText random(20240611);
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto [a, b] = random.Pair();
        const int similarity = PlainSimilarity(a, b);
        ASSERT_EQ(TextSimilarity(a, b), similarity);
        // Right at the boundary, beside it, and one threshold anywhere.
        for (int threshold : {similarity - 1, similarity, similarity + 1, random.Below(101)}) {
            const SimilarityTest test(a, threshold);
            ASSERT_EQ(test.AtLeastThreshold(b), similarity >= threshold)
                << "similarity " << similarity << " threshold " << threshold << "\n"
                << a << "\n"
                << b;
            ++checked;
        }
    }
    // 3000 pairs times 4 thresholds gives 12000 checks.
    EXPECT_EQ(checked, 12000);
}

TEST(SimilarRandom, BoundedDistanceIsExactWithinTheBound) {
    RandomText random(7);
    for (int i = 0; i < 2000; ++i) {
        auto [a, b] = random.Pair();
        a = NoBlanks(a);
        b = NoBlanks(b);
        const int d = PlainDistance(a, b);
        const BoundedEditDistance bounded(a);
        for (int k : {d - 1, d, d + 1, random.Below(520) - 1}) {
            // The bounded distance must equal the true distance d when d is at most k, and
            // otherwise return exactly k + 1. For example, d = 3 with k = 2 must give 3. Bounds as
            // low as -1 are included.
            ASSERT_EQ(bounded.Distance(b, k), d <= k ? d : k + 1) << "k " << k << " d " << d << "\n"
                                                                  << a << "\n"
                                                                  << b;
        }
    }
}

// Many texts against one pattern, as the finder asks: the vector kernel refills its lanes with
// texts of every length and bound, so each answer is checked against the plain table, with the
// one-by-one kernel beside it.
TEST(SimilarRandom, BatchAnswersEqualTheFullTable) {
    RandomText random(99);
    for (int round = 0; round < 40; ++round) {
        const auto [a, unused] = random.Pair();
        const std::string pattern = NoBlanks(a);
        std::vector<std::string> texts;
        std::vector<int> distances;
        for (int i = 0; i < 60; ++i) {
            const int alphabet = 1 + random.Below(4);
            texts.push_back(NoBlanks(random.Below(2) == 0
                                         ? random.Mutate(a, random.Below(150), alphabet)
                                         : random.Draw(random.Below(513), alphabet)));
            distances.push_back(PlainDistance(pattern, texts.back()));
        }
        std::vector<DistanceQuery> queries;
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (int k : {distances[i] - 1, distances[i], distances[i] + 1, random.Below(520) - 1})
                queries.push_back({texts[i], k});
        const BatchEditDistance batch(pattern);
        for (auto kernel : {BatchEditDistance::Kernel::Best, BatchEditDistance::Kernel::OneByOne}) {
            // Each answer starts as 2, so any query the kernel leaves unanswered fails the check
            // for 0 or 1.
            std::vector<std::uint8_t> within(queries.size(), 2);
            batch.Within(queries, within, kernel);
            // Each text has four queries in a row, so query q belongs to text q / 4.
            for (std::size_t q = 0; q < queries.size(); ++q)
                ASSERT_EQ(within[q], distances[q / 4] <= queries[q].bound ? 1 : 0)
                    << "bound " << queries[q].bound << " distance " << distances[q / 4] << "\n"
                    << pattern << "\n"
                    << queries[q].text;
        }
    }
}

void ExpectSameHits(const std::vector<SimilarHit>& fast, const std::vector<SimilarHit>& plain) {
    ASSERT_EQ(fast.size(), plain.size());
    for (std::size_t i = 0; i < fast.size(); ++i) {
        // A mismatch is reported under the label of the full-table hit at that position.
        SCOPED_TRACE(plain[i].label);
        EXPECT_EQ(fast[i].list, plain[i].list);
        EXPECT_EQ(fast[i].slot, plain[i].slot);
        EXPECT_EQ(fast[i].nameState, plain[i].nameState);
        EXPECT_EQ(fast[i].commentState, plain[i].commentState);
        EXPECT_EQ(fast[i].soundState, plain[i].soundState);
        EXPECT_EQ(fast[i].label, plain[i].label);
    }
}

TEST(SimilarRandom, WholeGeneratedFilesGiveTheSameHits) {
    const SimilarCriteria all{true, true, true, true, true, 50};
    for (std::uint64_t seed : {3U, 11U}) {
        fixtures::PcgOptions options;
        options.seed = seed;
        fixtures::PcgImage image = fixtures::GeneratePcg(options);
        // Long near-duplicates of a few texts in four set lists, so that the threshold decides.
        RandomText random(seed);
        std::vector<std::string> bases;
        for (int i = 0; i < 4; ++i) bases.push_back(random.Draw(300 + random.Below(213), 8));
        for (int a = 0; a < 4; ++a) {
            fixtures::PutListName(image, a, "Long " + std::to_string(a));
            for (int s = 0; s < 128; ++s) {
                fixtures::PutSlotName(image, a, s, "Song " + std::to_string(s % 7));
                fixtures::PutSlotComment(
                    image, a, s,
                    random.Mutate(bases[static_cast<std::size_t>(random.Below(4))],
                                  random.Below(120), 8));
            }
        }
        Document doc;
        testing::LoadOrDie(doc, image);
        // Slot (40, 3) lies outside the four set lists that hold the long comments.
        for (auto [list, slot] : std::vector<std::pair<int, int>>{{0, 5}, {3, 100}, {40, 3}}) {
            for (int threshold : {50, 70}) {
                SCOPED_TRACE(std::to_string(list) + "/" + std::to_string(slot) + " at " +
                             std::to_string(threshold));
                SimilarCriteria criteria = all;
                criteria.threshold = threshold;
                const std::vector<SimilarHit> plain =
                    FindSimilarSlots(doc, list, slot, criteria, CommentMethod::FullTable);
                ExpectSameHits(FindSimilarSlots(doc, list, slot, criteria, CommentMethod::Fast),
                               plain);
                // Only lists 0 to 3 hold the long near-duplicate comments, so only there must the
                // similar marks be neither none nor all of the hits.
                if (list < 4) {
                    // The long comments put hits on both sides of the threshold.
                    const auto similar =
                        std::count_if(plain.begin(), plain.end(),
                                      [](const SimilarHit& h) { return h.commentState == 1; });
                    EXPECT_GT(similar, 0);
                    EXPECT_LT(similar, static_cast<long>(plain.size()));
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmar
