#include "analysis/BatchEditDistance.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "analysis/EditDistance.h"

// The vector kernel: x86-64 with GCC or Clang on ELF systems, chosen at run time when the
// processor has 512-bit vectors.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__ELF__)
#define VELMAR_VECTOR_KERNEL 1
#define VELMAR_VECTOR_TARGET __attribute__((target("avx512f,avx512vpopcntdq,popcnt")))
#define VELMAR_VECTOR_INLINE VELMAR_VECTOR_TARGET inline __attribute__((always_inline))
#include <immintrin.h>
#endif

namespace velmar {

namespace {

constexpr int kWord = 64;
constexpr int kLanes = 8;
constexpr int kMaxBlocks = 8;  // comments are at most 512 bytes
constexpr int kMaxText = 512;  // longer texts go one by one
// Every few columns the blocks and lanes that can no longer matter are dropped.
constexpr int kPruneEvery = 8;

// What a query settles without any table: bounds, empty texts, length difference.
// -1 when it needs the computation.
int Trivially(std::size_t n, const DistanceQuery& q) {
    const int m = static_cast<int>(q.text.size());
    const int k = q.bound;
    if (k < 0) return 0;
    if (std::abs(static_cast<int>(n) - m) > k) return 0;
    if (n == 0 || m == 0) return static_cast<int>(std::max<std::size_t>(n, q.text.size())) <= k;
    return -1;
}

#if VELMAR_VECTOR_KERNEL

// GCC 12 takes the intrinsics' undefined start values for uninitialised variables.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// Eight 64-bit lanes; the lane arrays below are read and written through this type, so it may
// alias them.
using Vec = std::uint64_t __attribute__((vector_size(64), __may_alias__));

// Up to eight texts of about the same length, one per lane, each with its own table column.
// Word b of a lane holds the vertical differences +1 (pv) and -1 (mv) of rows 64b+1 .. 64b+64
// and `score` the value at row 64b+64. The lanes share the run of blocks [first, last] that is
// computed: a block enters when some lane may need it and leaves when no lane does.
struct Group {
    alignas(64) std::uint64_t pv[kMaxBlocks][kLanes];
    alignas(64) std::uint64_t mv[kMaxBlocks][kLanes];
    alignas(64) std::int64_t score[kMaxBlocks][kLanes];
    alignas(64) std::int64_t hout[kLanes];  // the last block's change at its bottom row
    // Each lane's text; what lies past its end is never looked at again, since the lane is
    // decided by then.
    alignas(64) std::uint8_t text[kLanes][kMaxText];
    alignas(64) std::int64_t m[kLanes];  // text lengths; 0 in unused lanes
    alignas(64) std::int64_t k[kLanes];  // bounds
    std::size_t query[kLanes];
    bool alive[kLanes];
    int lanes = 0;
    // The run: the blocks computed, the column reached, what is still undecided.
    int blocks = 0;
    int first = 0;
    int last = 0;
    int spare = 0;  // columns before the bottom row needs looking at again
    int j = 0;
    int maxM = 0;
    int aliveCount = 0;
    int nextEvent = 0;
};

// The value at row r (1..64b+64 within block b) of lane i's current column.
__attribute__((target("popcnt"))) int BlockRowValue(const Group& g, int lane, int b, int r) {
    const int t = r - 1 - kWord * b;
    const std::uint64_t below = t == kWord - 1 ? 0 : ~std::uint64_t{0} << (t + 1);
    return static_cast<int>(g.score[b][lane]) - std::popcount(g.pv[b][lane] & below) +
           std::popcount(g.mv[b][lane] & below);
}

// The next column after j in which a lane ends or the lanes are looked at.
int NextEvent(const Group& g, int j) {
    int next = (j / kPruneEvery + 1) * kPruneEvery;
    for (int i = 0; i < g.lanes; ++i)
        if (g.alive[i] && g.m[i] > j) next = std::min(next, static_cast<int>(g.m[i]));
    return next;
}

// Any function of three inputs in one instruction; the table is the function's truth table
// with a = 0xF0, b = 0xCC, c = 0xAA.
constexpr int kOrOfXor = 0xBE;  // (a ^ b) | c
constexpr int kOrNotOr = 0xF1;  // a | ~(b | c)
template <int kTable>
VELMAR_VECTOR_INLINE Vec Logic(Vec a, Vec b, Vec c) {
    return reinterpret_cast<Vec>(_mm512_ternarylogic_epi64(reinterpret_cast<__m512i>(a),
                                                           reinterpret_cast<__m512i>(b),
                                                           reinterpret_cast<__m512i>(c), kTable));
}

// One block of one column for all lanes in Myers' bit-parallel algorithm: pv/mv receive the
// vertical differences of the new column; the carry and the bits shifted out of the horizontal
// differences link the block to the one below.
VELMAR_VECTOR_INLINE void StepWords(Vec eq, Vec& pvWord, Vec& mvWord, __mmask8& carry, Vec& linkPh,
                                    Vec& linkMh) {
    const Vec pv = pvWord;
    const Vec mv = mvWord;
    const Vec xv = eq | mv;
    const Vec t = eq & pv;
    const Vec s1 = t + pv;
    // The carry stays a mask: lanes whose addition overflowed add one in the block below.
    const auto s1i = reinterpret_cast<__m512i>(s1);
    const Vec sum =
        reinterpret_cast<Vec>(_mm512_mask_add_epi64(s1i, carry, s1i, _mm512_set1_epi64(1)));
    carry = static_cast<__mmask8>(_mm512_cmplt_epu64_mask(s1i, reinterpret_cast<__m512i>(t)) |
                                  _mm512_cmplt_epu64_mask(reinterpret_cast<__m512i>(sum), s1i));
    // Three-input logic in one instruction each: xh = (sum ^ pv) | eq, ph = mv | ~(xh | pv),
    // and the new pv = mhShifted | ~(xv | phShifted).
    const Vec xh = Logic<kOrOfXor>(sum, pv, eq);
    const Vec ph = Logic<kOrNotOr>(mv, xh, pv);
    const Vec mh = pv & xh;
    const Vec phShifted = (ph << 1) | linkPh;
    const Vec mhShifted = (mh << 1) | linkMh;
    linkPh = ph >> 63;
    linkMh = mh >> 63;
    pvWord = Logic<kOrNotOr>(mhShifted, xv, phShifted);
    mvWord = phShifted & xv;
}

VELMAR_VECTOR_INLINE void StepBlocks(Group& g, Vec eq, int b, __mmask8& carry, Vec& linkPh,
                                     Vec& linkMh) {
    StepWords(eq, *reinterpret_cast<Vec*>(g.pv[b]), *reinterpret_cast<Vec*>(g.mv[b]), carry, linkPh,
              linkMh);
}

// The match words of each lane's byte in this column, block by block: every lane's peq row (all
// blocks) is one load, and an 8 x 8 transpose turns rows by lane into rows by block.
VELMAR_VECTOR_INLINE void MatchWords(const std::uint64_t* peq, const Group& g, int column,
                                     Vec (&eq)[kMaxBlocks]) {
    __m512i r[kLanes];
    for (int i = 0; i < kLanes; ++i)
        r[i] = _mm512_loadu_si512(peq + g.text[i][column] * kMaxBlocks);
    __m512i a[kLanes];
    for (int i = 0; i < kLanes; i += 2) {
        a[i] = _mm512_unpacklo_epi64(r[i], r[i + 1]);      // words 0 2 4 6 of lanes i, i+1
        a[i + 1] = _mm512_unpackhi_epi64(r[i], r[i + 1]);  // words 1 3 5 7
    }
    __m512i c[kLanes];
    for (int h = 0; h < kLanes; h += 4)
        for (int odd = 0; odd < 2; ++odd) {
            c[h + odd] = _mm512_shuffle_i64x2(a[h + odd], a[h + 2 + odd], 0x88);  // words 0 4 | 1 5
            c[h + 2 + odd] =
                _mm512_shuffle_i64x2(a[h + odd], a[h + 2 + odd], 0xDD);  // words 2 6 | 3 7
        }
    // c[0]: word 0/4 of lanes 0-3, c[1]: word 1/5, c[2]: word 2/6, c[3]: word 3/7; c[4..7] the
    // same for lanes 4-7.
    for (int w = 0; w < 4; ++w) {
        eq[w] = reinterpret_cast<Vec>(_mm512_shuffle_i64x2(c[w], c[4 + w], 0x88));
        eq[w + 4] = reinterpret_cast<Vec>(_mm512_shuffle_i64x2(c[w], c[4 + w], 0xDD));
    }
}

int CostToEnd(const Group& g, int n, int lane, int r, int col) {
    return std::abs((n - r) - (static_cast<int>(g.m[lane]) - col));
}

// Whether the bottom row of block `last` can matter for some lane in column j (given its value
// there) or in column j - 1 (reached diagonally). Otherwise `spare` is the number of columns the
// test may be spared: the sum tested moves by at most two a column.
bool BottomMatters(Group& g, int n, int j) {
    const int bottom = kWord * (g.last + 1);
    int spare = std::numeric_limits<int>::max();
    for (int i = 0; i < g.lanes; ++i) {
        if (!g.alive[i]) continue;
        const int now = static_cast<int>(g.score[g.last][i]) + CostToEnd(g, n, i, bottom, j);
        const int before = j == 0 ? now
                                  : static_cast<int>(g.score[g.last][i] - g.hout[i]) +
                                        CostToEnd(g, n, i, bottom, j - 1);
        const int k = static_cast<int>(g.k[i]);
        if (now <= k || before <= k) return true;
        spare = std::min(spare, (now - k - 1) / 2);
    }
    g.spare = spare;
    return false;
}

void StartBlock(Group& g, int b, std::int64_t base) {
    for (int i = 0; i < kLanes; ++i) {
        g.pv[b][i] = ~std::uint64_t{0};
        g.mv[b][i] = 0;
        g.score[b][i] = base;
    }
}

// Column 0 holds 0..n: take in every block whose cells can still matter.
void StartGroup(Group& g, int n) {
    g.blocks = (n + kWord - 1) / kWord;
    g.maxM = 0;
    for (int i = 0; i < g.lanes; ++i) g.maxM = std::max(g.maxM, static_cast<int>(g.m[i]));
    for (int i = g.lanes; i < kLanes; ++i) {
        g.alive[i] = false;
        g.m[i] = g.k[i] = 0;
    }
    g.aliveCount = g.lanes;
    g.first = g.last = 0;
    g.j = 0;
    StartBlock(g, 0, kWord);
    for (int i = 0; i < kLanes; ++i) g.hout[i] = 0;
    while (g.last + 1 < g.blocks && BottomMatters(g, n, 0)) {
        ++g.last;
        StartBlock(g, g.last, kWord * (g.last + 1));
    }
    g.spare = 0;
    g.nextEvent = NextEvent(g, 0);
}

// The lanes for which a cell of block b in column j can still lie on a path that ends within the
// bound. A cell's value plus the least cost from it to the end, the difference of what is left
// of both texts, never falls along a path; within a block that sum is smallest on the end
// cell's diagonal, since values change by at most one per row. Block 0, while computed, holds
// row 0 too: its value is the bottom value less every difference of the block.
VELMAR_VECTOR_INLINE __mmask8 RelevantLanes(const Group& g, int n, int j, int b, __mmask8 alive) {
    const __m512i diagonal = _mm512_add_epi64(
        _mm512_sub_epi64(_mm512_set1_epi64(n), _mm512_load_si512(g.m)), _mm512_set1_epi64(j));
    const int lo = b == 0 && g.first == 0 ? 0 : kWord * b + 1;
    const int hi = std::min(kWord * b + kWord, n);
    const __m512i r =
        _mm512_min_epi64(_mm512_max_epi64(diagonal, _mm512_set1_epi64(lo)), _mm512_set1_epi64(hi));
    // Bits of the rows below r: row 64b+t+1 is bit t.
    const __m512i below =
        _mm512_sllv_epi64(_mm512_set1_epi64(-1), _mm512_sub_epi64(r, _mm512_set1_epi64(kWord * b)));
    const __m512i pv = _mm512_load_si512(g.pv[b]);
    const __m512i mv = _mm512_load_si512(g.mv[b]);
    const __m512i value =
        _mm512_add_epi64(_mm512_sub_epi64(_mm512_load_si512(g.score[b]),
                                          _mm512_popcnt_epi64(_mm512_and_si512(pv, below))),
                         _mm512_popcnt_epi64(_mm512_and_si512(mv, below)));
    const __m512i sum = _mm512_add_epi64(value, _mm512_abs_epi64(_mm512_sub_epi64(diagonal, r)));
    return _mm512_mask_cmple_epi64_mask(alive, sum, _mm512_load_si512(g.k));
}

// The match words of W <= 4 blocks from `from` on, for a narrow run: each lane's words are one
// narrow load (a window past the last block reads the next byte's row, or the padding after the
// table; those words are never used), and a shorter transpose puts them in block order.
template <int W>
VELMAR_VECTOR_INLINE void MatchWindow(const std::uint64_t* peq, const Group& g, int column,
                                      int from, Vec (&eq)[4]) {
    const auto row = [&](int lane) { return peq + g.text[lane][column] * kMaxBlocks + from; };
    if constexpr (W <= 2) {
        // Two words a lane: lanes 0-3 in one vector and 4-7 in another, then even and odd words.
        __m512i z[2];
        for (int h = 0; h < 2; ++h) {
            __m512i v = _mm512_castsi128_si512(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(row(4 * h))));
            v = _mm512_inserti32x4(
                v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row(4 * h + 1))), 1);
            v = _mm512_inserti32x4(
                v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row(4 * h + 2))), 2);
            v = _mm512_inserti32x4(
                v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row(4 * h + 3))), 3);
            z[h] = v;
        }
        eq[0] = reinterpret_cast<Vec>(
            _mm512_permutex2var_epi64(z[0], _mm512_setr_epi64(0, 2, 4, 6, 8, 10, 12, 14), z[1]));
        if constexpr (W == 2)
            eq[1] = reinterpret_cast<Vec>(_mm512_permutex2var_epi64(
                z[0], _mm512_setr_epi64(1, 3, 5, 7, 9, 11, 13, 15), z[1]));
    } else {
        // Four words a lane: lanes in pairs, then words 0/1 and 2/3 of lanes 0-3 and 4-7.
        __m512i z[4];
        for (int i = 0; i < kLanes; i += 2)
            z[i / 2] = _mm512_inserti64x4(
                _mm512_castsi256_si512(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row(i)))),
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row(i + 1))), 1);
        const __m512i pairLow = _mm512_setr_epi64(0, 4, 8, 12, 1, 5, 9, 13);
        const __m512i pairHigh = _mm512_setr_epi64(2, 6, 10, 14, 3, 7, 11, 15);
        const __m512i halfLow = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
        const __m512i halfHigh = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
        const __m512i t01 = _mm512_permutex2var_epi64(z[0], pairLow, z[1]);
        const __m512i t23 = _mm512_permutex2var_epi64(z[0], pairHigh, z[1]);
        const __m512i u01 = _mm512_permutex2var_epi64(z[2], pairLow, z[3]);
        const __m512i u23 = _mm512_permutex2var_epi64(z[2], pairHigh, z[3]);
        eq[0] = reinterpret_cast<Vec>(_mm512_permutex2var_epi64(t01, halfLow, u01));
        eq[1] = reinterpret_cast<Vec>(_mm512_permutex2var_epi64(t01, halfHigh, u01));
        eq[2] = reinterpret_cast<Vec>(_mm512_permutex2var_epi64(t23, halfLow, u23));
        if constexpr (W == 4)
            eq[3] = reinterpret_cast<Vec>(_mm512_permutex2var_epi64(t23, halfHigh, u23));
    }
}

