/*
 * Checks that SaveDocument writes exactly the document's bytes, reports failures clearly and
 * leaves the modified flag and the target file alone when it fails. Most tests load a generated
 * image into a Document, may edit it, save into a scratch directory, then compare the written
 * bytes, the SaveResult and the flag. ReadAll and Differences find the exact offsets that changed,
 * so a save may alter only the checksum byte and the bytes an edit touched. Failure tests inject a
 * ChunkWriter that stops short or writes to a full device, and expect "Error 010" with the
 * system's reason on a second line, the old target kept and no temporary file left.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#if defined(_WIN32)
#include <share.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "DocTestSupport.h"
#include "document/Save.h"
#include "editing/TextTools.h"

namespace velmar {
namespace {

using testing::LoadOrDie;
using testing::ScratchDir;

// A file that cannot be opened yields an empty vector, because the stream reports end at once and
// the iterator range is empty.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A source image whose checksum byte is deliberately wrong, so the test sees it recomputed.
fixtures::PcgImage StaleChecksumImage() {
    auto image = fixtures::GeneratePcg();
    // XOR with a nonzero mask always changes the byte, so the loaded checksum can never match what
    // a save recomputes.
    image.bytes[*image.sbkPos + 11] ^= 0x5A;
    return image;
}

// Only the common prefix is compared, so a length difference shows up as no entry at all; callers
// check sizes separately. Offsets come back in ascending order.
std::vector<std::size_t> Differences(const std::vector<std::uint8_t>& a,
                                     const std::vector<std::uint8_t>& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) at.push_back(i);
    return at;
}

TEST(Save, UnchangedFileDiffersOnlyInTheChecksum) {
    ScratchDir dir;
    const auto image = StaleChecksumImage();
    Document doc;
    LoadOrDie(doc, image);
    const std::string out = dir.File("out.pcg");
    ASSERT_TRUE(SaveDocument(doc, out, false).ok);
    const auto saved = ReadAll(out);
    ASSERT_EQ(saved.size(), image.bytes.size());
    // A save of an unchanged document must differ from its source at the checksum byte alone, and
    // that byte must equal the bank checksum recomputed over the saved bytes.
    EXPECT_EQ(Differences(saved, image.bytes), std::vector<std::size_t>{*image.sbkPos + 11});
    EXPECT_EQ(saved[*image.sbkPos + 11], fixtures::BankChecksum(saved, *image.sbkPos));
}

TEST(Save, NameChangeTouchesNameDirectoryAndChecksum) {
    ScratchDir dir;
    auto image = fixtures::GeneratePcg();
    fixtures::PutSlotName(image, 3, 4, "Intro");
    // The source checksum is made consistent first, so any change to the checksum byte after
    // saving is caused by the rename alone.
    fixtures::FixChecksum(image);
    Document doc;
    LoadOrDie(doc, image);
    // "Intro" and "Intr0" differ only at character index 4, so the slot record and its directory
    // copy each change at offset 4.
    doc.SetSlotName(3, 4, "Intr0");
    doc.SetFileModified(true);
    const std::string out = dir.File("out.pcg");
    ASSERT_TRUE(SaveDocument(doc, out, false).ok);
    // A successful normal save clears the modified flag.
    EXPECT_FALSE(doc.FileModified());
    std::vector<std::size_t> want{*image.sbkPos + 11, fixtures::SlotPos(image, 3, 4) + 4,
                                  fixtures::DirSlotPos(image, 3, 4) + 4};
    // Differences returns ascending offsets, so the expected offsets are sorted before they are
    // compared.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Differences(ReadAll(out), image.bytes), want);
}

TEST(Save, FailedWriteLeavesTargetAndFlag) {
    ScratchDir dir;
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    const std::string target = dir.File("live.pcg");
    std::ofstream(target) << "previous contents";
    doc.SetFileModified(true);

    // A writer that stops halfway without a system error.
    std::size_t budget = doc.Image().size() / 2;
    // Writes min(n, budget) bytes and reports that count. For example, a 1000-byte image handed
    // over in one chunk gets 500 bytes written, and later calls get 0, so the save always sees a
    // short write.
    const ChunkWriter failing = [&](std::FILE* f, const std::uint8_t* p, std::size_t n) {
        const std::size_t take = std::min(n, budget);
        budget -= take;
        return std::fwrite(p, 1, take, f);
    };
    const SaveResult r = SaveDocument(doc, target, false, failing);
    EXPECT_FALSE(r.ok);
    // Only the first line is fixed here; the second carries a reason that does not come from a
    // system error.
    EXPECT_EQ(r.error.substr(0, r.error.find('\n')), "Error 010: Cannot write file!");
    EXPECT_FALSE(r.reason.empty());
    EXPECT_TRUE(doc.FileModified());
    const auto kept = ReadAll(target);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "previous contents");
    // The scratch directory must hold only the target, so the failed save removed any file it
    // created.
    EXPECT_EQ(std::distance(
                  std::filesystem::directory_iterator(std::filesystem::path(target).parent_path()),
                  std::filesystem::directory_iterator{}),
              1);  // no temporary file left behind
}

// The box names what could not be written and, on its second line, the system's reason.
TEST(Save, ErrorTellsWhy) {
    ScratchDir dir;
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    // The parent directories do not exist, so opening the file fails with ENOENT.
    const std::string missing = dir.File("no/such/dir.pcg");
    const SaveResult normal = SaveDocument(doc, missing, false);
    EXPECT_EQ(normal.reason, std::strerror(ENOENT));
    EXPECT_EQ(normal.error, "Error 010: Cannot write file!\n" + normal.reason);
    const SaveResult autosave = SaveDocument(doc, missing, true);
    // An autosave failure names the copy's full path in the message instead of the generic text,
    // and the reason line stays the same.
    EXPECT_EQ(autosave.error,
              "Error 010: Cannot write the autosave copy " + missing + "!\n" + normal.reason);

    // A disk that is full: every block goes to /dev/full, which refuses it.
#if defined(_WIN32)
    GTEST_SKIP() << "no /dev/full on Windows";
#else
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    const ChunkWriter toFullDisk = [&](std::FILE*, const std::uint8_t* p, std::size_t n) {
        // A failed write reports 0 bytes, and errno keeps the ENOSPC that write set, so the
        // result's reason must be that error's text.
        return ::write(full, p, n) < 0 ? std::size_t{0} : n;
    };
    const SaveResult r = SaveDocument(doc, dir.File("live.pcg"), false, toFullDisk);
    ::close(full);
    EXPECT_EQ(r.reason, std::strerror(ENOSPC));
    EXPECT_EQ(r.error, "Error 010: Cannot write file!\n" + r.reason);
#endif
}

// Saving onto an existing file replaces it (a plain rename onto a file fails on Windows), and
// no temporary file stays beside it.
TEST(Save, SecondSaveReplacesTheFirst) {
    ScratchDir dir;
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    const std::string path = dir.File("live.pcg");
    // Each round renames the slot, saves onto the same path, reloads it and compares it byte for
    // byte, so the second round proves the first file was replaced.
    for (const char* name : {"First", "Second"}) {
        doc.SetSlotName(0, 0, name);
        const SaveResult r = SaveDocument(doc, path, false);
        ASSERT_TRUE(r.ok) << r.error;
        Document again;
        ASSERT_TRUE(again.LoadFile(path).ok);
        EXPECT_EQ(again.GetSlotName(0, 0), name);
        EXPECT_EQ(ReadAll(path), std::vector<std::uint8_t>(doc.Image().begin(), doc.Image().end()));
    }
    // Only live.pcg remains in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                            std::filesystem::directory_iterator{}),
              1);
}

// On Windows a file another program holds open without sharing its deletion cannot be
// replaced: the save says why and leaves that file and nothing else.
TEST(Save, FileHeldOpenElsewhereIsKept) {
#if defined(_WIN32)
    ScratchDir dir;
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    const std::string path = dir.File("live.pcg");
    std::ofstream(path) << "held";
    // _SH_DENYNO shares reading and writing with others but not deletion, which is what keeps the
    // file from being replaced.
    std::FILE* held = _fsopen(path.c_str(), "rb", _SH_DENYNO);
    ASSERT_NE(held, nullptr);
    const SaveResult r = SaveDocument(doc, path, false);
    std::fclose(held);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Error 010: Cannot write file!\n" + r.reason);
    EXPECT_FALSE(r.reason.empty());
    const auto kept = ReadAll(path);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "held");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                            std::filesystem::directory_iterator{}),
              1);
#else
    GTEST_SKIP() << "POSIX replaces a file that is open elsewhere";
#endif
}

// An autosave leaves the modified flag set, because the document still differs from its real file.
TEST(Save, AutosaveKeepsTheModifiedFlag) {
    ScratchDir dir;
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    doc.SetFileModified(true);
    ASSERT_TRUE(SaveDocument(doc, dir.File("Velmar_Autosave_live.pcg"), true).ok);
    EXPECT_TRUE(doc.FileModified());
    // AutosavePath puts "Velmar_Autosave_" before the bare file name, whether the path uses
    // backslashes or slashes.
    EXPECT_EQ(ExtractNamePart(AutosavePath("D:\\sets\\live.pcg")), "Velmar_Autosave_live.pcg");
    EXPECT_EQ(ExtractNamePart(AutosavePath("/home/me/live.pcg")), "Velmar_Autosave_live.pcg");
}

// Each case puts text holding one of the tokens shown into a name or comment. The save must
// refuse, name the field with three-digit slot and list numbers, create no file and keep the
// modified flag.
TEST(Save, RefusesAFileItCouldNotOpenAgain) {
    ScratchDir dir;
    struct Case {
        const char* what;
        std::function<void(Document&)> edit;
        const char* names;
    } cases[] = {
        {"slot name", [](Document& d) { d.SetSlotName(5, 12, "My SBK1 patch"); },
         "the name of slot 012 in set list 005"},
        {"comment", [](Document& d) { d.SetSlotComment(2, 127, "see SDB1 notes", false); },
         "the comment of slot 127 in set list 002"},
        {"set list name", [](Document& d) { d.SetListName(0, "SBK1"); },
         "the name of set list 000"},
    };
    for (const auto& c : cases) {
        Document doc;
        LoadOrDie(doc, fixtures::GeneratePcg());
        c.edit(doc);
        doc.SetFileModified(true);
        const std::string out = dir.File("refused.pcg");
        const SaveResult r = SaveDocument(doc, out, false);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find(c.names), std::string::npos) << r.error;
        // -1 means no file exists at that path.
        EXPECT_EQ(FileSizeOf(out), -1) << c.what;
        EXPECT_TRUE(doc.FileModified());
    }
}

TEST(Save, SavedFileLoadsBackToTheSameImage) {
    ScratchDir dir;
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    // The comment holds a CRLF pair and bytes above 0x7F, and these must survive a save and reload
    // unchanged.
    doc.SetSlotComment(0, 0, "Line 1\r\nLine 2 \xE4\xF6\xFC", false);
    const std::string out = dir.File("round.pcg");
    ASSERT_TRUE(SaveDocument(doc, out, false).ok);
    Document again;
    ASSERT_TRUE(again.LoadFile(out).ok);
    EXPECT_TRUE(std::equal(doc.Image().begin(), doc.Image().end(), again.Image().begin(),
                           again.Image().end()));
}

}  // namespace
}  // namespace velmar
