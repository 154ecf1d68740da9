#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The similar-slot finder's comment comparisons for a whole search, worked out ahead on every
// core. The comments are copied on the calling thread (the workers see only the copies) and
// the copies, with their texts without blanks, are kept for the next search while the document
// does not change. The search asks for each slot's answer when its step comes and gets it only
// while the slot's comment is still the one copied, so an edit made meanwhile is judged anew.
namespace velmar {

class Document;
class WorkerPool;

class CommentBatch {
  public:
    // What a slot's comment is to the shown slot's: bit 1 identical, bit 0 similar (at or
    // above the threshold).
    static constexpr int kSimilar = 1;
    static constexpr int kIdentical = 2;

    // Starts comparing `comment`, the shown slot's, with the comment of every named slot of
    // the set lists in `lists` at `threshold`, the first set lists first.
    CommentBatch(const Document& doc, const std::vector<int>& lists, std::string_view comment,
                 int threshold);
    CommentBatch(const Document& doc, const std::vector<int>& lists, std::string_view comment,
                 int threshold, WorkerPool& pool);
    // Workers drop what is left of a batch nobody waits for.
    ~CommentBatch();
    CommentBatch(const CommentBatch&) = delete;
    CommentBatch& operator=(const CommentBatch&) = delete;

    // The answer for a named slot; nothing when its comment is no longer the one copied (or it
    // was not named then). Helps with the work, or waits, until the slot's set list is done.
    [[nodiscard]] std::optional<int> State(const Document& doc, int list, int slot);

  private:
    struct Work;
    std::shared_ptr<Work> work_;
};

}  // namespace velmar
