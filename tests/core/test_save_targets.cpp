// What a save may replace: real files, named pipes, devices, links and modes.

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
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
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
    [[nodiscard]] bool WritesWithoutWriteBit() const { return ::geteuid() == 0; }

    ScratchDir dir_;
    Document doc_;
};

// Each target is refused with Error 010 and the reason, stays what it was, and leaves nothing
// beside it. A named pipe would block the save if the check opened it.
TEST_F(SaveTarget, RefusesWhatItMustNotReplace) {
    const std::string readOnlyReason =
        WritesWithoutWriteBit() ? "read-only file" : std::strerror(EACCES);
    struct Case {
        const char* what;
        std::function<std::string()> make;  // the path to save to
        std::string reason;
    } cases[] = {
        {"read-only file", [&] { return OldFile("ro.pcg", 0444); }, readOnlyReason},
        {"named pipe",
         [&] {
             const std::string path = dir_.File("pipe.pcg");
             EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
             return path;
         },
         "not a regular file"},
        {"directory",
         [&] {
             fs::create_directory(dir_.File("folder.pcg"));
             return dir_.File("folder.pcg");
         },
         "not a regular file"},
        {"link to a read-only file",
         [&] {
             const std::string link = dir_.File("link.pcg");
             fs::create_symlink(OldFile("ro-target.pcg", 0444), link);
             return link;
         },
         readOnlyReason},
    };
    for (const Case& c : cases) {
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
    EXPECT_EQ(ReadText(dir_.File("ro.pcg")), "old");
    EXPECT_EQ(ReadText(dir_.File("ro-target.pcg")), "old");
}

TEST_F(SaveTarget, DeviceIsNeverReplaced) {
    if (!fs::is_character_file("/dev/null")) GTEST_SKIP() << "no /dev/null";
    const SaveResult r = SaveDocument(doc_, "/dev/null", false);
    EXPECT_EQ(r.error, "Error 010: Cannot write file!\nnot a regular file");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SaveTarget, ReplacedFileKeepsModeAndOwner) {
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
}

TEST_F(SaveTarget, SaveThroughALinkWritesTheFileItNames) {
    const std::string target = OldFile("real.pcg", 0600);
    const std::string link = dir_.File("link.pcg");
    fs::create_symlink(target, link);
    ASSERT_TRUE(SaveDocument(doc_, link, false).ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::file_size(target), doc_.Image().size());
    EXPECT_EQ(Lstat(target).st_mode & 07777, 0600u);
}

// The autosave copy lies in a shared temporary directory: a link planted at its name is
// replaced by a copy only its user may read, and the file the link named stays as it was.
TEST_F(SaveTarget, AutosaveReplacesAPlantedLink) {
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
}

}  // namespace
}  // namespace velmar
