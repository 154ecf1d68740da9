// What a save may replace: real files, named pipes, devices, links and modes. Windows has no
// named pipes or POSIX owners in its file system, and MinGW's std::filesystem makes no links:
// those tests are skipped there.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "document/Save.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;
using testing::LoadOrDie;
using testing::ScratchDir;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct stat Lstat(const std::string& path) {
    struct stat st {};
#if defined(_WIN32)
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;  // nothing there is a link
#else
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
#endif
    return st;
}

class SaveTarget : public ::testing::Test {
  protected:
    void SetUp() override { LoadOrDie(doc_, fixtures::GeneratePcg()); }
    // A file holding "old" with the given mode.
    std::string OldFile(const std::string& name, mode_t mode) {
        const std::string path = dir_.File(name);
        std::ofstream(path) << "old";
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }
    // Root writes without a write bit, so the save's own check refuses the file, as it does
    // for the read-only attribute on Windows; anyone else gets the system's refusal.
    [[nodiscard]] static std::string ReadOnlyReason() {
#if defined(_WIN32)
        return "read-only file";
#else
        return ::geteuid() == 0 ? "read-only file" : std::strerror(EACCES);
#endif
    }

    struct Case {
        const char* what;
        std::function<std::string()> make;  // the path to save to
        std::string reason;
    };
    // Each target is refused with Error 010 and the reason, stays what it was, and leaves
    // nothing beside it.
    void ExpectRefused(const Case& c) {
        const std::string path = c.make();
        const struct stat before = Lstat(path);
        const auto entries = std::distance(fs::directory_iterator(dir_.File("")), {});
        doc_.SetFileModified(true);
        const SaveResult r = SaveDocument(doc_, path, false);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
        EXPECT_EQ(r.error, "Error 010: Cannot write file!\n" + c.reason) << c.what;
        EXPECT_TRUE(doc_.FileModified()) << c.what;
        const struct stat after = Lstat(path);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.File("")), {}), entries) << c.what;
    }

    ScratchDir dir_;
    Document doc_;
};

TEST_F(SaveTarget, RefusesWhatItMustNotReplace) {
    const Case cases[] = {
        {"read-only file", [&] { return OldFile("ro.pcg", 0444); }, ReadOnlyReason()},
        {"directory",
         [&] {
             fs::create_directory(dir_.File("folder.pcg"));
             return dir_.File("folder.pcg");
         },
         "not a regular file"},
    };
    for (const Case& c : cases) ExpectRefused(c);
    EXPECT_EQ(ReadText(dir_.File("ro.pcg")), "old");
}

// A named pipe would block the save if the check opened it.
TEST_F(SaveTarget, RefusesPipesAndLinksToWhatItMustNotReplace) {
#if defined(_WIN32)
    GTEST_SKIP() << "no named pipes in the Windows file system, no links from MinGW";
#else
    const Case cases[] = {
        {"named pipe",
         [&] {
             const std::string path = dir_.File("pipe.pcg");
             EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
             return path;
         },
         "not a regular file"},
        {"link to a read-only file",
         [&] {
             const std::string link = dir_.File("link.pcg");
             fs::create_symlink(OldFile("ro-target.pcg", 0444), link);
             return link;
         },
         ReadOnlyReason()},
    };
    for (const Case& c : cases) ExpectRefused(c);
    EXPECT_EQ(ReadText(dir_.File("ro-target.pcg")), "old");
#endif
}

TEST_F(SaveTarget, DeviceIsNeverReplaced) {
    if (!fs::is_character_file("/dev/null")) GTEST_SKIP() << "no /dev/null";
    const SaveResult r = SaveDocument(doc_, "/dev/null", false);
    EXPECT_EQ(r.error, "Error 010: Cannot write file!\nnot a regular file");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SaveTarget, ReplacedFileKeepsModeAndOwner) {
#if defined(_WIN32)
    GTEST_SKIP() << "no POSIX modes and owners on Windows";
#else
    const std::string path = OldFile("live.pcg", 0640);
    const bool root = ::geteuid() == 0;
    // Only root can give a file away; then the save must give the new file back.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    const struct stat before = Lstat(path);

    ASSERT_TRUE(SaveDocument(doc_, path, false).ok);

    const struct stat after = Lstat(path);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written in place
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(fs::file_size(path), doc_.Image().size());
#endif
}

TEST_F(SaveTarget, SaveThroughALinkWritesTheFileItNames) {
#if defined(_WIN32)
    GTEST_SKIP() << "MinGW's std::filesystem makes no links";
#else
    const std::string target = OldFile("real.pcg", 0600);
    const std::string link = dir_.File("link.pcg");
    fs::create_symlink(target, link);
    ASSERT_TRUE(SaveDocument(doc_, link, false).ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::file_size(target), doc_.Image().size());
    EXPECT_EQ(Lstat(target).st_mode & 07777, 0600u);
#endif
}

// The autosave copy lies in a shared temporary directory: a link planted at its name is
// replaced by a copy only its user may read, and the file the link named stays as it was.
TEST_F(SaveTarget, AutosaveReplacesAPlantedLink) {
#if defined(_WIN32)
    GTEST_SKIP() << "MinGW's std::filesystem makes no links, and Windows has no POSIX modes";
#else
    const std::string victim = OldFile("victim.txt", 0644);
    const std::string copy = dir_.File("Velmar_Autosave_live.pcg");
    fs::create_symlink(victim, copy);
    ASSERT_TRUE(SaveDocument(doc_, copy, true).ok);
    EXPECT_EQ(ReadText(victim), "old");
    const struct stat st = Lstat(copy);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(fs::file_size(copy), doc_.Image().size());

    // An older copy readable by all becomes private too.
    ASSERT_EQ(::chmod(copy.c_str(), 0644), 0);
    ASSERT_TRUE(SaveDocument(doc_, copy, true).ok);
    EXPECT_EQ(Lstat(copy).st_mode & 07777, 0600u);
#endif
}

}  // namespace
}  // namespace velmar
