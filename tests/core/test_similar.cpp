/*
 * Checks how FindSimilarSlots and the stepwise SimilarSearch judge and order other slots against a
 * current slot. Every hit carries three marks, for name, comment and sound: in the expected
 * values, 2 means the same, 1 similar at or above the threshold, and 0 neither. Parameterised
 * cases place two slots in set list 2 and run both comment methods, which must agree. Further
 * tests cover an empty search, the order of hits across set lists, stepping a search, hit labels,
 * and copying fields into a hit as undoable commands.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "analysis/SimilarSlots.h"
#include "document/Document.h"

namespace velmar {
namespace {

using fixtures::PutListName;
using fixtures::PutSlotComment;
using fixtures::PutSlotName;
using fixtures::PutSound;

using States = std::array<int, 3>;  // name, comment, sound

// Letters other than the five listed are ignored. Every box starts off, and the threshold defaults
// to 50.
SimilarCriteria Criteria(const std::string& boxes, int threshold = 50) {
    // Letters for the boxes switched on: N same name, n similar name, C same comment,
    // c similar comment, S same sound.
    SimilarCriteria c{false, false, false, false, false, threshold};
    for (char b : boxes) {
        if (b == 'N') c.sameName = true;
        if (b == 'n') c.similarName = true;
        if (b == 'C') c.sameComment = true;
        if (b == 'c') c.similarComment = true;
        if (b == 'S') c.sameSound = true;
    }
    return c;
}

// The current slot is always (2, 10) and the candidate is (2, 20), both in set list 2.
struct StateCase {
    const char* what;
    std::string curName, curComment;
    std::string name, comment;
    bool otherSound;  // the candidate has another sound than the current slot
    SimilarCriteria criteria;
    std::optional<States> expected;  // nothing: not a hit
};

class SimilarStatesTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(SimilarStatesTest, CriteriaAndMarks) {
    const StateCase& c = GetParam();
    fixtures::PcgImage image = testing::BlankImage();
    PutSlotName(image, 2, 10, c.curName);
    PutSlotComment(image, 2, 10, c.curComment);
    PutSlotName(image, 2, 20, c.name);
    PutSlotComment(image, 2, 20, c.comment);
    // Without this call both slots keep the blank image's sound, so their sound mark is 2.
    if (c.otherSound) PutSound(image, 2, 20, 1, 3, 44);
    Document doc;
    testing::LoadOrDie(doc, image);
    // Fast and FullTable must give the same hits and marks, or the case fails under one of them.
    for (CommentMethod method : {CommentMethod::Fast, CommentMethod::FullTable}) {
        const std::vector<SimilarHit> hits = FindSimilarSlots(doc, 2, 10, c.criteria, method);
        if (!c.expected) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_EQ(hits.size(), 1U);
        EXPECT_EQ(hits[0].slot, 20);
        EXPECT_EQ((States{hits[0].nameState, hits[0].commentState, hits[0].soundState}),
                  *c.expected);
    }
}

// Worked numbers: "Hello" and "hello" are one edit apart over 5 letters, 20 per cent off, so their
// similarity is 80, a hit at threshold 80 but not at 81. "abcd" and "abce" score 75, so the
// threshold counts as reached when equal. An identical name or comment is marked 2, not similar,
// so with only the similar box on it admits nobody. "a b c" against "abc" is judged with blanks
// removed and scores 100, yet it is marked 1 because the texts differ.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimilarStatesTest,
    ::testing::Values(
        StateCase{"letters_agree", "Pad 1", "", "PAD-2", "", false, Criteria("Nn"),
                  States{1, 2, 2}},
        StateCase{"no_letters_agree", "001", "", "002", "", true, Criteria("n"), States{1, 2, 0}},
        StateCase{"different_names", "Pad", "", "Bass", "", false, Criteria("Nn"), std::nullopt},
        StateCase{"same_off_similar_on", "Pad", "", "Pad", "", false, Criteria("n"), std::nullopt},
        StateCase{"same_off_found_by_sound", "Pad", "", "Pad", "", false, Criteria("nS"),
                  States{2, 2, 2}},
        StateCase{"other_sound", "Pad", "", "Bass", "", true, Criteria("S"), std::nullopt},
        StateCase{"blanks_removed", "A", "a b c", "B", "abc", true, Criteria("c"), States{0, 1, 0}},
        StateCase{"same_comment", "A", "x y", "B", "x y", true, Criteria("C"), States{0, 2, 0}},
        StateCase{"same_comment_not_similar", "A", "x y", "B", "x y", true, Criteria("c"),
                  std::nullopt},
        StateCase{"case_counts_80", "A", "Hello", "B", "hello", true, Criteria("c", 80),
                  States{0, 1, 0}},
        StateCase{"case_counts_81", "A", "Hello", "B", "hello", true, Criteria("c", 81),
                  std::nullopt},
        StateCase{"threshold_inclusive", "A", "abcd", "B", "abce", true, Criteria("c", 75),
                  States{0, 1, 0}},
        StateCase{"below_threshold", "A", "abcd", "B", "abce", true, Criteria("c", 76),
                  std::nullopt},
        // A hit by name still gets its comment judged against the threshold.
        StateCase{"name_hit_comment_far", "Pad", "abcd", "Pad", "wxyz", true, Criteria("N"),
                  States{2, 0, 0}},
        // An empty current comment admits nobody by comment; the marks still tell.
        StateCase{"empty_current_comment", "Pad", "", "Bass", "", false, Criteria("CcS"),
                  States{0, 2, 2}},
        StateCase{"empty_current_other_text", "Pad", "", "Bass", "x", false, Criteria("CcS"),
                  States{0, 0, 2}},
        StateCase{"empty_current_blank_other", "Pad", "", "Bass", "   ", false, Criteria("CcS"),
                  States{0, 1, 2}},
        // Two comments that are empty once blanks are removed are identical (100).
        StateCase{"both_blank", "A", "  ", "B", "", true, Criteria("c", 90), States{0, 1, 0}},
        StateCase{"no_name_never_a_hit", "Pad", "", "", "", false, Criteria("NnCcS"),
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SimilarSearch, NothingToSearch) {
    fixtures::PcgImage image = testing::BlankImage();
    PutSlotName(image, 0, 1, "Pad");  // same sound and name as the named current slot below
    PutSlotName(image, 0, 2, "Pad");
    Document doc;
    testing::LoadOrDie(doc, image);
    // The current slot (0, 5) has no name, so the search is done before it starts and shows no
    // panel.
    const SimilarSearch unnamed(doc, 0, 5, Criteria("NnCcS"));  // current slot without a name
    EXPECT_FALSE(unnamed.Active());
    EXPECT_TRUE(unnamed.Done());
    EXPECT_FALSE(unnamed.ShowsSearchingPanel());
    EXPECT_TRUE(FindSimilarSlots(doc, 0, 5, Criteria("NnCcS")).empty());
    // With no box switched on, nothing is searched, even though slot 1 has a match in slot 2.
    EXPECT_TRUE(FindSimilarSlots(doc, 0, 1, Criteria("")).empty());  // no box on
    EXPECT_FALSE(SimilarSearch(doc, 0, 1, Criteria("NS")).ShowsSearchingPanel());
    // Of these two criteria, only the one with the similar-comment box shows the searching panel.
    EXPECT_TRUE(SimilarSearch(doc, 0, 1, Criteria("c")).ShowsSearchingPanel());
}

class SimilarOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures::PcgImage image = testing::BlankImage();
        // Set list 3 gets no name on purpose, so the slot placed in it is skipped.
        for (int a : {0, 4, 5, 6, 127}) PutListName(image, a, "Gig");
        // Current slot (5, 10); set list 3 has no name, so its slot is not searched.
        for (auto [a, s] : std::vector<std::pair<int, int>>{
                 {127, 127}, {6, 0}, {5, 3}, {5, 10}, {5, 100}, {4, 1}, {3, 2}, {0, 7}})
            PutSlotName(image, a, s, "Intro");
        testing::LoadOrDie(doc_, image);
    }
    Document doc_;
};

TEST_F(SimilarOrderTest, CurrentListFirstThenTheOthersInOrder) {
    const std::vector<SimilarHit> hits = FindSimilarSlots(doc_, 5, 10, Criteria("N"));
    std::vector<std::string> labels;
    for (const SimilarHit& h : hits) labels.push_back(h.label);
    // Hits in the current set list come first and are labelled without a list number. The other
    // named lists follow in ascending order, and the current slot (5, 10) is never its own hit.
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "Slot 003\r\nIntro", "Slot 100\r\nIntro", "List 000 Slot 007\r\nIntro",
                          "List 004 Slot 001\r\nIntro", "List 006 Slot 000\r\nIntro",
                          "List 127 Slot 127\r\nIntro"}));
    ASSERT_EQ(hits.size(), 6U);
    EXPECT_EQ(hits[2].list, 0);
    EXPECT_EQ(hits[2].slot, 7);
}

// StepSetList finishes list 5 in one call with 2 hits, then the search moves to list 0. 128 calls
// to Step cover list 0 and find slot 7; after that, the current list is 4 because lists 1 to 3
// have no name. RunToEnd collects the rest, -1 marks the finished search, and any further Step
// returns false.
TEST_F(SimilarOrderTest, StepsGiveTheSameHitsAndCanStopEarly) {
    SimilarSearch search(doc_, 5, 10, Criteria("N"));
    EXPECT_EQ(search.CurrentSearchList(), 5);
    EXPECT_TRUE(search.StepSetList());  // the current set list is done first
    EXPECT_EQ(search.Hits().size(), 2U);
    EXPECT_EQ(search.CurrentSearchList(), 0);
    for (int i = 0; i < 128; ++i) search.Step();
    EXPECT_EQ(search.CurrentSearchList(), 4);  // 1..3 have no name
    EXPECT_EQ(search.Hits().size(), 3U);       // a newer request would drop the search here
    search.RunToEnd();
    EXPECT_TRUE(search.Done());
    EXPECT_EQ(search.CurrentSearchList(), -1);
    EXPECT_EQ(search.Hits().size(), 6U);
    EXPECT_FALSE(search.Step());
}

TEST(SimilarSearch, KeepsEveryHit) {
    fixtures::PcgImage image = testing::BlankImage();
    for (int a = 0; a < 3; ++a) {
        PutListName(image, a, "Gig");
        for (int s = 0; s < 128; ++s) PutSlotName(image, a, s, "Song");
    }
    Document doc;
    testing::LoadOrDie(doc, image);
    // 3 lists of 128 slots make 384 named slots; leaving out the current slot gives 383, so no hit
    // is dropped.
    EXPECT_EQ(FindSimilarSlots(doc, 1, 0, Criteria("Nn")).size(), 383U);
}

TEST(SimilarLabels, LabelAndRelabel) {
    // The first argument is the current list: list 3 matches list 3 in the second call, so that
    // label has no list part.
    EXPECT_EQ(HitLabel(3, 5, 12, "Intro"), "List 005 Slot 012\r\nIntro");
    EXPECT_EQ(HitLabel(3, 3, 0, "Pad"), "Slot 000\r\nPad");
    EXPECT_EQ(RelabelHit("List 005 Slot 012\r\nIntro", "Outro"), "List 005 Slot 012\r\nOutro");
    // Only the text after CRLF is replaced; an empty name leaves the line break in place.
    EXPECT_EQ(RelabelHit("Slot 000\r\nPad", ""), "Slot 000\r\n");
}

// Each click runs as a command, as in the window: a copy marks the file modified, the label
// column writes nothing and marks nothing.
TEST(SimilarCopy, CopiesTheFieldTurnsTheMarkGreenAndMarksTheFileModified) {
    fixtures::PcgImage image = testing::BlankImage();
    PutListName(image, 4, "Tour");
    PutSlotName(image, 1, 2, "Intro");
    PutSlotComment(image, 1, 2, "Count in");
    PutSound(image, 1, 2, 1, 3, 44);
    fixtures::PutColor(image, 1, 2, 5);  // shares the sound's byte: travels with it
    PutSlotName(image, 4, 9, "INTRO 2");
    PutSlotComment(image, 4, 9, "Bars");
    Document doc;
    testing::LoadOrDie(doc, image);
    std::vector<SimilarHit> hits = FindSimilarSlots(doc, 1, 2, Criteria("Nn"));
    ASSERT_EQ(hits.size(), 1U);
    SimilarHit& hit = hits[0];
    EXPECT_EQ((States{hit.nameState, hit.commentState, hit.soundState}), (States{1, 0, 0}));

    // The flag is cleared before each click, so every check sees only what that one command did.
    auto click = [&](int column) {
        doc.SetFileModified(false);
        return testing::AsCommand(doc, [&] { return CopyToHit(doc, 1, 2, hit, column); });
    };
    // Column 3 is the label column: CopyToHit returns false and changes nothing.
    EXPECT_FALSE(click(3));  // the label column copies nothing
    EXPECT_EQ(doc.GetSlotName(4, 9), "INTRO 2");
    EXPECT_FALSE(doc.FileModified());

    ASSERT_TRUE(click(0));
    EXPECT_TRUE(doc.FileModified());
    EXPECT_EQ(doc.GetSlotName(4, 9), "Intro");
    // Copying the name also rewrites the hit's label to the new text.
    EXPECT_EQ(hit.label, "List 004 Slot 009\r\nIntro");
    ASSERT_TRUE(click(1));
    EXPECT_TRUE(doc.FileModified());
    EXPECT_EQ(doc.GetSlotComment(4, 9), "Count in");
    ASSERT_TRUE(click(2));
    EXPECT_TRUE(doc.FileModified());
    EXPECT_EQ(doc.GetSoundText(4, 9, false), "PRG INT-D 044");
    // The colour index shares the sound's byte, so copying the sound carries colour 5 along with
    // it.
    EXPECT_EQ(doc.GetSlotColorIndex(4, 9), 5);
    // After all three copies the hit matches the current slot in every field, so every mark is 2.
    EXPECT_EQ((States{hit.nameState, hit.commentState, hit.soundState}), (States{2, 2, 2}));
    // The next search sees the copies.
    const std::vector<SimilarHit> again = FindSimilarSlots(doc, 1, 2, Criteria("N"));
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ((States{again[0].nameState, again[0].commentState, again[0].soundState}),
              (States{2, 2, 2}));
}

}  // namespace
}  // namespace velmar
