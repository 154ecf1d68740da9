/*
 * Checks how a printout of one list's slots is planned and produced. PlanPrint turns a full
 * per-slot array of candidates into entries that each start a page, merge onto the previous page
 * or are skipped, and PageGroups gathers those entries into pages. PrintNameKey decides which
 * names count as the same song. Further tests cover title-to-file-name mapping, line height from
 * font size and resolution, breaking a printed line at blanks, and reading candidates from a
 * loaded Document. The last test covers FileBeside, which writes a PDF beside its target and only
 * puts it in place on Commit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "analysis/PrintPlan.h"
#include "document/AtomicFile.h"
#include "document/Document.h"

namespace velmar {
namespace {

using P = PrintPlacement;

// One slot of a case; slots not listed keep the candidate that Candidates default-constructs.
struct Slot {
    int index;
    std::string name;
    std::string comment;
    bool selected = true;
};

// expected lists the plan entries in slot order, and pages lists the slot numbers grouped as
// PageGroups should return them.
struct PlanCase {
    const char* what;
    std::vector<Slot> slots;
    bool merge;
    std::vector<PrintEntry> expected;
    std::vector<std::vector<int>> pages;
};

bool operator==(const PrintEntry& a, const PrintEntry& b) {
    return a.slot == b.slot && a.placement == b.placement;
}

// Builds the full array PlanPrint expects, indexed by slot number, and fills in only the slots
// that a case names.
std::vector<PrintCandidate> Candidates(const std::vector<Slot>& slots) {
    std::vector<PrintCandidate> all(kSlotCount);
    for (const Slot& s : slots) all[s.index] = {s.selected, s.name, s.comment};
    return all;
}

class PrintPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PrintPlanTest, PlacesEverySlotAndGroupsPages) {
    const PlanCase& c = GetParam();
    const std::vector<PrintCandidate> all = Candidates(c.slots);
    // The second argument chooses whether a variant of the previous song may share its page.
    const std::vector<PrintEntry> plan = PlanPrint(all, c.merge);
    ASSERT_EQ(plan.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].slot, c.expected[i].slot) << c.what << " entry " << i;
        EXPECT_EQ(plan[i].placement, c.expected[i].placement) << c.what << " entry " << i;
    }
    // PageGroups starts a page at each NewPage entry, adds Merged entries to it and leaves Skipped
    // ones out: in the fourth case, 0 NewPage, 1 Skipped, 2 Merged, 3 Skipped gives the single
    // page {0, 2}.
    EXPECT_EQ(PageGroups(plan), c.pages) << c.what;
}

// The cases show the rules. An unselected slot, or one whose name is blank after trimming, gets no
// entry. A slot whose name key matches the previous slot that has an entry is Skipped when its
// comment matches too, and otherwise Merged with merging on or NewPage with it off; a different
// key starts a page. Test names are the case's index because the descriptions hold blanks and
// punctuation that gtest names cannot contain.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintPlanTest,
    ::testing::Values(
        PlanCase{"variants merged",
                 {{4, "Song 1", "verse"}, {5, "Song 2", "chorus"}},
                 true,
                 {{4, P::NewPage}, {5, P::Merged}},
                 {{4, 5}}},
        PlanCase{"variants not merged",
                 {{4, "Song 1", "verse"}, {5, "Song 2", "chorus"}},
                 false,
                 {{4, P::NewPage}, {5, P::NewPage}},
                 {{4}, {5}}},
        PlanCase{"identical variant skipped, with or without merging",
                 {{0, "Intro", "same"}, {1, "Intro 2", "same"}},
                 false,
                 {{0, P::NewPage}, {1, P::Skipped}},
                 {{0}}},
        PlanCase{"a skipped slot is the reference of the next",
                 {{0, "Intro", "a"}, {1, "Intro 2", "a"}, {2, "Intro 3", "b"}, {3, "Intro4", "b"}},
                 true,
                 {{0, P::NewPage}, {1, P::Skipped}, {2, P::Merged}, {3, P::Skipped}},
                 {{0, 2}}},
        PlanCase{"blank names and unselected slots are passed over, not references",
                 {{10, "Piano 1", "x"},
                  {11, "   ", "y", true},
                  {12, "", "z", true},
                  {13, "Organ", "o", false},
                  {14, " Piano 12 ", "w"}},
                 true,
                 {{10, P::NewPage}, {14, P::Merged}},
                 {{10, 14}}},
        PlanCase{"different letters are different songs; the first slot never merges",
                 {{0, "Bass A", "x"}, {1, "Bass B", "x"}, {127, "Bass B 2", "y"}},
                 true,
                 {{0, P::NewPage}, {1, P::NewPage}, {127, P::Merged}},
                 {{0}, {1, 127}}},
        PlanCase{"slot 127 alone", {{127, "Last", ""}}, false, {{127, P::NewPage}}, {{127}}},
        PlanCase{"same comment under another name prints",
                 {{0, "Intro", "same"}, {1, "Outro", "same"}},
                 true,
                 {{0, P::NewPage}, {1, P::NewPage}},
                 {{0}, {1}}},
        PlanCase{
            "nothing selected has a name", {{3, " ", "c"}, {4, "Song", "c", false}}, true, {}, {}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(PrintNames, KeyAndTrim) {
    // The key drops surrounding blanks and the trailing number, so " Piano 12 " and "Piano 1" both
    // reduce to "Piano", while a trailing letter stays and keeps Bass A and Bass B apart.
    EXPECT_EQ(PrintNameKey(" Piano 12 "), "Piano");
    EXPECT_EQ(PrintNameKey("Piano 1"), PrintNameKey("Piano12"));
    EXPECT_NE(PrintNameKey("Bass A"), PrintNameKey("Bass B"));
    // TrimName removes tabs and carriage returns as well as spaces, and a name made only of blanks
    // becomes empty.
    EXPECT_EQ(TrimName("\t Song 1 \r"), "Song 1");
    EXPECT_EQ(TrimName("   "), "");
}

TEST(PrintNames, PdfFileNames) {
    // Characters a file name cannot hold, such as / : ? " < > | * and \, become underscores,
    // trailing dots and blanks are dropped, bytes above ASCII pass through unchanged, and a title
    // of dots alone still yields the name "_.pdf".
    EXPECT_EQ(PdfFileNameForTitle("005 AC/DC: Back?"), "005 AC_DC_ Back_.pdf");
    EXPECT_EQ(PdfFileNameForTitle("007 Intro. "), "007 Intro.pdf");
    EXPECT_EQ(PdfFileNameForTitle("012 \"Big\" <Band> | *x*\\y"), "012 _Big_ _Band_ _ _x__y.pdf");
    EXPECT_EQ(PdfFileNameForTitle("013 Gr\xC3\xBC\xC3\x9F"
                                  "e"),
              "013 Gr\xC3\xBC\xC3\x9F"
              "e.pdf");
    EXPECT_EQ(PdfFileNameForTitle("..."), "_.pdf");
}

TEST(PrintGeometry, LineAdvanceIsFontHeightPlusGap) {
    // Font height in device units is size times resolution over 72, rounded: 30 × 300 / 72 = 125,
    // 10 × 300 / 72 ≈ 41.67 gives 42, and 48 × 600 / 72 = 400, with kLineGap added each time.
    EXPECT_EQ(LineAdvance(30, 300), 125 + kLineGap);
    EXPECT_EQ(LineAdvance(10, 300), 42 + kLineGap);  // 41.67 device units
    EXPECT_EQ(LineAdvance(48, 600), 400 + kLineGap);
}

// Breaks `text` where a printed line of `width` would; every character is 1 wide, 'W' 2.
std::vector<std::string> BreakText(const std::string& text, double width) {
    // Each character gets width 1 ('W' gets 2) and a parallel blank flag: the two per-character
    // inputs BreakPrintedLine takes next to the line width.
    std::vector<double> widths;
    // Plain bools: std::vector<bool> is no contiguous range.
    const auto blanks = std::make_unique<bool[]>(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        widths.push_back(text[i] == 'W' ? 2 : 1);
        blanks[i] = text[i] == ' ';
    }
    std::vector<std::string> pieces;
    std::string kept;
    for (const LinePiece& piece :
         BreakPrintedLine(widths, std::span<const bool>(blanks.get(), text.size()), width)) {
        // A piece is a start and a length into text, so substr recovers the printed part.
        const std::string part = text.substr(piece.start, piece.length);
        double wide = 0;
        for (std::size_t i = piece.start; i < piece.start + piece.length; ++i) wide += widths[i];
        // No piece is wider than the line, unless it is a single character.
        EXPECT_TRUE(wide <= width || piece.length == 1) << text << " / " << part;
        pieces.push_back(part);
        kept += part;
    }
    // Nothing is left out but blanks.
    const auto nonBlank = [](std::string s) {
        std::erase(s, ' ');
        return s;
    };
    EXPECT_EQ(nonBlank(kept), nonBlank(text)) << text;
    return pieces;
}

using Pieces = std::vector<std::string>;

// At width 13 "cue and eight" is exactly 13 wide and ends the first piece; at 12 it no longer
// fits, and the break falls back to the blank after "and". Blanks at a break are dropped, but
// leading blanks and runs between words that fit stay. When no blank fits, the word is cut at the
// width: "abcdefgh ij" at 3 gives "abc" and "def", then "gh" alone because "gh ij" is 5 wide.
TEST(PrintLineBreak, BreaksAtTheLastBlankThatFits) {
    const struct {
        const char* text;
        double width;
        Pieces expected;
    } cases[] = {
        {"cue and", 7, {"cue and"}},
        {"cue and eight bars", 14, {"cue and eight", "bars"}},
        {"cue and eight bars", 13, {"cue and eight", "bars"}},  // the blank itself need not fit
        {"cue and eight bars", 12, {"cue and", "eight bars"}},
        {"cue and ", 7, {"cue and"}},  // a trailing blank makes no empty line
        {"a  b   c", 4, {"a  b", "c"}},
        {"  ab", 10, {"  ab"}},
        {"abcdefgh ij", 3, {"abc", "def", "gh", "ij"}},  // no blank fits: inside the word
        {"ab cdefgh", 4, {"ab", "cdef", "gh"}},
        {"W W W", 4, {"W", "W", "W"}},
        {"W W W", 5, {"W W", "W"}},
        {"ab", 0.5, {"a", "b"}},  // at least one character per piece
        {"", 10, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakText(c.text, c.width), c.expected) << c.text << " at " << c.width;
}

// Only slots marked in selected become selected candidates, and an unselected slot carries an
// empty name even when the file names it, so PlanPrint gives it no entry.
TEST(PrintCandidatesFromDocument, ReadsSelectedSlotsOnly) {
    fixtures::PcgImage image = testing::BlankImage();
    fixtures::PutSlotName(image, 2, 0, "Song 1");
    fixtures::PutSlotComment(image, 2, 0, "verse\r\nchorus");
    fixtures::PutSlotName(image, 2, 127, "Song 2");
    fixtures::PutSlotName(image, 2, 5, "Unselected");
    Document doc;
    testing::LoadOrDie(doc, image);
    std::array<bool, kSlotCount> selected{};
    selected[0] = selected[127] = true;
    const std::vector<PrintCandidate> c = PrintCandidates(doc, 2, selected);
    ASSERT_EQ(c.size(), static_cast<std::size_t>(kSlotCount));
    EXPECT_TRUE(c[0].selected);
    EXPECT_EQ(c[0].name, "Song 1");
    // Comments are handed on with their line breaks as stored.
    EXPECT_EQ(c[0].comment, "verse\r\nchorus");
    EXPECT_EQ(c[127].name, "Song 2");
    EXPECT_FALSE(c[5].selected);
    EXPECT_EQ(c[5].name, "");
    const std::vector<PrintEntry> plan = PlanPrint(c, true);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[1].slot, 127);
    // Slots 0 and 127 share the name key "Song" but differ in comment, so with merging the second
    // is Merged even though 126 slots lie between them.
    EXPECT_EQ(plan[1].placement, P::Merged);
}

// The file a PDF job goes into takes its name only when the job commits it, and the name is
// examined again then: while pages were printed, a link or a folder may have come to stand
// there. Whatever does not take its name leaves nothing behind.
TEST(PrintFile, TakesItsNameOnlyWhenCommittedOverARegularFile) {
    namespace fs = std::filesystem;
    testing::ScratchDir dir;
    const std::string target = dir.File("job.pdf");
    const std::string outside = dir.File("outside");
    const auto write = [](const std::string& path, const char* text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The reason expected when a symbolic link stands at the target; Commit's message must match
    // this text exactly.
    const std::string link = "a symbolic link, which is never written through";
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool commit;
        std::string reason;  // empty: committed
    };
    // meanwhile runs after the job file is written and before Commit, and replaces the target with
    // an obstacle; the link case is only built where _WIN32 is undefined.
    const Case cases[] = {
        {"committed", [] {}, true, ""},
        {"dropped", [] {}, false, ""},
        {"folder meanwhile",
         [&] {
             fs::remove(target);
             fs::create_directory(target);
         },
         true, "not a regular file"},
#if !defined(_WIN32)
        {"link meanwhile",
         [&] {
             fs::remove(target);
             fs::create_symlink(outside, target);
         },
         true, link},
#endif
    };
    for (const Case& c : cases) {
        // remove_all clears the folder left by a previous case, because write cannot replace a
        // directory.
        fs::remove_all(target);
        write(target, "old");
        write(outside, "outside");
        {
            FileBeside file;
            // Create returns a failure only when it refuses; an empty optional means File() is
            // open for writing.
            ASSERT_FALSE(file.Create(target).has_value()) << c.what;
            std::fputs("new", file.File());
            c.meanwhile();
            if (c.commit) {
                const std::optional<WriteFailure> failure = file.Commit();
                // A successful Commit returns no failure, so the empty string stands for success
                // in this comparison.
                EXPECT_EQ(failure ? failure->reason : "", c.reason) << c.what;
            }
        }
        if (c.reason.empty())
            EXPECT_EQ(read(target), c.commit ? "new" : "old") << c.what;
        else  // the obstacle stays
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(target))) << c.what;
        EXPECT_EQ(read(outside), "outside") << c.what;
        // Exactly two entries, the target and outside, mean that no temporary file remains beside
        // them.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("")), {}), 2) << c.what;
    }
    // Refused before anything is created.
    fs::remove_all(target);
    fs::create_directory(target);
    FileBeside refused;
    // A target that is already a folder is refused at Create, which leaves File() null.
    const std::optional<WriteFailure> failure = refused.Create(target);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, "not a regular file");
    EXPECT_EQ(refused.File(), nullptr);
    EXPECT_EQ(RefusedTarget(target)->reason, "not a regular file");
    // RefusedTarget checks a path without creating anything, and a name that does not exist yet is
    // accepted.
    EXPECT_FALSE(RefusedTarget(dir.File("new.pdf")).has_value());
}

}  // namespace
}  // namespace velmar
