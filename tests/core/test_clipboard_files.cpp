// The two clipboard files in the shared temporary directory: who may read them, who may replace
// them, and what the set list view's Paste and Insert take from them. Windows keeps each user's
// temporary directory private and has no POSIX modes and owners: the tests of those are skipped.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "document/Document.h"
#include "editing/ListClipboard.h"
#include "editing/SlotClipboard.h"
#include "editing/TextTools.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

namespace fs = std::filesystem;

#if !defined(_WIN32)
constexpr uid_t kNobody = 65534;

struct stat Lstat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}
#endif

class ClipboardFilesTest : public TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        auto image = BlankImage();
        NameSlots(image, 0);
        fixtures::PutListName(image, 0, "Gig");
        Load(doc_, image);
    }
#if !defined(_WIN32)
    // Only root can hand a file to another user.
    [[nodiscard]] static bool CanGiveAway() { return ::geteuid() == 0; }
    static void GiveAway(const std::string& path) {
        ASSERT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0);
    }
#endif
    [[nodiscard]] std::vector<std::uint8_t> Image() const {
        return {doc_.Image().begin(), doc_.Image().end()};
    }

    Document doc_;
    EditState state_;
};

TEST_F(ClipboardFilesTest, OnlyTheUserMayReadThem) {
#if defined(_WIN32)
    GTEST_SKIP() << "no POSIX modes on Windows";
#else
    const mode_t umask = ::umask(0);
    WriteFile(SlotClipboardPath(), {1, 2, 3});  // an older file, readable by all
    ASSERT_EQ(::chmod(SlotClipboardPath().c_str(), 0644), 0);
    ASSERT_TRUE(CopySlots(doc_, state_, {0, 0, 0, Slots({1})}).error.empty());
    ASSERT_TRUE(CopyList(doc_, state_, {0, 0, Lists({0})}).error.empty());
    ::umask(umask);
    for (const std::string& path : {SlotClipboardPath(), ListClipboardPath()}) {
        const struct stat st = Lstat(path);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << path;
        EXPECT_EQ(st.st_mode & 07777, 0600u) << path;
    }
#endif
}

// A slot clipboard file of another user is neither read by Paste and Insert nor replaced by
// Copy and Cut; every command says so and changes nothing.
TEST_F(ClipboardFilesTest, SlotFileOfAnotherUserIsLeftAlone) {
#if defined(_WIN32)
    GTEST_SKIP() << "no POSIX owners on Windows";
#else
    if (!CanGiveAway()) GTEST_SKIP() << "only root can hand a file to another user";
    const std::vector<std::uint8_t> planted(544 * 2, 'x');
    WriteFile(SlotClipboardPath(), planted);
    GiveAway(SlotClipboardPath());
    const std::vector<std::uint8_t> before = Image();
    const std::string refusal = "The file " + SlotClipboardPath() +
                                " belongs to another user: it is neither read nor replaced!";
    const SlotContext ctx{0, 5, 5, Slots({5})};
    EXPECT_EQ(PasteSlots(doc_, state_, ctx).error, refusal);
    EXPECT_EQ(InsertSlots(doc_, state_, ctx).error, refusal);
    EXPECT_EQ(CopySlots(doc_, state_, ctx).error, refusal);
    EXPECT_EQ(CutSlots(doc_, state_, ctx).error, refusal);
    EXPECT_EQ(Image(), before);
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_EQ(ReadFile(SlotClipboardPath()), planted);
    EXPECT_EQ(Lstat(SlotClipboardPath()).st_uid, kNobody);
#endif
}

TEST_F(ClipboardFilesTest, ListFileOfAnotherUserIsLeftAlone) {
#if defined(_WIN32)
    GTEST_SKIP() << "no POSIX owners on Windows";
#else
    if (!CanGiveAway()) GTEST_SKIP() << "only root can hand a file to another user";
    ASSERT_TRUE(CopyList(doc_, state_, {0, 0, Lists({0})}).error.empty());
    const std::vector<std::uint8_t> planted = ReadFile(ListClipboardPath());
    GiveAway(ListClipboardPath());
    const std::vector<std::uint8_t> before = Image();
    const std::string refusal = "The file " + ListClipboardPath() +
                                " belongs to another user: it is neither read nor replaced!";
    const ListContext ctx{3, 3, Lists({3})};
    EXPECT_EQ(PlanPasteList(doc_, state_, ctx).ask.text, refusal);
    EXPECT_EQ(PlanInsertList(doc_, state_, ctx).ask.text, refusal);
    EXPECT_EQ(PasteList(doc_, state_, ctx).error, refusal);
    EXPECT_EQ(InsertList(doc_, state_, ctx).error, refusal);
    EXPECT_EQ(CopyList(doc_, state_, ctx).error, refusal);
    EXPECT_EQ(Image(), before);
    EXPECT_FALSE(doc_.FileModified());
    EXPECT_EQ(ReadFile(ListClipboardPath()), planted);
#endif
}

