// The similar-slot finder's whole search for one slot over a full file in which every set list
// is named and every slot carries a comment of 300 to 512 bytes of English prose, six in ten of
// them near copies of 120 "songs" (the same song kept in many set lists). Beside it, in the same
// run: the plain full-table comparison, and the bit-parallel edit-distance library edlib called
// once per pair with the largest distance that still reaches the threshold (when built with
// VELMAR_BENCH_EDLIB). Before timing, the three must agree on every slot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if VELMAR_HAVE_EDLIB
#include <edlib.h>
#endif

#include "analysis/SimilarSlots.h"
#include "document/Document.h"
#include "editing/TextTools.h"
#include "tools/fixtures/PcgFixture.h"

namespace {

constexpr int kCurrentList = 10;
constexpr int kCurrentSlot = 20;

// Prose that every Debian and Ubuntu system carries: the common licence texts. Runs of blanks
// and line breaks become one blank, as in a comment typed on one line.
std::string Prose() {
    static const char* const files[] = {"GPL-3",    "Apache-2.0", "MPL-2.0", "GFDL-1.3",
                                        "LGPL-2.1", "Artistic",   "GPL-2"};
    std::string text;
    for (const char* name : files) {
        std::ifstream in(std::string("/usr/share/common-licenses/") + name, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        for (char c : all.str()) {
            const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
            if (!blank)
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        }
    }
    if (text.size() < 100000) {
        std::fprintf(stderr, "The licence texts in /usr/share/common-licenses are missing.\n");
        std::exit(1);
    }
    return text;
}

class Generator {
  public:
    explicit Generator(std::uint64_t seed) : rng_(seed), prose_(Prose()) {}
    int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // A piece of prose of the given length that starts at a word.
    std::string Text(std::size_t length) {
        std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(prose_.size() - length)));
        while (at > 0 && prose_[at - 1] != ' ') --at;
        return prose_.substr(at, length);
    }
    // A near copy: a few letters changed, dropped or added, the length kept in 300..512.
    std::string Edit(std::string s, int edits) {
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<std::size_t>(Below(static_cast<int>(s.size())));
            const char c = static_cast<char>('a' + Below(26));
            switch (Below(3)) {
                case 0:
                    if (s.size() > 300) s.erase(at, 1);
                    break;
                case 1:
                    if (s.size() < 512) s.insert(at, 1, c);
                    break;
                default:
                    s[at] = c;
            }
        }
        return s;
    }

  private:
    std::mt19937_64 rng_;
    std::string prose_;
};

const velmar::Document& BenchDocument() {
    static const velmar::Document doc = [] {
        namespace fx = velmar::fixtures;
        fx::PcgImage image = fx::GeneratePcg({.seed = 6});
        Generator gen(6);
        std::vector<std::string> songs;
        std::vector<std::string> names;
        for (int i = 0; i < 120; ++i) {
            songs.push_back(gen.Text(300 + static_cast<std::size_t>(gen.Below(213))));
            // Titles of two words, so names repeat per song and some agree in their letters.
            names.push_back(gen.Text(6 + static_cast<std::size_t>(gen.Below(10))) + " " +
                            std::to_string(i % 3));
        }
        for (int a = 0; a < 128; ++a) {
            fx::PutListName(image, a, "Gig " + std::to_string(a));
            for (int s = 0; s < 128; ++s) {
                const int song = gen.Below(static_cast<int>(songs.size()));
                // Now and then a song was renamed in one set list: then only its comment tells.
                const int title =
                    gen.Below(10) < 2 ? gen.Below(static_cast<int>(songs.size())) : song;
                fx::PutSlotName(image, a, s, names[static_cast<std::size_t>(title)]);
                // Six in ten comments are near copies of their song's, the rest other prose.
                const std::string comment =
                    gen.Below(10) < 6
                        ? gen.Edit(songs[static_cast<std::size_t>(song)], gen.Below(40))
                        : gen.Text(300 + static_cast<std::size_t>(gen.Below(213)));
                fx::PutSlotComment(image, a, s, comment);
            }
        }
        // The searched slot holds a song whose near copies stand under other names too.
        fx::PutSlotName(image, kCurrentList, kCurrentSlot, names[0]);
        fx::PutSlotComment(image, kCurrentList, kCurrentSlot, songs[0]);
        fx::FixChecksum(image);
        velmar::Document d;
        if (!d.LoadImage(image.bytes, "bench.pcg").ok) std::abort();
        return d;
    }();
    return doc;
}

velmar::SimilarCriteria CommentOnly(int threshold) {
    velmar::SimilarCriteria c;
    c.sameName = c.similarName = c.sameComment = c.sameSound = false;
    c.similarComment = true;
    c.threshold = threshold;
    return c;
}

using SlotSet = std::set<std::pair<int, int>>;

SlotSet FinderSlots(const velmar::SimilarCriteria& criteria, velmar::CommentMethod method) {
    SlotSet slots;
    for (const auto& hit :
         velmar::FindSimilarSlots(BenchDocument(), kCurrentList, kCurrentSlot, criteria, method))
        slots.emplace(hit.list, hit.slot);
    return slots;
}

