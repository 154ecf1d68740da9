/*
 * Checks the command-line conventions of velmar-cli, run through Cli, against a blank image whose
 * set list and slot names hold line breaks, escape sequences, a TAB, a backslash and a byte above
 * 0x7F. The cases cover where help and version go, options placed before, between or after the
 * positional arguments in both the spaced and the = form, and the exit statuses: 2 with a message
 * followed by the usage on standard error for wrong usage, 1 for output that cannot be written.
 * They also check that line-based outputs escape control characters so that each record stays on
 * exactly one line.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "CliRunner.h"
#include "DocTestSupport.h"

namespace velmar {
namespace {

using testing::Cli;
using testing::CliRun;
using testing::ScratchDir;

// Counts newline characters; since each record ends in one, this is the number of records.
std::size_t CountLines(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

class CliConventions : public ::testing::Test {
  protected:
    // All three slot names contain "red" in some mix of case, which the find and similar tests
    // count on; the list names give lists control characters and a backslash to escape.
    void SetUp() override {
        fixtures::PcgImage image = testing::BlankImage();
        fixtures::PutListName(image, 1, "Two\r\nLines");
        fixtures::PutListName(image, 2, "\x1b[2JGone\\");
        fixtures::PutSlotName(image, 1, 0, "Red\x1b[31m\t\x81");
        fixtures::PutSlotName(image, 1, 1, "Red\nTwo");
        fixtures::PutSlotName(image, 1, 2, "RED\x1b[31M");
        fixtures::FixChecksum(image);
        file_ = dir_.File("set.pcg");
        ASSERT_FALSE(fixtures::WriteBytes(file_, image.bytes));
    }
    ScratchDir dir_;
    std::string file_;
};

TEST_F(CliConventions, HelpAndVersionGoToStandardOutput) {
    const CliRun help = Cli("--help", dir_);
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("usage: velmar-cli COMMAND", 0), 0u);
    EXPECT_EQ(help.err, "");
    // -h and --help print the same text with exit 0 wherever they stand, even after a command and
    // with other arguments.
    for (const char* other : {"-h", "lists -h", "set --help x y"}) {
        const CliRun run = Cli(other, dir_);
        EXPECT_EQ(run.code, 0) << other;
        EXPECT_EQ(run.out, help.out) << other;
    }
    for (const char* command : {"lists", "slots", "export", "import", "csv", "set", "diff",
                                "resave", "check", "report", "compare", "find", "similar"})
        EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
    const CliRun version = Cli("--version", dir_);
    EXPECT_EQ(version.code, 0);
    // The version line is the tool's name, three dotted numbers and a newline, nothing else.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("velmar-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;
}

TEST_F(CliConventions, OptionsStandAnywhereInEitherForm) {
    const CliRun plain = Cli("find " + file_ + " red --comments", dir_);
    EXPECT_EQ(plain.code, 0);
    // Three lines: one for each slot whose name contains "red" in some case.
    EXPECT_EQ(CountLines(plain.out), 3u);
    EXPECT_EQ(Cli("--comments find " + file_ + " red", dir_).out, plain.out);
    EXPECT_EQ(Cli("find --comments " + file_ + " red", dir_).out, plain.out);
    const CliRun similar = Cli("similar " + file_ + " 1 0 --similar-name --threshold 60", dir_);
    EXPECT_EQ(similar.code, 0);
    EXPECT_EQ(Cli("similar --threshold=60 " + file_ + " 1 0 --similar-name", dir_).out,
              similar.out);
    // "--" ends the options so "1 0" count as positional arguments even after an option placed
    // before the command.
    EXPECT_EQ(Cli("--similar-name similar " + file_ + " -- 1 0", dir_).out,
              Cli("similar " + file_ + " 1 0 --similar-name", dir_).out);
}

TEST_F(CliConventions, WrongUsageExitsTwoWithTheUsageOnStandardError) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"frobnicate " + file_, "velmar-cli: unknown command frobnicate\n"},
        {"lists " + file_ + " --frob", "velmar-cli: Unknown option 'frob'.\n"},
        {"lists " + file_ + " --comments",
         "velmar-cli: the command lists takes no option --comments\n"},
        {"similar " + file_ + " 1 0 --threshold",
         "velmar-cli: Missing value after '--threshold'.\n"},
        {"similar " + file_ + " 1 0 --threshold 101",
         "velmar-cli: --threshold is 0..100, not 101\n"},
        {"similar " + file_ + " 1 0 --threshold 5 --threshold=6",
         "velmar-cli: Option '--threshold' given more than once.\n"},
        {"find " + file_ + " x --comments=yes",
         "velmar-cli: Unexpected value after '--comments'.\n"},
        {"slots " + file_ + " 128", "velmar-cli: LIST is 0..127, not 128\n"},
        {"lists", ""},
    };
    // An empty problem means the usage alone, as for no arguments or lists without a file;
    // otherwise the message comes first and the usage starts right after it.
    for (const auto& [args, problem] : cases) {
        SCOPED_TRACE(args);
        const CliRun run = Cli(args, dir_);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, problem.size()), problem);
        // 26 is the length of "usage: velmar-cli COMMAND ", so the usage must follow the message
        // immediately.
        EXPECT_EQ(run.err.substr(problem.size(), 26), "usage: velmar-cli COMMAND ");
    }
}

// A full disk (or a closed pipe) must not pass as success.
TEST_F(CliConventions, AWriteFailureIsReportedAndExitsOne) {
    for (const std::string& args :
         {"export " + file_, "lists " + file_, "slots " + file_ + " 1", "csv " + file_,
          std::string("--help"), "report " + file_ + " 1 by-number", "find " + file_ + " Red",
          "check " + file_}) {
        SCOPED_TRACE(args);
        // /dev/full can be opened but every write to it fails, so each command must notice the
        // failed output instead of exiting 0; --help is included too.
        const CliRun run = Cli(args + " >/dev/full", dir_);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err.rfind("velmar-cli: cannot write the output: ", 0), 0u) << run.err;
    }
}

TEST_F(CliConventions, FileNamesAppearAsTyped) {
    // The name holds a blank and bytes above 0x7F, so it is quoted for the command line.
    const std::string name = dir_.File("K\xC3\xB6ln \xE6\x9D\xB1.pcg");
    const CliRun missing = Cli("lists '" + name + "'", dir_);
    EXPECT_EQ(missing.code, 1);
    // A missing file is reported with its name exactly as given.
    EXPECT_EQ(missing.err, "Error 001 opening File <" + name + "> (FileSize<0)\n");
    // resave creates the file under that name; export must then show it byte for byte in its
    // "file" field.
    ASSERT_EQ(Cli("resave " + file_ + " '" + name + "'", dir_).code, 0);
    const CliRun exported = Cli("export '" + name + "'", dir_);
    EXPECT_EQ(exported.code, 0);
    EXPECT_NE(exported.out.find("\"file\": \"" + name + "\""), std::string::npos);
}

// One record a line: whatever a name holds, lists prints 128 lines and no control character.
TEST_F(CliConventions, LineOutputsEscapeControlCharacters) {
    const CliRun lists = Cli("lists " + file_, dir_);
    EXPECT_EQ(lists.code, 0);
    EXPECT_EQ(CountLines(lists.out), 128u);
    // CR and LF become \r and \n, ESC becomes \x1b and a backslash is doubled, keeping each name
    // on its line.
    EXPECT_NE(lists.out.find("\n001 Two\\r\\nLines\n002 \\x1b[2JGone\\\\\n"), std::string::npos);
    const CliRun slots = Cli("slots " + file_ + " 1", dir_);
    EXPECT_EQ(CountLines(slots.out), 128u);
    // A TAB prints as \t and the byte 0x81 as \x81.
    EXPECT_EQ(slots.out.rfind("000 Red\\x1b[31m\\t\\x81\n001 Red\\nTwo\n", 0), 0u);
    EXPECT_EQ(Cli("find " + file_ + " Red", dir_).out,
              "001 000 Red\\x1b[31m\\t\\x81\n001 001 Red\\nTwo\n001 002 RED\\x1b[31M\n");
    // similar prints its match with the same escaping as the other outputs.
    EXPECT_EQ(Cli("similar " + file_ + " 1 0 --similar-name", dir_).out,
              "1 2 2 Slot 002 | RED\\x1b[31M\n");
    // Every byte must be a newline or at least 0x20; the cast lets bytes above 0x7F pass as
    // printable.
    for (const CliRun& run : {lists, slots})
        for (char c : run.out) ASSERT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
}

}  // namespace
}  // namespace velmar
