/*
 * Runs the similar-slot search one slot per step. The constructor reads the shown slot's name,
 * comment and sound, puts its set list first in the search order with the others after it in index
 * order, and for the fast method with similar comments on starts a CommentBatch that compares
 * comments ahead. Step hands the slot at (order_[orderPos_], slot_) to CompareSlot and moves on;
 * NextList passes over set lists without a name. CompareSlot tests the criteria lazily, taking the
 * batch's answer when it has one, and records a SimilarHit with a state per field. HitLabel and
 * RelabelHit build the grid label and CopyToHit copies a field of the shown slot to a hit.
 */
#include "analysis/SimilarSlots.h"

#include <optional>

#include "analysis/CommentBatch.h"
#include "analysis/EditDistance.h"
#include "analysis/Reports.h"
#include "document/Document.h"
#include "editing/TextTools.h"

namespace velmar {

std::string HitLabel(int currentList, int list, int slot, std::string_view name) {
    std::string label = list == currentList
                            ? "Slot " + ThreeDigits(slot)
                            : "List " + ThreeDigits(list) + " Slot " + ThreeDigits(slot);
    label += "\r\n";
    label += name;
    return label;
}

std::string RelabelHit(std::string_view label, std::string_view newName) {
    // Without a CR LF `lineEnd` is npos and the whole label is kept as the first line.
    const std::size_t lineEnd = label.find("\r\n");
    std::string out(label.substr(0, lineEnd));
    out += "\r\n";
    out += newName;
    return out;
}

bool CopyToHit(Document& doc, int currentList, int currentSlot, SimilarHit& hit, int column) {
    switch (column) {
        case 0: {
            const std::string name = doc.GetSlotName(currentList, currentSlot);
            doc.SetSlotName(hit.list, hit.slot, name);
            // The label shows the name as the field holds it (cut to 24 bytes).
            hit.label = RelabelHit(hit.label, doc.GetSlotName(hit.list, hit.slot));
            // After the copy the field is identical to the shown slot's, hence state 2.
            hit.nameState = 2;
            return true;
        }
        case 1:
            (void)doc.SetSlotComment(hit.list, hit.slot,
                                     doc.GetSlotComment(currentList, currentSlot), true);
            hit.commentState = 2;
            return true;
        case 2:
            doc.CopySound(currentList, currentSlot, hit.list, hit.slot);
            hit.soundState = 2;
            return true;
        default:
            return false;
    }
}

SimilarSearch::SimilarSearch(const Document& doc, int currentList, int currentSlot,
                             SimilarCriteria criteria, CommentMethod method)
    : doc_(doc),
      currentList_(currentList),
      currentSlot_(currentSlot),
      criteria_(criteria),
      method_(method) {
    const bool anyBox = criteria.sameName || criteria.similarName || criteria.sameComment ||
                        criteria.similarComment || criteria.sameSound;
    name_ = doc.GetSlotName(currentList, currentSlot);
    // done_ keeps its initial true here, so Step returns false at once and the hit list stays
    // empty.
    if (!anyBox || name_.empty()) return;
    comment_ = doc.GetSlotComment(currentList, currentSlot);
    sound_ = doc.GetSoundText(currentList, currentSlot, false);
    if (method_ == CommentMethod::Fast)
        similarity_ = std::make_unique<SimilarityTest>(comment_, criteria.threshold);
    // Example: with currentList 3 the order is 3, 0, 1, 2, 4, 5 and so on.
    order_.push_back(currentList);
    for (int a = 0; a < kSetListCount; ++a)
        if (a != currentList) order_.push_back(a);
    // An empty comment never counts in the comment criteria (see hasComment), so no batch is
    // started for it.
    if (method_ == CommentMethod::Fast && criteria.similarComment && !comment_.empty())
        batch_ = std::make_unique<CommentBatch>(doc, order_, comment_, criteria.threshold);
    active_ = true;
    done_ = false;
}

SimilarSearch::~SimilarSearch() = default;

int SimilarSearch::CurrentSearchList() const {
    // orderPos_ indexes order_ only while the search is not done.
    return done_ ? -1 : order_[orderPos_];
}

void SimilarSearch::NextList() {
    slot_ = 0;
    // Other set lists take part only while they have a name; that is read when their turn comes.
    while (++orderPos_ < order_.size())
        if (!doc_.GetListName(order_[orderPos_]).empty()) return;
    done_ = true;
}

bool SimilarSearch::CommentSimilar(const std::string& comment) const {
    if (method_ == CommentMethod::FullTable)
        return TextSimilarity(comment, comment_) >= criteria_.threshold;
    return similarity_->AtLeastThreshold(comment);
}

void SimilarSearch::CompareSlot(int list, int slot) {
    // The shown slot itself and slots without a name are never hits.
    if (list == currentList_ && slot == currentSlot_) return;
    const std::string name = doc_.GetSlotName(list, slot);
    if (name.empty()) return;

    // Everything else is read and compared only when an answer needs it; the comments come
    // from the batch while it has them.
    // The batch's answer, or -1 when it has none for this slot.
    const int ahead = batch_ ? batch_->State(doc_, list, slot).value_or(-1) : -1;
    // The comment is read from the document at most once, and only when the batch has no answer
    // and a test needs the text.
    std::optional<std::string> comment;
    const auto commentText = [&]() -> const std::string& {
        if (!comment) comment = doc_.GetSlotComment(list, slot);
        return *comment;
    };
    const auto sameComment = [&] {
        return ahead >= 0 ? (ahead & CommentBatch::kIdentical) != 0 : commentText() == comment_;
    };
    std::optional<bool> similarComment;  // the costly one: worked out once, only when needed
    const auto commentSimilar = [&] {
        if (!similarComment)
            similarComment =
                ahead >= 0 ? (ahead & CommentBatch::kSimilar) != 0 : CommentSimilar(commentText());
        return *similarComment;
    };
    std::optional<bool> similarName;
    const auto nameSimilar = [&] {
        if (!similarName) similarName = IsSimilarName(name, name_);
        return *similarName;
    };
    std::optional<bool> sameSound;
    const auto soundSame = [&] {
        if (!sameSound) sameSound = doc_.GetSoundText(list, slot, false) == sound_;
        return *sameSound;
    };

    const SimilarCriteria& c = criteria_;
    const bool sameName = name == name_;
    const bool hasComment = !comment_.empty();
    // A similar test counts for an identical field only when the matching same box is on too: with
    // similarName on and sameName off, a slot of the same name is not a hit by name. The || chain
    // stops at the first true term, so the costly similarity tests run only when cheaper ones
    // fail.
    const bool hit =
        (c.sameName && sameName) || (c.sameComment && hasComment && sameComment()) ||
        (c.sameSound && soundSame()) ||
        (c.similarName && (c.sameName || !sameName) && nameSimilar()) ||
        (c.similarComment && hasComment && (c.sameComment || !sameComment()) && commentSimilar());
    if (!hit) return;

    SimilarHit h;
    h.list = list;
    h.slot = slot;
    // Once a hit is found every state is needed; the memoized results keep each test from running
    // twice.
    h.nameState = sameName ? 2 : nameSimilar() ? 1 : 0;
    h.commentState = sameComment() ? 2 : commentSimilar() ? 1 : 0;
    h.soundState = soundSame() ? 2 : 0;
    h.label = HitLabel(currentList_, list, slot, name);
    hits_.push_back(std::move(h));
}

bool SimilarSearch::Step() {
    if (done_) return false;
    CompareSlot(order_[orderPos_], slot_);
    if (++slot_ >= kSlotCount) NextList();
    return !done_;
}

bool SimilarSearch::StepSetList() {
    if (done_) return false;
    // Step moves orderPos_ on after the list's last slot, which ends this loop.
    const std::size_t list = orderPos_;
    while (!done_ && orderPos_ == list) Step();
    return !done_;
}

void SimilarSearch::RunToEnd() {
    while (Step()) {
    }
}

std::vector<SimilarHit> FindSimilarSlots(const Document& doc, int currentList, int currentSlot,
                                         const SimilarCriteria& criteria, CommentMethod method) {
    SimilarSearch search(doc, currentList, currentSlot, criteria, method);
    // TakeHits moves the hits out, leaving the search's own list empty.
    search.RunToEnd();
    return search.TakeHits();
}

}  // namespace velmar