// Columns in which nothing but the computation happens (no lane ends, no look, the rows below
// the run need no test), for a run of W blocks: the blocks stay in registers throughout.
template <int W>
VELMAR_VECTOR_TARGET void RunColumns(const std::uint64_t* peq, Group& g, int columns) {
    const int first = g.first;
    Vec pv[W];
    Vec mv[W];
    for (int w = 0; w < W; ++w) {
        pv[w] = *reinterpret_cast<const Vec*>(g.pv[first + w]);
        mv[w] = *reinterpret_cast<const Vec*>(g.mv[first + w]);
    }
    Vec score = *reinterpret_cast<const Vec*>(g.score[first + W - 1]);
    Vec hout = {};
    const Vec one = {1, 1, 1, 1, 1, 1, 1, 1};
    for (int c = 0; c < columns; ++c) {
        Vec eq[4];
        MatchWindow<W>(peq, g, g.j + c, first, eq);
        __mmask8 carry = 0;
        Vec linkPh = one;
        Vec linkMh = {};
        for (int w = 0; w < W; ++w) StepWords(eq[w], pv[w], mv[w], carry, linkPh, linkMh);
        hout = linkPh - linkMh;
        score += hout;
    }
    for (int w = 0; w < W; ++w) {
        *reinterpret_cast<Vec*>(g.pv[first + w]) = pv[w];
        *reinterpret_cast<Vec*>(g.mv[first + w]) = mv[w];
    }
    *reinterpret_cast<Vec*>(g.score[first + W - 1]) = score;
    *reinterpret_cast<Vec*>(g.hout) = hout;
    g.j += columns;
    g.spare -= columns;
}

