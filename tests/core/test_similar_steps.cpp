#include <gtest/gtest.h>

#include "DocTestSupport.h"
#include "analysis/SimilarSlots.h"

namespace velmar {
namespace {

// The comments are compared ahead when the search starts; a comment edited between the steps
// must be judged as it stands when its own step comes.
TEST(SimilarSearchSteps, CommentEditedBetweenStepsCounts) {
    struct Case {
        const char* before;
        const char* after;
        bool hit;
    } cases[] = {
        {"zzzzzzzzzz", "abcdefghij x", true},   // became similar
        {"abcdefghij x", "zzzzzzzzzz", false},  // stopped being similar
    };
    for (const auto& c : cases) {
        Document doc;
        testing::LoadOrDie(doc, testing::BlankImage());
        doc.SetSlotName(0, 0, "Song");
        doc.SetSlotComment(0, 0, "abcdefghij", false);
        doc.SetSlotName(0, 5, "Other");
        doc.SetSlotComment(0, 5, c.before, false);
        SimilarCriteria criteria;
        criteria.sameName = criteria.similarName = false;
        criteria.similarComment = true;
        SimilarSearch search(doc, 0, 0, criteria);
        ASSERT_TRUE(search.Step());  // slot 0 of set list 0: the list is prepared here
        doc.SetSlotComment(0, 5, c.after, false);
        search.RunToEnd();
        const bool found = std::any_of(search.Hits().begin(), search.Hits().end(),
                                       [](const SimilarHit& h) { return h.list == 0 && h.slot == 5; });
        EXPECT_EQ(found, c.hit) << c.before << " -> " << c.after;
    }
}

// The comments are copied once and kept while the document stays the same; searches that follow
// an edit, a newer request or another document must still agree with the plain table.
TEST(SimilarSearchSteps, KeptCopiesFollowTheDocument) {
    const auto sameAsTable = [](const Document& doc, const SimilarCriteria& criteria) {
        const auto fast = FindSimilarSlots(doc, 0, 0, criteria);
        const auto plain = FindSimilarSlots(doc, 0, 0, criteria, CommentMethod::FullTable);
        ASSERT_EQ(fast.size(), plain.size());
        for (std::size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(fast[i].slot, plain[i].slot);
            EXPECT_EQ(fast[i].commentState, plain[i].commentState);
        }
    };
    SimilarCriteria criteria;
    criteria.sameName = criteria.similarName = false;
    criteria.similarComment = true;
    Document doc;
    testing::LoadOrDie(doc, testing::BlankImage());
    doc.SetSlotName(0, 0, "Song");
    doc.SetSlotComment(0, 0, "abcdefghij klmnop", false);
    for (int s = 1; s < 40; ++s) {
        doc.SetSlotName(0, s, "Other");
        doc.SetSlotComment(0, s, s % 2 ? "abcdefghij klmxyz" : "zzzzzzzz", false);
    }
    sameAsTable(doc, criteria);
    // Edited since the last search: one similar comment goes, one comes.
    doc.SetSlotComment(0, 1, "qqqqqqqq", false);
    doc.SetSlotComment(0, 2, "abcdefghij klmnoq", false);
    sameAsTable(doc, criteria);
    // A request dropped half way leaves nothing behind for the next one.
    {
        SimilarSearch dropped(doc, 0, 0, criteria);
        ASSERT_TRUE(dropped.Step());
    }
    criteria.threshold = 90;
    sameAsTable(doc, criteria);
    // Another document with other comments in the same places.
    Document other;
    testing::LoadOrDie(other, testing::BlankImage());
    other.SetSlotName(0, 0, "Song");
    other.SetSlotComment(0, 0, "abcdefghij klmnop", false);
    other.SetSlotName(0, 3, "Other");
    other.SetSlotComment(0, 3, "zzzzzzzz", false);
    other.SetSlotName(0, 4, "Other");
    other.SetSlotComment(0, 4, "abcdefghij klmnoq", false);
    sameAsTable(other, criteria);
    EXPECT_EQ(FindSimilarSlots(other, 0, 0, criteria).size(), 1U);
}

}  // namespace
}  // namespace velmar
