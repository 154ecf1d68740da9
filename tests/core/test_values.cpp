/*
 * Checks ApplyValues, which changes the volume, transpose and hold code of several selected slots
 * of one set list in one call. The first test builds a model copy of the loaded document and puts
 * the same change through the single-slot writers slot by slot. It then requires the batch result
 * to match that model byte for byte. The second test checks that each refusal returns its exact
 * message and leaves the image as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DocTestSupport.h"
#include "editing/Values.h"

namespace velmar {
namespace {

// The set list every case edits; the model and the call under test both use it.
constexpr int kList = 7;

// A generated file with every kind of value in its slots.
Document Loaded() {
    // Static, so the image is generated once per run, while each call loads a fresh Document from
    // it; a test that changes one Document leaves the next one untouched.
    static const fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 17});
    Document doc;
    testing::LoadOrDie(doc, image);
    return doc;
}

// Sets one bit per given row: Slots({0, 127}) selects the first and last slot, and an empty list
// selects nothing.
SlotSelection Slots(std::initializer_list<int> rows) {
    SlotSelection s;
    for (int r : rows) s.set(static_cast<std::size_t>(r));
    return s;
}

struct ValuesCase {
    const char* what;
    ValuesChange change;
};

// The change applied to the selected slots against a model: every selected slot takes the
// values the single-slot rules give, every other byte of the image stays.
TEST(ApplyValuesTest, ChangesSelectedSlotsOnly) {
    // Each case fills only some of the three optional parts, and an empty one leaves that value
    // alone; the relative volume cases push far past both ends of the range.
    const std::vector<ValuesCase> cases = {
        {"set volume", {VolumeArgument{false, 90}, {}, {}}},
        {"raise volume, kept at 127", {VolumeArgument{true, 100}, {}, {}}},
        {"lower volume, kept at 0", {VolumeArgument{true, -100}, {}, {}}},
        {"transpose and hold", {{}, -12, 3}},
        {"all three", {VolumeArgument{true, -10}, 24, 21}},
    };
    // 0 and 127 are the two ends of the slot range, which the bounds check after the call reads
    // back.
    const SlotSelection selected = Slots({0, 5, 6, 127});
    for (const ValuesCase& c : cases) {
        Document doc = Loaded();
        std::vector<std::uint8_t> expected(doc.Image().begin(), doc.Image().end());
        // The model: the same change slot by slot through the single-slot writers.
        Document model = doc;
        for (int s = 0; s < kSlotCount; ++s) {
            if (!selected.test(static_cast<std::size_t>(s))) continue;
            // A relative volume is first resolved through ApplyVolume against this slot's own
            // current volume, so each slot's result depends on its starting value.
            if (c.change.volume)
                ASSERT_TRUE(SetVolume(model, kList, s,
                                      ApplyVolume(GetVolume(model, kList, s), *c.change.volume)));
            if (c.change.transpose) ASSERT_TRUE(SetTranspose(model, kList, s, *c.change.transpose));
            if (c.change.holdCode) ASSERT_TRUE(SetHoldCode(model, kList, s, *c.change.holdCode));
        }
        // An empty string means success; a failed call would leave the image unequal to the model.
        EXPECT_EQ(ApplyValues(doc, kList, selected, c.change), "") << c.what;
        EXPECT_TRUE(std::equal(doc.Image().begin(), doc.Image().end(), model.Image().begin()))
            << c.what;
        // Whatever relative change was asked for, both end slots must read back within
        // 0..kVolumeMax.
        for (int s : {0, 127}) {
            const int volume = GetVolume(doc, kList, s);
            EXPECT_GE(volume, 0);
            EXPECT_LE(volume, kVolumeMax) << c.what;
        }
    }
}

// Each refusal must return its exact message and leave every byte as it was, so a bad argument is
// turned down before any slot is written.
TEST(ApplyValuesTest, RefusesWithoutChangingAnything) {
    struct Refusal {
        const char* what;
        SlotSelection selected;
        ValuesChange change;
        const char* error;
    };
    const std::vector<Refusal> refusals = {
        {"nothing selected", {}, {VolumeArgument{false, 10}, {}, {}}, kSelectSlotsForValues},
        {"transpose too high", Slots({3}), {{}, 25, {}}, "Transpose must be between -24 and +24!"},
        {"unknown hold", Slots({3}), {{}, {}, 22}, "Unknown hold time!"},
        {"volume too high",
         Slots({3}),
         {VolumeArgument{false, 128}, {}, {}},
         "Volume must be between 0 and 127!"},
    };
    for (const Refusal& r : refusals) {
        Document doc = Loaded();
        const std::vector<std::uint8_t> before(doc.Image().begin(), doc.Image().end());
        EXPECT_EQ(ApplyValues(doc, kList, r.selected, r.change), r.error) << r.what;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), doc.Image().begin())) << r.what;
    }
    // A Document with no file loaded is refused with kNoFileLoaded, even though the selection and
    // change are both valid.
    Document none;
    EXPECT_EQ(ApplyValues(none, kList, Slots({1}), {VolumeArgument{false, 1}, {}, {}}),
              kNoFileLoaded);
}

}  // namespace
}  // namespace velmar