// As many columns as need no bookkeeping at once, when the run is narrow; false when none.
VELMAR_VECTOR_TARGET bool RunQuietColumns(const std::uint64_t* peq, Group& g) {
    const int columns = std::min(g.spare, g.nextEvent - g.j - 1);
    if (columns <= 0 || g.aliveCount == 0) return false;
    switch (g.last - g.first + 1) {
        case 1:
            RunColumns<1>(peq, g, columns);
            return true;
        case 2:
            RunColumns<2>(peq, g, columns);
            return true;
        case 3:
            RunColumns<3>(peq, g, columns);
            return true;
        case 4:
            RunColumns<4>(peq, g, columns);
            return true;
        default:
            return false;
    }
}

// Works out the group's next column; false once every lane is decided.
VELMAR_VECTOR_TARGET bool StepColumn(const std::uint64_t* peq, int n, Group& g,
                                     std::span<std::uint8_t> within) {
    if (g.j >= g.maxM || g.aliveCount == 0) return false;
    const int j = ++g.j;
    Vec eq[kMaxBlocks];
    MatchWords(peq, g, j - 1, eq);
    const Vec one = {1, 1, 1, 1, 1, 1, 1, 1};
    __mmask8 carry = 0;
    Vec linkPh = one;  // row 0, and the row above a dropped block, grow by one per column
    Vec linkMh = {};
    // The stores through the lane vectors may alias the group's fields: read the run once.
    const int first = g.first;
    const int last = g.last;
    for (int b = first; b <= last; ++b) StepBlocks(g, eq[b], b, carry, linkPh, linkMh);
    // Only the last block's bottom value is kept up to date; a look works out the others.
    *reinterpret_cast<Vec*>(g.hout) = linkPh - linkMh;
    *reinterpret_cast<Vec*>(g.score[g.last]) += linkPh - linkMh;
    // Cells below the run can matter when its last row did, in this column or the one before.
    // The new block's previous column is its top neighbour's value growing by one per row: a
    // real path cost, so no value is ever too low.
    if (g.spare > 0) {
        --g.spare;
    } else {
        while (g.last + 1 < g.blocks && BottomMatters(g, n, j)) {
            const int b = ++g.last;
            const Vec above = *reinterpret_cast<const Vec*>(g.score[b - 1]);
            const Vec hout = *reinterpret_cast<const Vec*>(g.hout);
            StartBlock(g, b, 0);
            *reinterpret_cast<Vec*>(g.score[b]) = above - hout + kWord;
            StepBlocks(g, eq[b], b, carry, linkPh, linkMh);
            *reinterpret_cast<Vec*>(g.hout) = linkPh - linkMh;
            *reinterpret_cast<Vec*>(g.score[b]) += linkPh - linkMh;
            g.spare = 0;
        }
        // With the last block in the run nothing can enter until a look trims it.
        if (g.last + 1 == g.blocks) g.spare = std::numeric_limits<int>::max() / 2;
    }

    // Lanes end, or are looked at, only now and then.
    if (j < g.nextEvent) return true;
    const bool look = j % kPruneEvery == 0;
    for (int i = 0; i < g.lanes; ++i) {
        if (!g.alive[i] || j != g.m[i]) continue;
        within[g.query[i]] = g.last == g.blocks - 1 && g.first <= g.last &&
                             BlockRowValue(g, i, g.blocks - 1, n) <= g.k[i];
        g.alive[i] = false;
        --g.aliveCount;
    }
    if (look && g.aliveCount > 0) {
        // Each block's bottom value from the one below it: less all the differences in between.
        for (int b = g.last - 1; b >= g.first; --b) {
            const __m512i below = _mm512_load_si512(g.score[b + 1]);
            const __m512i ups = _mm512_popcnt_epi64(_mm512_load_si512(g.pv[b + 1]));
            const __m512i downs = _mm512_popcnt_epi64(_mm512_load_si512(g.mv[b + 1]));
            _mm512_store_si512(g.score[b], _mm512_add_epi64(_mm512_sub_epi64(below, ups), downs));
        }
        __mmask8 alive = 0;
        for (int i = 0; i < g.lanes; ++i) alive |= static_cast<__mmask8>(g.alive[i] ? 1 << i : 0);
        __mmask8 relevant[kMaxBlocks] = {};
        __mmask8 any = 0;
        for (int b = g.first; b <= g.last; ++b)
            any |= relevant[b] = RelevantLanes(g, n, j, b, alive);
        // A lane none of whose cells can still make it is decided: not within its bound.
        for (int i = 0; i < g.lanes; ++i) {
            if (!g.alive[i] || (any >> i & 1) != 0) continue;
            within[g.query[i]] = 0;
            g.alive[i] = false;
            --g.aliveCount;
        }
        if (g.aliveCount > 0) {
            while (g.last > g.first && relevant[g.last] == 0) {
                --g.last;
                g.spare = 0;
            }
            while (g.first < g.last && relevant[g.first] == 0) ++g.first;
        }
    }
    g.nextEvent = NextEvent(g, j);
    return true;
}