// A link of the user's own that names another user's file is not followed into it.
TEST_F(ClipboardFilesTest, LinkToAFileOfAnotherUserIsNotRead) {
#if defined(_WIN32)
    GTEST_SKIP() << "no POSIX owners on Windows";
#else
    if (!CanGiveAway()) GTEST_SKIP() << "only root can hand a file to another user";
    const std::string foreign = (Dir() / "theirs.tmp").string();
    WriteFile(foreign, std::vector<std::uint8_t>(544, 'x'));
    GiveAway(foreign);
    fs::create_symlink(foreign, SlotClipboardPath());
    std::vector<std::uint8_t> buffer(544);
    EXPECT_EQ(ReadBytesFromFile(buffer, SlotClipboardPath(), 544).value_or(""),
              "The file " + SlotClipboardPath() +
                  " belongs to another user: it is neither read nor replaced!");
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(544, 0));
#endif
}

// A second running copy of the program has copied or cut nothing yet: the newer clipboard file
// tells whether Paste and Insert of the set list view act on a set list or on slots.
TEST_F(ClipboardFilesTest, KindComesFromTheFilesUntilThisRunCopies) {
    const auto now = fs::file_time_type::clock::now();
    struct Case {
        const char* what;
        int slotAge;  // seconds before now; -1: no file
        int listAge;
        ClipboardKind kind;
    } cases[] = {
        {"no files", -1, -1, ClipboardKind::Slots},
        {"only slots", 5, -1, ClipboardKind::Slots},
        {"only a set list", -1, 5, ClipboardKind::SetList},
        {"set list newer", 9, 5, ClipboardKind::SetList},
        {"slots newer", 5, 9, ClipboardKind::Slots},
        {"same time", 5, 5, ClipboardKind::Slots},
    };
    auto place = [&](const std::string& path, int age) {
        fs::remove(path);
        if (age < 0) return;
        WriteFile(path, std::vector<std::uint8_t>(kListClipFileSize, 0));
        fs::last_write_time(path, now - std::chrono::seconds(age));
    };
    for (const Case& c : cases) {
        place(SlotClipboardPath(), c.slotAge);
        place(ListClipboardPath(), c.listAge);
        const EditState fresh;
        EXPECT_EQ(EffectiveClipboardKind(fresh), c.kind) << c.what;
        EXPECT_EQ(PlanPasteList(doc_, fresh, {0, 0, Lists({0})}).runSlotCommand,
                  c.kind == ClipboardKind::Slots)
            << c.what;
    }
}

TEST_F(ClipboardFilesTest, ThisRunsCopyOrCutDecides) {
    // Another copy of the program copied a set list just now.
    auto listCopiedElsewhere = [&] {
        WriteFile(ListClipboardPath(), std::vector<std::uint8_t>(kListClipFileSize, 0));
        fs::last_write_time(ListClipboardPath(),
                            fs::last_write_time(SlotClipboardPath()) + std::chrono::seconds(1));
    };
    // A slot Copy leaves the kind to the files; its own file is the newest then.
    ASSERT_TRUE(CopySlots(doc_, state_, {0, 0, 0, Slots({1})}).error.empty());
    EXPECT_FALSE(state_.clipboardKind.CopiedThisRun());
    EXPECT_EQ(EffectiveClipboardKind(state_), ClipboardKind::Slots);
    listCopiedElsewhere();
    EXPECT_EQ(EffectiveClipboardKind(state_), ClipboardKind::SetList);

    // Any Cut of this run (here of text) sets the kind to slots, whatever the files say.
    state_.clipboardKind = ClipboardKind::Slots;
    EXPECT_EQ(EffectiveClipboardKind(state_), ClipboardKind::Slots);
    EXPECT_TRUE(PlanInsertList(doc_, state_, {0, 0, Lists({0})}).runSlotCommand);

    ASSERT_TRUE(CopyList(doc_, state_, {0, 0, Lists({0})}).error.empty());
    ASSERT_TRUE(CopySlots(doc_, state_, {0, 0, 0, Slots({1})}).error.empty());
    EXPECT_EQ(EffectiveClipboardKind(state_), ClipboardKind::SetList);
}

}  // namespace
