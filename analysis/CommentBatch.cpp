#include "analysis/CommentBatch.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "analysis/BatchEditDistance.h"
#include "analysis/EditDistance.h"
#include "analysis/WorkerPool.h"
#include "document/Document.h"
#include "document/Layout.h"
#include "editing/TextTools.h"

namespace velmar {

namespace {

// The comments of one set list's named slots, one after another.
struct ListCopy {
    std::vector<int> slots;  // ascending
    std::string texts;       // as read
    std::vector<std::size_t> ends;
    std::once_flag bareOnce;  // the first search that needs them works out the texts below
    std::string bare;         // the same without blanks
    std::vector<std::size_t> bareEnds;

    [[nodiscard]] static std::string_view Piece(const std::string& all,
                                                const std::vector<std::size_t>& ends,
                                                std::size_t i) {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(all).substr(begin, ends[i] - begin);
    }
    [[nodiscard]] std::string_view Text(std::size_t i) const { return Piece(texts, ends, i); }
    [[nodiscard]] std::string_view Bare(std::size_t i) const { return Piece(bare, bareEnds, i); }

    void MakeBare() {
        bare.reserve(texts.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            AppendWithoutChar(Text(i), ' ', bare);  // blanks do not count
            bareEnds.push_back(bare.size());
        }
    }
};

struct Snapshot {
    Snapshot() : lists(kSetListCount) {}
    std::uint64_t revision = 0;
    std::vector<ListCopy> lists;
};

// The copies of the last search, or new ones when the document changed since.
std::shared_ptr<Snapshot> SnapshotOf(const Document& doc) {
    static std::mutex mutex;
    static std::shared_ptr<Snapshot> last;
    const std::lock_guard lock(mutex);
    if (last && last->revision == doc.Revision()) return last;
    auto copy = std::make_shared<Snapshot>();
    copy->revision = doc.Revision();
    for (int list = 0; list < kSetListCount; ++list) {
        ListCopy& to = copy->lists[static_cast<std::size_t>(list)];
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (doc.GetSlotName(list, slot).empty()) continue;
            to.slots.push_back(slot);
            to.texts += doc.GetSlotComment(list, slot);
            to.ends.push_back(to.texts.size());
        }
    }
    last = copy;
    return last;
}

}  // namespace

// One job is one set list; jobs are taken in search order, by the workers and by the thread
// that waits for one, so the first set lists are ready first.
struct CommentBatch::Work {
    Work(std::shared_ptr<Snapshot> copies, std::string_view comment, int threshold)
        : snapshot(std::move(copies)), comment(comment), states(kSetListCount) {
        std::string bare;
        AppendWithoutChar(comment, ' ', bare);
        distance = std::make_unique<BatchEditDistance>(bare);
        patternSize = bare.size();
        bounds.resize(std::max(patternSize, kCommentSize) + 1);
        for (std::size_t len = 0; len < bounds.size(); ++len)
            bounds[len] = MaxDistanceReaching(len, threshold);
        similarWhenIdentical = SimilarityFromDistance(0, patternSize) >= threshold;
    }

    // Takes the next job and works it out; false when none is left or the batch was dropped.
    bool RunNext() {
        if (cancelled.load(std::memory_order_relaxed)) return false;
        const std::size_t j = next.fetch_add(1, std::memory_order_relaxed);
        if (j >= order.size()) return false;
        ListCopy& copy = snapshot->lists[static_cast<std::size_t>(order[j])];
        std::call_once(copy.bareOnce, [&copy] { copy.MakeBare(); });
        std::vector<DistanceQuery> queries(copy.slots.size());
        for (std::size_t i = 0; i < queries.size(); ++i) {
            const std::string_view text = copy.Bare(i);
            queries[i] = {text, bounds[std::max(patternSize, text.size())]};
        }
        std::vector<std::uint8_t>& state = states[static_cast<std::size_t>(order[j])];
        state.assign(queries.size(), 0);
        distance->Within(queries, state);
        for (std::size_t i = 0; i < queries.size(); ++i)
            if (copy.Text(i) == comment)
                state[i] =
                    static_cast<std::uint8_t>(kIdentical | (similarWhenIdentical ? kSimilar : 0));
        done[j].store(true, std::memory_order_release);
        return true;
    }

    std::shared_ptr<Snapshot> snapshot;
    std::string comment;
    std::unique_ptr<BatchEditDistance> distance;
    std::size_t patternSize = 0;
    std::vector<int> bounds;  // the largest distance that reaches the threshold, by longer length
    bool similarWhenIdentical = true;
    std::vector<int> order;                         // the set lists compared, in search order
    std::vector<int> jobOfList;                     // by set list; -1 when not compared
    std::vector<std::vector<std::uint8_t>> states;  // by set list, one per copied slot
    std::unique_ptr<std::atomic<bool>[]> done;      // by job
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cancelled{false};
};

CommentBatch::CommentBatch(const Document& doc, const std::vector<int>& lists,
                           std::string_view comment, int threshold)
    : CommentBatch(doc, lists, comment, threshold, WorkerPool::Shared()) {}

CommentBatch::CommentBatch(const Document& doc, const std::vector<int>& lists,
                           std::string_view comment, int threshold, WorkerPool& pool)
    : work_(std::make_shared<Work>(SnapshotOf(doc), comment, threshold)) {
    work_->jobOfList.assign(kSetListCount, -1);
    // The first set list is searched whatever its name; the others while they have one.
    for (int list : lists) {
        if (!work_->order.empty() && doc.GetListName(list).empty()) continue;
        work_->jobOfList[static_cast<std::size_t>(list)] = static_cast<int>(work_->order.size());
        work_->order.push_back(list);
    }
    work_->done = std::make_unique<std::atomic<bool>[]>(work_->order.size());
    for (int w = 0; w < pool.Workers(); ++w)
        pool.Post([work = work_] {
            while (work->RunNext()) {
            }
        });
}

CommentBatch::~CommentBatch() {
    work_->cancelled.store(true, std::memory_order_relaxed);
}

std::optional<int> CommentBatch::State(const Document& doc, int list, int slot) {
    if (list < 0 || list >= kSetListCount) return std::nullopt;
    const int job = work_->jobOfList[static_cast<std::size_t>(list)];
    if (job < 0) return std::nullopt;
    const ListCopy& copy = work_->snapshot->lists[static_cast<std::size_t>(list)];
    const auto at = std::lower_bound(copy.slots.begin(), copy.slots.end(), slot);
    if (at == copy.slots.end() || *at != slot) return std::nullopt;
    // Rather than wait idle for a worker, work out the jobs nobody has taken yet.
    while (!work_->done[static_cast<std::size_t>(job)].load(std::memory_order_acquire))
        if (!work_->RunNext()) std::this_thread::yield();
    const auto i = static_cast<std::size_t>(at - copy.slots.begin());
    if (doc.Revision() != work_->snapshot->revision &&
        doc.GetSlotComment(list, slot) != copy.Text(i))
        return std::nullopt;
    return work_->states[static_cast<std::size_t>(list)][i];
}

}  // namespace velmar
