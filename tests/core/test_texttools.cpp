/*
 * Tests the text helpers: string shaping, similarity scores and name checks, the temporary
 * directory chosen from TEMP and TMP, file stamps, and byte reads and writes. The TempEnv fixture
 * gives each file test a directory named after the process id inside the system temporary
 * directory. It saves TEMP and TMP in SetUp and restores them in TearDown, so changes to the
 * environment do not reach later tests. SetEnv and GetEnv use the wide environment on Windows and
 * setenv and getenv elsewhere. The byte file helpers return an optional error text, empty on
 * success, which is why successful calls are asserted false.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "editing/TextTools.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

// got is computed when the case array is built, so every helper runs before any comparison.
struct TextCase {
    const char* what;
    std::string got;
    std::string want;
};

TEST(TextTools, ShapingExamples) {
    const TextCase cases[] = {
        {"pad short", PadRight("Strings", ' ', 24), "Strings                 "},
        {"pad never cuts", PadRight(std::string(30, 'x'), ' ', 24), std::string(30, 'x')},
        {"drop prefix", DropLeft("007 Grand Piano", 4), "Grand Piano"},
        {"drop all", DropLeft("007", 4), ""},
        {"right part long n", RightPart("abc", 5), "abc"},
        {"right part zero", RightPart("abc", 0), ""},
        {"right part neg", RightPart("abc", -2), ""},
        {"right part 2", RightPart("abc", 2), "bc"},
        {"drop right 1", DropRight("abc", 1), "ab"},
        {"drop right all", DropRight("abc", 3), ""},
        {"drop right zero", DropRight("abc", 0), "abc"},
        {"first upper empty", FirstLetterUpper(""), ""},
        {"first upper a", FirstLetterUpper("a"), "A"},
        {"first upper words", FirstLetterUpper("hELLO  wORLD"), "Hello  World"},
        {"first upper dash", FirstLetterUpper("x-RAY"), "X-ray"},
        {"first upper paren", FirstLetterUpper("(bASS)"), "(bass)"},
        {"first upper lead blank", FirstLetterUpper(" bass"), " Bass"},
        {"first upper keeps accents", FirstLetterUpper("\xE4pfel \xC4RA"), "\xE4pfel \xC4ra"},
        {"strip", StripDigitsAndBlanks("Bass 2 A"), "BassA"},
        {"strip 1", StripDigitsAndBlanks("Piano 1"), "Piano"},
        {"strip 12", StripDigitsAndBlanks("Piano 12"), "Piano"},
        {"replace CR", ReplaceChar("a\r\nb", '\r', ' '), "a \nb"},
        {"replace drop LF", ReplaceChar("a\r\nb", '\n', '\0'), "a\rb"},
        {"remove blanks", RemoveChar(" G r and ", ' '), "Grand"},
        {"name part", ExtractNamePart("C:\\Music\\live.pcg"), "live.pcg"},
        {"name part plain", ExtractNamePart("live.pcg"), "live.pcg"},
        {"name part slash", ExtractNamePart("/home/me/sets/live.pcg"), "live.pcg"},
        {"name part share", ExtractNamePart("\\\\server\\sets\\live.pcg"), "live.pcg"},
        {"name part mixed", ExtractNamePart("C:\\Music/sets\\live.pcg"), "live.pcg"},
#if defined(_WIN32)
        {"name part drive-relative", ExtractNamePart("D:live.pcg"), "live.pcg"},
#endif
        {"upper ascii only", AsciiUpper("abc\xE4z"), "ABC\xE4Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // Stripping keeps the letters, so names that differ only in a letter still differ.
    EXPECT_NE(StripDigitsAndBlanks("Bass A"), StripDigitsAndBlanks("Bass B"));
}

TEST(TextTools, Similarity) {
    struct Case {
        const char* a;
        const char* b;
        int want;
    } cases[] = {
        {"Grand Piano", "GrandPiano", 100},
        {"abcd", "abce", 75},
        {"a", "", 0},
        {"", "   ", 100},   // both empty once blanks are gone: identical
        {"abc", "ABC", 0},  // case counts
        {"abcdefgh", "abcdefgX", 88},  // 12.5 rounds to 12
        {"abcdefgh", "abcdeXYZ", 62},  // 37.5 rounds to 38
        {"kitten", "sitting", 57},
    };
    // Scores are whole percents, and blanks are dropped before comparing, as the first two cases
    // show.
    for (const auto& c : cases) EXPECT_EQ(TextSimilarity(c.a, c.b), c.want) << c.a << " / " << c.b;
    // The name check is looser than the score: the first pair differs in case, a dash, a digit and
    // blanks yet matches, two all-digit names match, and one added letter does not.
    EXPECT_TRUE(IsSimilarName("Pad-1 Strings", "PADSTRINGS"));
    EXPECT_TRUE(IsSimilarName("001", "002"));
    EXPECT_FALSE(IsSimilarName("Pad", "Pads"));
}

// Sets (or with nothing removes) an environment variable. Windows gets it through the wide
// environment, so a path with any letters arrives unchanged.
void SetEnv(const char* name, const std::optional<fs::path>& value) {
#if defined(_WIN32)
    // Each byte of the ASCII name becomes one wide character, and the unset case passes an empty
    // value.
    const std::wstring wide(name, name + std::strlen(name));
    ASSERT_EQ(_wputenv_s(wide.c_str(), value ? value->c_str() : L""), 0);
#else
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
#endif
}

std::optional<fs::path> GetEnv(const char* name) {
#if defined(_WIN32)
    const std::wstring wide(name, name + std::strlen(name));
    const wchar_t* value = _wgetenv(wide.c_str());
#else
    const char* value = std::getenv(name);
#endif
    // An unset variable is kept as nullopt, so TearDown unsets it again instead of setting it
    // empty.
    if (value == nullptr) return std::nullopt;
    return fs::path(value);
}

class TempEnv : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time apart.
        dir_ = fs::temp_directory_path() / ("velmar-tt-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Saved before any test changes them. TearDown restores each one, unsetting those that
        // were absent.
        for (const char* v : {"TEMP", "TMP"}) saved_.emplace_back(v, GetEnv(v));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) SetEnv(name, value);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::vector<std::pair<const char*, std::optional<fs::path>>> saved_;
};

TEST_F(TempEnv, TempDirectoryOrder) {
    const fs::path temp = dir_ / "t1";
    const fs::path tmp = dir_ / "t2" / "nested";
    // TEMP is preferred over TMP, and TMP is used only once TEMP is unset. The nested TMP path
    // also checks that missing parents are created.
    SetEnv("TEMP", temp);
    SetEnv("TMP", tmp);
    EXPECT_EQ(TempDirectory(), PathToUtf8(temp));
    EXPECT_TRUE(fs::is_directory(temp));  // created when missing

    SetEnv("TEMP", std::nullopt);
    EXPECT_EQ(TempDirectory(), PathToUtf8(tmp));
    EXPECT_TRUE(fs::is_directory(tmp));

    // No trailing separator, whichever the user wrote.
    std::vector<std::string> separators{"/"};
    // Backslash is tried only where it is the native separator.
    if (fs::path::preferred_separator == '\\') separators.push_back("\\");
    for (const std::string& separator : separators) {
        SetEnv("TEMP", Utf8Path(PathToUtf8(temp) + separator));
        EXPECT_EQ(TempDirectory(), PathToUtf8(temp)) << separator;
    }
    EXPECT_EQ(TempFilePath("velmar_slot.tmp"), PathToUtf8(temp / "velmar_slot.tmp"));

    // With both variables unset, TempDirectory still returns a directory that exists.
    // EnvironmentValue gives an empty text for an unset name.
    SetEnv("TEMP", std::nullopt);
    SetEnv("TMP", std::nullopt);
    EXPECT_TRUE(fs::is_directory(Utf8Path(TempDirectory())));
    EXPECT_EQ(EnvironmentValue("temp"), "");
    SetEnv("TEMP", fs::path("x"));
    EXPECT_EQ(EnvironmentValue("temp"), "x");  // names match ignoring case
}

// A user name with letters beyond ASCII puts them into TEMP (C:\Users\<name>\AppData\...): the
// directory comes back as UTF-8, like every path, and holds the program's files.
TEST_F(TempEnv, TempDirectoryWithLettersBeyondAscii) {
    // The directory name holds multibyte UTF-8 sequences, converted to a native path by Utf8Path.
    const fs::path temp = dir_ / Utf8Path("J\xC3\xBCrgen \xE2\x99\xAB");
    SetEnv("TEMP", temp);
    EXPECT_EQ(TempDirectory(), PathToUtf8(temp));
    const std::string file = TempFilePath("velmar_slot.tmp");
    // An empty result means success, so asserting false checks that the write and the read worked.
    ASSERT_FALSE(WriteBytesToFile({1, 2, 3}, file, 3));
    EXPECT_EQ(fs::file_size(temp / "velmar_slot.tmp"), 3u);
    EXPECT_EQ(FileSizeOf(file), 3);
    std::vector<std::uint8_t> in(3);
    ASSERT_FALSE(ReadBytesFromFile(in, file, 3));
    EXPECT_EQ(in, (std::vector<std::uint8_t>{1, 2, 3}));
}

// Moves the file's write time on by 1 ms. MinGW's std::filesystem sets whole seconds only.
void TouchByOneMillisecond(const fs::path& file) {
#if defined(_WIN32)
    // The file is opened only to change attributes, with no sharing. FILETIME counts 100 ns ticks,
    // so adding 10000 ticks moves the time by 1 ms. Going through the 64-bit union carries any
    // overflow from the low half into the high half.
    const HANDLE h = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME written{};
    ASSERT_TRUE(GetFileTime(h, nullptr, nullptr, &written));
    ULARGE_INTEGER ticks{};
    ticks.LowPart = written.dwLowDateTime;
    ticks.HighPart = written.dwHighDateTime;
    ticks.QuadPart += 10000;
    written.dwLowDateTime = ticks.LowPart;
    written.dwHighDateTime = ticks.HighPart;
    EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &written));
    CloseHandle(h);
#else
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::milliseconds(1));
#endif
}

// Another program's write within the same second is noticed: the stamp is as fine as the file
// system keeps the time.
TEST_F(TempEnv, FileStampSeesAChangeWithinTheSecond) {
    const fs::path file = dir_ / Utf8Path("live \xC3\xA4.pcg");
    std::ofstream(file) << "pcg";
    const std::optional<FileStamp> before = FileStampOf(PathToUtf8(file));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->size, 3);
    TouchByOneMillisecond(file);
    const std::optional<FileStamp> after = FileStampOf(PathToUtf8(file));
    ASSERT_TRUE(after);
    // The stamp is in nanoseconds, so a 1 ms step must show as exactly 1000000.
    EXPECT_EQ(after->modifiedNs - before->modifiedNs, 1000000);
    EXPECT_FALSE(FileStampOf(PathToUtf8(dir_)));  // a directory has none
    EXPECT_FALSE(FileStampOf(PathToUtf8(dir_ / "missing")));
}

TEST_F(TempEnv, BytesToAndFromFiles) {
    const std::string path = (dir_ / "clip.tmp").string();
    std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    // Only the first count bytes are written, so a count of 0 leaves an empty file.
    ASSERT_FALSE(WriteBytesToFile(data, path, 0));
    EXPECT_EQ(FileSizeOf(path), 0);  // count 0: an empty file
    ASSERT_FALSE(WriteBytesToFile(data, path, 3));
    EXPECT_EQ(FileSizeOf(path), 3);

    std::vector<std::uint8_t> in(5, 9);
    ASSERT_FALSE(ReadBytesFromFile(in, path, 3));
    // A read of 3 bytes fills only the first three elements; the rest keep their 9.
    EXPECT_EQ(in, (std::vector<std::uint8_t>{1, 2, 3, 9, 9}));
    // Asking for more bytes than the file holds fails with a read error, while a missing file or
    // directory fails at open or create.
    EXPECT_EQ(ReadBytesFromFile(in, path, 4).value_or(""), "Stream read error");
    EXPECT_EQ(ReadBytesFromFile(in, path + "x", 1).value_or(""), "Cannot open file " + path + "x");
    EXPECT_EQ(WriteBytesToFile(data, (dir_ / "no" / "such").string(), 1).value_or(""),
              "Cannot create file " + (dir_ / "no" / "such").string());

    // A missing file reports size -1, and DirExists is false for a regular file.
    EXPECT_EQ(FileSizeOf((dir_ / "missing").string()), -1);
    EXPECT_TRUE(DirExists(dir_.string()));
    EXPECT_FALSE(DirExists(path));
}

TEST_F(TempEnv, LinksAndPipesAreNeverFollowed) {
#if defined(_WIN32)
    GTEST_SKIP() << "no named pipes in the Windows file system, no links from MinGW";
#else
    std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    std::vector<std::uint8_t> in(5, 9);

    // A link planted at the path is replaced, never followed.
    const fs::path victim = dir_ / "victim";
    std::ofstream(victim) << "keep";
    const fs::path link = dir_ / "link.tmp";
    fs::create_symlink(victim, link);
    // After the write the link path is a regular file of its own, and the 4-byte target is
    // untouched.
    ASSERT_FALSE(WriteBytesToFile(data, link.string(), 5));
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(fs::file_size(victim), 4u);

    // A named pipe is never opened: reading it would wait for a writer that never comes.
    const std::string pipe = (dir_ / "pipe.tmp").string();
    // A FIFO readable and writable by the owner. Both helpers refuse it with their open and create
    // messages, and it is left in place.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytesFromFile(in, pipe, 1).value_or(""), "Cannot open file " + pipe);
    EXPECT_EQ(WriteBytesToFile(data, pipe, 1).value_or(""), "Cannot create file " + pipe);
    EXPECT_TRUE(fs::is_fifo(pipe));
#endif
}

}  // namespace
}  // namespace velmar