VELMAR_VECTOR_TARGET void VectorWithin(const std::uint64_t* peq, int n, std::string_view pattern,
                                       std::span<const DistanceQuery> queries,
                                       std::span<std::uint8_t> within) {
    // Texts of about the same length share a group, so its lanes end about together.
    std::vector<std::size_t> order;
    order.reserve(queries.size());
    for (std::size_t q = 0; q < queries.size(); ++q) {
        const int settled = Trivially(static_cast<std::size_t>(n), queries[q]);
        if (settled >= 0)
            within[q] = static_cast<std::uint8_t>(settled);
        else if (queries[q].text.size() > static_cast<std::size_t>(kMaxText))
            within[q] = BoundedEditDistance(pattern).Distance(queries[q].text, queries[q].bound) <=
                        queries[q].bound;
        else
            order.push_back(q);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return queries[a].text.size() < queries[b].text.size();
    });
    static thread_local Group group;
    std::size_t at = 0;
    const auto load = [&](Group& g) {
        if (at >= order.size()) return false;
        g.lanes = static_cast<int>(std::min<std::size_t>(kLanes, order.size() - at));
        for (int i = 0; i < g.lanes; ++i) {
            const std::size_t q = order[at + static_cast<std::size_t>(i)];
            const std::string_view text = queries[q].text;
            g.m[i] = static_cast<std::int64_t>(text.size());
            g.k[i] = queries[q].bound;
            g.query[i] = q;
            g.alive[i] = true;
            std::memcpy(g.text[i], text.data(), text.size());
        }
        at += static_cast<std::size_t>(g.lanes);
        StartGroup(g, n);
        return true;
    };
    while (load(group))
        while (RunQuietColumns(peq, group) || StepColumn(peq, n, group, within)) {
        }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool CpuHasVectors() {
    static const bool has =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
    return has;
}

