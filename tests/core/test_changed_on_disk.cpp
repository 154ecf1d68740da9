// Noticing that another program changed the document's file since it was loaded or saved.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "DocTestSupport.h"
#include "document/Save.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// Each test starts from a freshly written fixture file loaded with LoadFile, so the document holds
// a stamp for path_ before the test touches the file.
class ChangedOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(fixtures::WritePcgFile(path_));
        ASSERT_TRUE(doc_.LoadFile(path_).ok);
    }

    ScratchDir dir_;
    // dir_ is declared before path_, so it is constructed before this initializer calls dir_.File.
    const std::string path_ = dir_.File("live.pcg");
    Document doc_;
};

// A change of either the modification time or the size counts as changed, even when the time is
// put back; a removed file is reported as not changed.
TEST_F(ChangedOnDisk, SizeOrTimeChangedByAnotherProgram) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> change;
        bool changed;
    } cases[] = {
        {"nothing", [](const std::string&) {}, false},
        {"touched",
         [](const std::string& p) {
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(2));
         },
         true},
        {"grown, old time kept",
         [](const std::string& p) {
             const auto time = fs::last_write_time(p);
             std::ofstream(p, std::ios::app | std::ios::binary) << 'x';
             fs::last_write_time(p, time);
         },
         true},
        {"removed", [](const std::string& p) { fs::remove(p); }, false},
    };
    // The file is written and loaded again for every case so the previous case's change and stamp
    // do not carry over.
    for (const Case& c : cases) {
        ASSERT_FALSE(fixtures::WritePcgFile(path_));
        ASSERT_TRUE(doc_.LoadFile(path_).ok);
        c.change(path_);
        EXPECT_EQ(doc_.ChangedOnDisk(path_), c.changed) << c.what;
        // An equivalent spelling of the same path must give the same answer.
        EXPECT_EQ(doc_.ChangedOnDisk(dir_.File("./live.pcg")), c.changed) << c.what;
    }
}

TEST_F(ChangedOnDisk, SubSecondTouchCounts) {
    const auto time = fs::last_write_time(path_);
    fs::last_write_time(path_, time + std::chrono::milliseconds(1));
    // When the file system rounds the 1 ms step away no change is visible, so the test is skipped.
    if (fs::last_write_time(path_) == time) GTEST_SKIP() << "the file system keeps whole seconds";
    EXPECT_TRUE(doc_.ChangedOnDisk(path_));
}

TEST_F(ChangedOnDisk, SavesRenewTheStampButTheAutosaveDoesNot) {
    // Moving the time back 5 s makes the file look changed; the save with true to the autosave
    // name must leave that state as it is, while the save to path_ renews the stamp.
    fs::last_write_time(path_, fs::last_write_time(path_) - std::chrono::seconds(5));
    ASSERT_TRUE(doc_.ChangedOnDisk(path_));
    ASSERT_TRUE(SaveDocument(doc_, dir_.File("Velmar_Autosave_live.pcg"), true).ok);
    EXPECT_TRUE(doc_.ChangedOnDisk(path_));
    ASSERT_TRUE(SaveDocument(doc_, path_, false).ok);
    EXPECT_FALSE(doc_.ChangedOnDisk(path_));

    // Save As to another file: before, that file is not the stamped one; after, it is.
    const std::string other = dir_.File("other.pcg");
    std::ofstream(other) << "someone else's";
    EXPECT_FALSE(doc_.ChangedOnDisk(other));
    ASSERT_TRUE(SaveDocument(doc_, other, false).ok);
    // After Save As the stamp belongs to other: touching the old path is no longer reported,
    // touching other is.
    fs::last_write_time(path_, fs::last_write_time(path_) + std::chrono::seconds(2));
    EXPECT_FALSE(doc_.ChangedOnDisk(path_));
    fs::last_write_time(other, fs::last_write_time(other) + std::chrono::seconds(2));
    EXPECT_TRUE(doc_.ChangedOnDisk(other));
}

TEST_F(ChangedOnDisk, ImageFromMemoryHasNoFile) {
    // path_ is given only as a name here; no file was read, so touching that file is not reported.
    ASSERT_TRUE(doc_.LoadImage(fixtures::GeneratePcg().bytes, path_).ok);
    fs::last_write_time(path_, fs::last_write_time(path_) + std::chrono::seconds(2));
    EXPECT_FALSE(doc_.ChangedOnDisk(path_));
}

}  // namespace
}  // namespace velmar
