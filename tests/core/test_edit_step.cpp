// The one rule for the unsaved-changes flag: a command's edit step marks the document modified
// when the command wrote anything that a save inside it did not already write.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "document/EditStep.h"
#include "document/Save.h"

namespace velmar {
namespace {

// What happens inside the outer step, one character each: 'w' a write, 's' a save, 'a' an
// autosave, '(' and ')' open and close a nested step, '-' the flag must still be clear here.
struct StepCase {
    const char* name;
    bool startModified;
    const char* script;
    bool modified;
};

// Test names on the command line show the case, not its bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class EditStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(EditStepTest, MarksWhatTheCommandLeftUnsaved) {
    const StepCase& c = GetParam();
    static const fixtures::PcgImage image = fixtures::GeneratePcg();
    testing::ScratchDir dir;
    Document doc;
    testing::LoadOrDie(doc, image);
    doc.SetFileModified(c.startModified);
    int written = 0;
    {
        EditStep outer(doc);
        std::vector<std::unique_ptr<EditStep>> nested;
        for (const char* op = c.script; *op != '\0'; ++op) {
            switch (*op) {
                case 'w':
                    doc.SetSlotName(1, 2, "Take " + std::to_string(++written));
                    break;
                case 's':
                    ASSERT_TRUE(SaveDocument(doc, dir.File("saved.pcg"), false).ok);
                    break;
                case 'a':
                    ASSERT_TRUE(SaveDocument(doc, dir.File("autosave.pcg"), true).ok);
                    break;
                case '(':
                    nested.push_back(std::make_unique<EditStep>(doc));
                    break;
                case ')':
                    nested.pop_back();
                    break;
                case '-':
                    EXPECT_FALSE(doc.FileModified()) << "before the outer step closed";
                    break;
                default:
                    FAIL() << "unknown step " << *op;
            }
        }
    }
    EXPECT_EQ(doc.FileModified(), c.modified);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditStepTest,
    ::testing::Values(StepCase{"AWriteMarks", false, "w", true},
                      StepCase{"NoWriteLeavesItClear", false, "", false},
                      StepCase{"NoWriteKeepsAnEarlierMark", true, "", true},
                      StepCase{"NestedStepsCountAtTheOutermostClose", false, "(w)-", true},
                      StepCase{"NestedStepsWithoutWrites", false, "(())", false},
                      StepCase{"ASaveAfterTheWritesLeavesItClear", false, "ws", false},
                      StepCase{"ASaveInANestedStepLeavesItClear", true, "w(ws)", false},
                      StepCase{"AWriteAfterTheSaveMarks", false, "wsw", true},
                      StepCase{"AnAutosaveClearsNoWrite", false, "wa", true},
                      StepCase{"AnAutosaveKeepsAnEarlierMark", true, "a", true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmar
