/*
 * Tests loading a PCG image: the exact error for each malformed fixture variant, list items and
 * chunk positions after a good load, that a failed load keeps the earlier document, and the range
 * checks of the list and directory locators. An "SDB1" tag written into set-list text or the chunk
 * header must not be taken for a directory, and edits and a save must then change only the
 * expected bytes. DirectoryOverlapsBank is checked at its boundaries and FindChunks for its
 * duplicate and end-of-buffer rules. Saving and loading through a non-ASCII file name closes the
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "DocTestSupport.h"
#include "document/Document.h"
#include "document/Save.h"

namespace velmar {
namespace {

using fixtures::PcgVariant;
using testing::BlankImage;
using testing::LoadOrDie;
using testing::ScratchDir;

// Each variant is written to its own file and loaded; the expected text, compared byte for byte,
// has '%' replaced by the path, and an empty text means a good load.
TEST(Load, ErrorTable) {
    ScratchDir dir;
    struct Case {
        PcgVariant variant;
        const char* want;  // "%" stands for the file name; empty: the load succeeds
    } cases[] = {
        {PcgVariant::Valid, ""},
        {PcgVariant::NoSbk, "Error 008: No setlist found in file % !"},
        {PcgVariant::SbkTwice, "Error 006: Cannot open file (Chunk SBK1 not unique!)"},
        {PcgVariant::SbkTwiceBeforeSdb, "Error 006: Cannot open file (Chunk SBK1 not unique!)"},
        {PcgVariant::SdbTwice, "Error 005: Cannot open file (Chunk SDB1 not unique!)"},
        {PcgVariant::SbkTruncated, "Error 003 reading file %(GetList)"},
        {PcgVariant::SdbTruncated, "Error 004 reading file % (GetDir)"},
        {PcgVariant::SbkPartialAtEnd, ""},
        {PcgVariant::SbkWholeAtEnd, "Error 006: Cannot open file (Chunk SBK1 not unique!)"},
        {PcgVariant::SbkAtOffsetZero, "Error 008: No setlist found in file % !"},
        {PcgVariant::SdbAtOffsetZero, ""},
    };
    for (const auto& c : cases) {
        const std::string name = dir.File(std::string(fixtures::VariantName(c.variant)) + ".pcg");
        fixtures::PcgOptions options;
        options.variant = c.variant;
        // A false return means the file was written.
        ASSERT_FALSE(fixtures::WritePcgFile(name, options));
        Document doc;
        const LoadResult r = doc.LoadFile(name);
        std::string want = c.want;
        // Only the first '%' is replaced.
        if (auto at = want.find('%'); at != std::string::npos) want.replace(at, 1, name);
        EXPECT_EQ(r.ok, want.empty()) << fixtures::VariantName(c.variant);
        EXPECT_EQ(r.error, want) << fixtures::VariantName(c.variant);
        EXPECT_EQ(doc.FileLoaded(), want.empty());
        // A good load lists 128 set-list items; a failed one lists none.
        EXPECT_EQ(r.items.size(), want.empty() ? 128u : 0u);
    }
    Document doc;
    const std::string missing = dir.File("missing.pcg");
    // A missing file gives error 001 with the path in angle brackets.
    EXPECT_EQ(doc.LoadFile(missing).error, "Error 001 opening File <" + missing + "> (FileSize<0)");
}

// Items read as a three-digit index, a blank and the name; the zero byte inside "Gi\0g B" is
// skipped, not ending the name, so item 8 reads "008 Gig B".
TEST(Load, ItemsAndPositions) {
    auto image = fixtures::GeneratePcg();
    fixtures::PutListName(image, 7, "Gig A");
    fixtures::PutListName(image, 8, std::string("Gi\0g B", 6));  // a zero byte inside
    fixtures::FixChecksum(image);
    Document doc;
    const LoadResult r = doc.LoadImage(image.bytes, "x.pcg");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.items.size(), 128u);
    EXPECT_EQ(r.items[7], "007 Gig A");
    EXPECT_EQ(r.items[8], "008 Gig B");
    EXPECT_EQ(r.items[127].substr(0, 4), "127 ");
    EXPECT_EQ(doc.SbkPos(), *image.sbkPos);
    EXPECT_EQ(doc.SdbPos(), *image.sdbPos);
    EXPECT_EQ(doc.StoredChecksum(), doc.ComputeChecksum());  // the generator writes it right
    EXPECT_FALSE(doc.FileModified());
}

// The truncated image fails, yet the earlier document stays: its list name, its modified flag and
// the name of the earlier load.
TEST(Load, FailureKeepsThePreviousDocument) {
    Document doc;
    auto image = fixtures::GeneratePcg();
    fixtures::PutListName(image, 0, "Kept");
    LoadOrDie(doc, image);
    doc.SetFileModified(true);
    fixtures::PcgOptions bad;
    bad.variant = PcgVariant::SbkTruncated;
    EXPECT_FALSE(doc.LoadImage(fixtures::GeneratePcg(bad).bytes, "bad.pcg").ok);
    EXPECT_TRUE(doc.FileLoaded());
    EXPECT_TRUE(doc.FileModified());
    EXPECT_EQ(doc.GetListName(0), "Kept");
    EXPECT_EQ(doc.LoadedName(), "t.pcg");
}

// Out-of-range list indices, calls on a document never loaded and directory calls on a file
// without one all throw std::out_of_range.
TEST(Load, LocatorsGuardTheirRange) {
    Document empty;
    EXPECT_THROW((void)empty.GetList(0), std::out_of_range);
    Document doc;
    LoadOrDie(doc, BlankImage(false));
    EXPECT_THROW((void)doc.GetList(128), std::out_of_range);
    EXPECT_THROW((void)doc.GetList(-1), std::out_of_range);
    EXPECT_THROW((void)doc.GetDir(0), std::out_of_range);  // no directory in this file
    EXPECT_FALSE(doc.HasDirectory());
}

// A file without a directory whose only "SDB1" is text: names edited after loading it change
// their own bytes and nothing else, in the image and in the saved file.
TEST(Load, SdbAmongTheSetListsIsNoDirectory) {
    // Each case starts from the same image without a directory and writes "SDB1" at one place:
    // inside a comment, straddling the chunk start, or in the chunk header.
    ScratchDir dir;
    fixtures::PcgOptions options;
    options.withDirectory = false;
    const fixtures::PcgImage plain = fixtures::GeneratePcg(options);
    const std::size_t sbk = *plain.sbkPos;
    struct Case {
        const char* where;
        std::size_t tagPos;  // where "SDB1" is written
    } cases[] = {
        {"comment of an early slot", fixtures::SlotPos(plain, 3, 10) + kSlotComment + 7},
        {"comment of the last slot", fixtures::SlotPos(plain, 127, 127) + kSlotComment + 500},
        {"in front of the chunk, reaching into it", sbk - 200},
        {"in the chunk header", sbk + 4},
    };
    for (const Case& c : cases) {
        fixtures::PcgImage image = plain;
        std::memcpy(image.bytes.data() + c.tagPos, "SDB1", 4);
        // The tag changed bytes, so the checksum is recomputed before writing.
        fixtures::FixChecksum(image);
        const std::string path = dir.File("text-sdb.pcg");
        ASSERT_FALSE(fixtures::WriteBytes(path, image.bytes));
        Document doc;
        const LoadResult r = doc.LoadFile(path);
        ASSERT_TRUE(r.ok) << c.where << ": " << r.error;
        EXPECT_FALSE(doc.HasDirectory()) << c.where;

        doc.SetSlotName(5, 3, "Renamed");
        doc.SetListName(9, "Gig");
        fixtures::PcgImage wantImage = image;
        fixtures::PutSlotName(wantImage, 5, 3, "Renamed");
        fixtures::PutListName(wantImage, 9, "Gig");
        std::vector<std::uint8_t>& want = wantImage.bytes;
        // The edited image must equal the fixture's own edit of the same names, so the tag's bytes
        // and everything else stay untouched.
        EXPECT_TRUE(std::equal(want.begin(), want.end(), doc.Image().begin(), doc.Image().end()))
            << c.where;

        const SaveResult saved = SaveDocument(doc, path, false);
        ASSERT_TRUE(saved.ok) << c.where << ": " << saved.error;
        // After saving, the reloaded image may differ from the edited one only in the checksum
        // byte, which holds the document's computed checksum.
        want[sbk + kChecksumOffset] = doc.ComputeChecksum();
        Document again;
        ASSERT_TRUE(again.LoadFile(path).ok) << c.where;
        EXPECT_FALSE(again.HasDirectory());
        EXPECT_TRUE(
            std::equal(want.begin(), want.end(), again.Image().begin(), again.Image().end()))
            << c.where;
    }
}

// With sbk at 10,000,000, the table walks both boundaries: a directory ending where the chunk
// starts (sdb + kSdbSpan == sbk) or starting where it ends (sdb == sbk + kSbkSpan) does not
// overlap, one byte closer does. sdb 0 means no "SDB1".
TEST(Load, DirectoryMayTouchTheChunkButNotShareAByte) {
    const std::size_t sbk = 10'000'000;
    struct Case {
        std::size_t sdb;
        bool overlaps;
    } cases[] = {
        {0, false},  // no "SDB1"
        {sbk - kSdbSpan, false},
        {sbk - kSdbSpan + 1, true},
        {sbk, true},
        {sbk + kSbkSpan - 1, true},
        {sbk + kSbkSpan, false},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectoryOverlapsBank(sbk, c.sdb), c.overlaps) << c.sdb;
}

// Tags are written at given offsets into zeroed buffers; FindChunks reports error 5 for a second
// SDB1 and 6 for a second SBK1, whichever the forward scan meets first.
TEST(FindChunks, StopsAtTheFirstDuplicateMet) {
    auto image = [](std::initializer_list<std::pair<std::size_t, const char*>> tags,
                    std::size_t size) {
        std::vector<std::uint8_t> bytes(size, 0);
        for (const auto& [at, tag] : tags) std::copy(tag, tag + 4, bytes.begin() + at);
        return bytes;
    };
    const ChunkSearch plain = FindChunks(image({{4, "SDB1"}, {20, "SBK1"}}, 64));
    EXPECT_EQ(plain.error, 0);
    EXPECT_EQ(plain.sdbPos, 4u);
    EXPECT_EQ(plain.sbkPos, 20u);
    EXPECT_EQ(FindChunks(image({{4, "SDB1"}, {20, "SBK1"}, {30, "SDB1"}, {40, "SBK1"}}, 64)).error,
              5);
    // Here the second SBK1 at 30 comes before the second SDB1 at 40, so the result is 6.
    EXPECT_EQ(FindChunks(image({{4, "SDB1"}, {20, "SBK1"}, {30, "SBK1"}, {40, "SDB1"}}, 64)).error,
              6);
    // The search ends at size - 4: a tag that needs one more byte is not found.
    auto cut = image({{20, "SBK1"}}, 64);
    // Cutting to 63 bytes leaves "SDB" at 60..62, so the tag's fourth byte would lie past the end.
    cut.resize(63);
    cut[60] = 'S', cut[61] = 'D', cut[62] = 'B';
    EXPECT_EQ(FindChunks(cut).sdbPos, 0u);
    EXPECT_EQ(FindChunks(image({{0, "SBK1"}}, 8)).sbkPos, 0u);  // offset 0 reads as missing
    // A 2-byte buffer, shorter than any tag, gives no error.
    EXPECT_EQ(FindChunks(std::vector<std::uint8_t>{'S', 'B'}).error, 0);
}

// A file name beyond ASCII (UTF-8 here, as the window and the CLI pass it) loads as it saves,
// on Windows too, where the C library's fopen would take the ANSI code page.
TEST(Load, NameBeyondAscii) {
    // Saves an edited slot name under a UTF-8 path and reloads it from the same path.
    ScratchDir dir;
    const std::string name = dir.File("B\xC3\xBChne K\xC3\xB6ln.pcg");
    Document doc;
    LoadOrDie(doc, BlankImage());
    doc.SetSlotName(3, 4, "Intro");
    ASSERT_TRUE(SaveDocument(doc, name, false).ok);
    Document again;
    const LoadResult loaded = again.LoadFile(name);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(again.GetSlotName(3, 4), "Intro");
}

}  // namespace
}  // namespace velmar
