/*
 * Runs the velmar-cli tool through Cli on a generated image and checks its output, exit status and
 * written files against what the Document API and the fixture report for the same bytes. SetUp
 * gives set list 3 slot 12 a value in every field and writes the image into a scratch directory.
 * The tests then compare the lists and slots listings with listings built from the loaded
 * document, check the export JSON and the check report, compare resave's output with its input,
 * and check that errors exit 1 and wrong usage exits 2.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "CliRunner.h"
#include "DocTestSupport.h"
#include "document/Cp1252.h"

namespace velmar {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::ScratchDir;

class CliTest : public ::testing::Test {
  protected:
    // Slot 12 of set list 3 gets a value in every field so one export line can be checked in full;
    // FixChecksum runs after all Put calls so the stored checksum agrees with the edited image, as
    // check expects below.
    void SetUp() override {
        image_ = fixtures::GeneratePcg();
        fixtures::PutListName(image_, 3, "Gig \xC4rger");  // umlaut: printed as UTF-8
        fixtures::PutSlotName(image_, 3, 12, "Intro");
        fixtures::PutSlotComment(image_, 3, 12, "Count \"4\"\r\nthen go");
        fixtures::PutSound(image_, 3, 12, 0, 0, 5);
        fixtures::PutColor(image_, 3, 12, 2);
        fixtures::PutFontSize(image_, 3, 12, 3);
        fixtures::PutTranspose(image_, 3, 12, 2);
        fixtures::PutHold(image_, 3, 12, 1);
        fixtures::PutVolume(image_, 3, 12, 127);
        fixtures::FixChecksum(image_);
        file_ = dir_.File("set.pcg");
        ASSERT_FALSE(fixtures::WriteBytes(file_, image_.bytes));
    }
    ScratchDir dir_;
    fixtures::PcgImage image_;
    std::string file_;
};

TEST_F(CliTest, ListsAndSlots) {
    Document doc;
    ASSERT_TRUE(doc.LoadFile(file_).ok);
    std::string lists, slots;
    for (const auto& item : doc.ListItems()) lists += Cp1252ToUtf8(item) + "\n";
    // The expected listing comes from the document itself, one line per slot for all 128 slots,
    // converted from Cp1252 to UTF-8 as the CLI prints it.
    for (int s = 0; s < 128; ++s) slots += Cp1252ToUtf8(ItemText(s, doc.GetSlotName(3, s))) + "\n";

    const CliRun l = Cli("lists " + file_, dir_);
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.out, lists);
    // The list name's byte 0xC4 comes out as the UTF-8 pair C3 84, after the three-digit index.
    EXPECT_NE(l.out.find("003 Gig \xC3\x84rger\n"), std::string::npos);
    const CliRun s = Cli("slots " + file_ + " 3", dir_);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.out, slots);
    EXPECT_NE(s.out.find("\n012 Intro\n"), std::string::npos);
}

TEST_F(CliTest, ExportCheckResave) {
    const CliRun e = Cli("export " + file_, dir_);
    ASSERT_EQ(e.code, 0);
    // rfind(prefix, 0) == 0 checks only that the output starts with the header and the first set
    // list's opening.
    EXPECT_EQ(e.out.rfind("{\"format\": \"velmar-setlists\", \"version\": 1, \"file\": \"" + file_ +
                              "\", \"setLists\": [\n{\"index\": 0, \"name\": ",
                          0),
              0u);
    // The expected text shows how stored values are rendered: sound bytes 0, 0, 5 as "CMB INT-A
    // 005" and "CIA005", hold 1 as 0.5 seconds, color 2 as "Brick", size 3 as "L", and the
    // comment's quotes and CR LF escaped.
    const std::string slot12 =
        "\n {\"index\": 12, \"name\": \"Intro\", \"comment\": \"Count \\\"4\\\"\\r\\nthen go\", "
        "\"sound\": \"CMB INT-A 005\", \"soundShort\": \"CIA005\", \"volume\": 127, "
        "\"volumeText\": \"V 127\", \"transpose\": 2, \"transposeText\": \"T +2\", "
        "\"hold\": 0.5, \"holdText\": \"H 0.5s\", \"color\": \"Brick\", \"size\": \"L\"},\n";
    EXPECT_NE(e.out.find(slot12), std::string::npos);
    std::size_t slotsSeen = 0;
    // Each slot carries one "soundShort" key, so counting them counts the slots of all set lists:
    // 128 times 128.
    for (std::size_t at = 0; (at = e.out.find("\"soundShort\"", at)) != std::string::npos; ++at)
        ++slotsSeen;
    EXPECT_EQ(slotsSeen, 128u * 128u);

    const CliRun c = Cli("check " + file_, dir_);
    // The fixture's own checksum stands for both the stored and the computed sum, since
    // FixChecksum wrote it.
    const int sum = fixtures::BankChecksum(image_.bytes, *image_.sbkPos);
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(c.out, "SBK1 at " + std::to_string(*image_.sbkPos) + "\nSDB1 at " +
                         std::to_string(*image_.sdbPos) + "\nchecksum stored " +
                         std::to_string(sum) + " computed " + std::to_string(sum) + "\n");
    // A wrong checksum is a finding: both sums, and exit status 1.
    image_.bytes[*image_.sbkPos + 11] = static_cast<std::uint8_t>(sum + 1);
    const std::string wrong = dir_.File("wrong.pcg");
    ASSERT_FALSE(fixtures::WriteBytes(wrong, image_.bytes));
    const CliRun w = Cli("check " + wrong, dir_);
    EXPECT_EQ(w.code, 1);
    EXPECT_NE(w.out.find("checksum stored " + std::to_string((sum + 1) & 0xFF) + " computed " +
                         std::to_string(sum) + "\n"),
              std::string::npos);

    const std::string out = dir_.File("out.pcg");
    const CliRun r = Cli("resave " + file_ + " " + out, dir_);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    Document a, b;
    ASSERT_TRUE(a.LoadFile(file_).ok);
    ASSERT_TRUE(b.LoadFile(out).ok);
    // resave is judged by the loaded images being equal, not by the raw file bytes.
    EXPECT_TRUE(std::equal(a.Image().begin(), a.Image().end(), b.Image().begin(), b.Image().end()));
}

TEST_F(CliTest, ErrorsAndUsage) {
    fixtures::PcgOptions options;
    // The NoSbk variant leaves no set list in the file, which lists reports as error 008 with exit
    // 1 and nothing on standard output.
    options.variant = fixtures::PcgVariant::NoSbk;
    const std::string bad = dir_.File("x.pcg");
    ASSERT_FALSE(fixtures::WritePcgFile(bad, options));
    const CliRun noSet = Cli("lists " + bad, dir_);
    EXPECT_EQ(noSet.code, 1);
    EXPECT_EQ(noSet.err, "Error 008: No setlist found in file " + bad + " !\n");
    EXPECT_EQ(noSet.out, "");

    // A missing directory makes the write fail; the error text ends with the system's reason.
    const CliRun resave = Cli("resave " + file_ + " " + dir_.File("missing/dir/out.pcg"), dir_);
    EXPECT_EQ(resave.code, 1);
    EXPECT_EQ(resave.err, "Error 010: Cannot write file!\nNo such file or directory\n");

    for (const char* wrong :
         {"", "lists", "slots ", "frobnicate x", "slots FILE 128", "slots FILE x"}) {
        std::string args = wrong;
        // FILE is swapped for the real path so that only the list index (128, or the non-number x)
        // is what makes the usage wrong.
        if (auto at = args.find("FILE"); at != std::string::npos) args.replace(at, 4, file_);
        const CliRun u = Cli(args, dir_);
        EXPECT_EQ(u.code, 2) << wrong;
        EXPECT_NE(u.err.find("usage: velmar-cli"), std::string::npos) << wrong;
    }
}

}  // namespace
}  // namespace velmar