#endif

}  // namespace

BatchEditDistance::BatchEditDistance(std::string_view pattern)
    : pattern_(pattern), peq_(256 * kMaxBlocks + kMaxBlocks, 0) {
    if (pattern_.size() > static_cast<std::size_t>(kWord * kMaxBlocks)) return;
    for (std::size_t i = 0; i < pattern_.size(); ++i) {
        const auto c = static_cast<unsigned char>(pattern_[i]);
        peq_[c * kMaxBlocks + i / kWord] |= std::uint64_t{1} << (i % kWord);
    }
}

bool BatchEditDistance::Vectorized() const {
#if VELMAR_VECTOR_KERNEL
    return CpuHasVectors() && pattern_.size() <= static_cast<std::size_t>(kWord * kMaxBlocks);
#else
    return false;
#endif
}

void BatchEditDistance::Within(std::span<const DistanceQuery> queries,
                               std::span<std::uint8_t> within, Kernel kernel) const {
#if VELMAR_VECTOR_KERNEL
    if (kernel == Kernel::Best && Vectorized()) {
        VectorWithin(peq_.data(), static_cast<int>(pattern_.size()), pattern_, queries, within);
        return;
    }
#endif
    (void)kernel;
    const BoundedEditDistance one(pattern_);
    for (std::size_t q = 0; q < queries.size(); ++q) {
        const int settled = Trivially(pattern_.size(), queries[q]);
        within[q] = static_cast<std::uint8_t>(
            settled >= 0 ? settled
                         : one.Distance(queries[q].text, queries[q].bound) <= queries[q].bound);
    }
}

}  // namespace velmar