// The largest distance at which a pair of these lengths still reaches the threshold, -1 if none.
int MaxDistance(std::size_t maxLen, int threshold) {
    int k = -1;
    for (std::size_t d = 0; d <= maxLen; ++d) {
        if (velmar::SimilarityFromDistance(d, maxLen) < threshold) break;
        k = static_cast<int>(d);
    }
    return k;
}

#if VELMAR_HAVE_EDLIB
// The finder's comment criterion with edlib doing the comparisons: every named slot of every
// named set list, the comment without blanks, one call per pair with its bound.
SlotSet EdlibSlots(int threshold) {
    const velmar::Document& doc = BenchDocument();
    const std::string own = doc.GetSlotComment(kCurrentList, kCurrentSlot);
    const std::string pattern = velmar::RemoveChar(own, ' ');
    std::vector<int> bounds(513, -2);
    SlotSet slots;
    for (int a = 0; a < 128; ++a) {
        if (doc.GetListName(a).empty()) continue;
        for (int s = 0; s < 128; ++s) {
            if ((a == kCurrentList && s == kCurrentSlot) || doc.GetSlotName(a, s).empty()) continue;
            const std::string comment = doc.GetSlotComment(a, s);
            if (comment == own) continue;
            const std::string text = velmar::RemoveChar(comment, ' ');
            const std::size_t maxLen = std::max(text.size(), pattern.size());
            if (bounds[maxLen] == -2) bounds[maxLen] = MaxDistance(maxLen, threshold);
            const int k = bounds[maxLen];
            if (k < 0) continue;
            EdlibAlignResult r =
                edlibAlign(pattern.data(), static_cast<int>(pattern.size()), text.data(),
                           static_cast<int>(text.size()),
                           edlibNewAlignConfig(k, EDLIB_MODE_NW, EDLIB_TASK_DISTANCE, nullptr, 0));
            if (r.status == EDLIB_STATUS_OK && r.editDistance >= 0) slots.emplace(a, s);
            edlibFreeAlignResult(r);
        }
    }
    return slots;
}
#endif

// Every method gives the same slots, or the figures mean nothing.
void CheckAgreement(int threshold) {
    const SlotSet fast = FinderSlots(CommentOnly(threshold), velmar::CommentMethod::Fast);
    const SlotSet table = FinderSlots(CommentOnly(threshold), velmar::CommentMethod::FullTable);
    bool same = fast == table;
#if VELMAR_HAVE_EDLIB
    same = same && EdlibSlots(threshold) == fast;
#endif
    if (!same) {
        std::fprintf(stderr, "The comparisons disagree at threshold %d.\n", threshold);
        std::exit(1);
    }
    std::fprintf(stderr, "threshold %d: %zu similar comments, every method agrees\n", threshold,
                 fast.size());
}

void BM_Finder(benchmark::State& state, velmar::CommentMethod method) {
    const velmar::Document& doc = BenchDocument();
    const velmar::SimilarCriteria criteria = CommentOnly(static_cast<int>(state.range(0)));
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto result =
            velmar::FindSimilarSlots(doc, kCurrentList, kCurrentSlot, criteria, method);
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}

// All five criteria on, as a musician who ticks every box has it.
void BM_FinderAllCriteria(benchmark::State& state) {
    const velmar::Document& doc = BenchDocument();
    const velmar::SimilarCriteria all{true, true, true,
                                      true, true, static_cast<int>(state.range(0))};
    for (auto _ : state) {
        const auto result = velmar::FindSimilarSlots(doc, kCurrentList, kCurrentSlot, all);
        benchmark::DoNotOptimize(result.data());
    }
}

#if VELMAR_HAVE_EDLIB
void BM_Edlib(benchmark::State& state) {
    (void)BenchDocument();
    const int threshold = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const SlotSet slots = EdlibSlots(threshold);
        benchmark::DoNotOptimize(slots.size());
    }
}
#endif

template <typename Run>
double MedianMs(int runs, Run run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The figures that matter side by side: the finder's search and the peer's, and their ratio.
void PrintRatios() {
    for (int threshold : {50, 70, 90}) {
        const double finder = MedianMs(31, [&] {
            benchmark::DoNotOptimize(
                FinderSlots(CommentOnly(threshold), velmar::CommentMethod::Fast));
        });
#if VELMAR_HAVE_EDLIB
        const double edlib =
            MedianMs(5, [&] { benchmark::DoNotOptimize(EdlibSlots(threshold).size()); });
        std::printf("threshold %d: finder %.2f ms, edlib %.1f ms, %.1f times faster\n", threshold,
                    finder, edlib, edlib / finder);
#else
        std::printf("threshold %d: finder %.2f ms (built without edlib)\n", threshold, finder);
#endif
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Finder, FullTable, velmar::CommentMethod::FullTable)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#if VELMAR_HAVE_EDLIB
BENCHMARK(BM_Edlib)->Arg(50)->Arg(70)->Arg(90)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK_CAPTURE(BM_Finder, Fast, velmar::CommentMethod::Fast)
    ->Arg(50)
    ->Arg(70)
    ->Arg(90)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderAllCriteria)->Arg(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (int threshold : {50, 70, 90}) CheckAgreement(threshold);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    return 0;
}
