/*
 * StepJournal keeps non-overlapping pieces of the oldest bytes of every position a step wrote.
 * Record fills only the gaps not yet covered, and RecordOlder rebuilds the pieces with an earlier
 * entry's old bytes taking the lead. Finish joins touching pieces into runs and cuts them into the
 * ranges that differ from the image.
 */
#include "document/UndoJournal.h"

#include <algorithm>
#include <iterator>

namespace velmar {

namespace {

// Appends the changed runs of old[i] against now[i] (both from `start`) to `out`.
void AddChangedRanges(std::size_t start, std::span<const std::uint8_t> old,
                      std::span<const std::uint8_t> now, std::vector<UndoRange>& out) {
    // Needs now at least as long as old.
    const std::size_t n = old.size();
    std::size_t from = 0;
    while (from < n) {
        const auto differs = std::mismatch(old.begin() + from, old.end(), now.begin() + from);
        if (differs.first == old.end()) return;
        const std::size_t first = static_cast<std::size_t>(differs.first - old.begin());
        std::size_t last = first;
        for (;;) {
            // The search looks at the kMaxEqualRun bytes after last. Differences at 3 and 19
            // become one range from 3 to 19 that carries 15 equal bytes; differences at 3 and 20
            // become two ranges.
            const std::size_t limit = std::min(n, last + 1 + StepJournal::kMaxEqualRun);
            const auto next =
                std::mismatch(old.begin() + last + 1, old.begin() + limit, now.begin() + last + 1);
            if (next.first == old.begin() + limit) break;
            last = static_cast<std::size_t>(next.first - old.begin());
        }
        out.push_back({start + first,
                       {old.begin() + first, old.begin() + last + 1},
                       {now.begin() + first, now.begin() + last + 1}});
        from = last + 1;
    }
}

}  // namespace

void StepJournal::Record(std::size_t pos, std::span<const std::uint8_t> current) {
    const std::size_t end = pos + current.size();
    // The first piece that ends after pos.
    auto it = pieces_.upper_bound(pos);
    if (it != pieces_.begin()) {
        const auto prev = std::prev(it);
        if (prev->first + prev->second.size() > pos) it = prev;
    }
    std::size_t at = pos;
    while (at < end) {
        if (it != pieces_.end() && it->first <= at) {
            // Recorded already, with older bytes.
            at = it->first + it->second.size();
            ++it;
            continue;
        }
        // The gap runs to the next piece or to the end of the write.
        const std::size_t gapEnd = it == pieces_.end() ? end : std::min(end, it->first);
        const auto bytes = current.subspan(at - pos, gapEnd - at);
        // Writes that run forward grow the piece they continue instead of starting another.
        const auto prev = it == pieces_.begin() ? pieces_.end() : std::prev(it);
        // Example: a piece of 4 bytes at 10 and Record(14, 3) give a single piece of 7 bytes at
        // 10.
        if (prev != pieces_.end() && prev->first + prev->second.size() == at)
            prev->second.insert(prev->second.end(), bytes.begin(), bytes.end());
        else
            pieces_.emplace_hint(it, at, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        at = gapEnd;
    }
}

void StepJournal::RecordOlder(std::span<const UndoRange> older) {
    StepJournal merged;
    // Recording the older bytes first means the step's own pieces only fill positions the earlier
    // entry did not cover.
    for (const UndoRange& range : older) merged.Record(range.pos, range.oldBytes);
    for (const auto& [pos, bytes] : pieces_) merged.Record(pos, bytes);
    pieces_ = std::move(merged.pieces_);
}

std::vector<UndoRange> StepJournal::Finish(std::span<const std::uint8_t> image) {
    std::vector<UndoRange> ranges;
    auto it = pieces_.begin();
    while (it != pieces_.end()) {
        // One run of touching pieces.
        const std::size_t start = it->first;
        // Touching pieces are joined so AddChangedRanges can join differences across piece
        // borders.
        std::vector<std::uint8_t> old = std::move(it->second);
        for (++it; it != pieces_.end() && it->first == start + old.size(); ++it)
            old.insert(old.end(), it->second.begin(), it->second.end());
        // The run must lie inside image.
        AddChangedRanges(start, old, image.subspan(start, old.size()), ranges);
    }
    pieces_.clear();
    return ranges;
}

}  // namespace velmar
