/*
 * Tests the slot value helpers of a document: the volume, transpose, hold and sound setters, their
 * getters and text readers, and the parsers for sound texts and typed arguments. Each test loads
 * an image, writes into one slot record and compares copies of the record's bytes taken before and
 * after. The Writer table lets one test run the three numeric setters through the same bit check,
 * and each case indexes that table. Other tests write raw bytes directly to check that the readers
 * show stored values as they are, and that the parsers accept and refuse exact forms.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

#include "DocTestSupport.h"
#include "document/SlotValues.h"

namespace velmar {
namespace {

using testing::LoadOrDie;

// Every Writer lambda targets this list and slot. It captures these constants instead of taking
// them as arguments, so all bit offsets are relative to this one record.
constexpr int kList = 5;
constexpr int kSlot = 9;

// Copies the bytes into an owned vector, so a snapshot stays fixed while later writes change the
// image.
std::vector<std::uint8_t> Record(const Document& doc, std::size_t pos, std::size_t size) {
    const auto bytes = doc.Bytes(pos, size);
    return {bytes.begin(), bytes.end()};
}

// One writer under test: the bits of the slot record it owns, and how to set and read a value.
struct Writer {
    const char* name;
    // Pairs a byte offset within the slot record with the mask of bits the writer may change
    // there. Every byte not listed must come through unchanged.
    std::vector<std::pair<std::size_t, std::uint8_t>> bits;  // record offset, mask
    // Returns the setter's success, which the test asserts for every value in range.
    std::function<bool(Document&, int)> set;
    // The text the value ought to show, compared with what the document's own reader shows after
    // the write.
    std::function<std::string(int)> expectedText;
    std::function<std::string(const Document&)> shownText;
};

// The order is part of the contract: ValueCase::writer indexes this vector as 0 volume, 1
// transpose, 2 hold.
std::vector<Writer> Writers() {
    std::vector<Writer> writers;
    writers.push_back({"volume",
                       {{28, 0xFF}},
                       [](Document& d, int v) { return SetVolume(d, kList, kSlot, v); },
                       [](int v) { return VolumeText(v); },
                       [](const Document& d) { return d.GetVolumeText(kList, kSlot); }});
    // Transpose is split over the top three bits of two bytes, so changes are tolerated only
    // there.
    writers.push_back({"transpose",
                       {{25, 0xE0}, {29, 0xE0}},
                       [](Document& d, int v) { return SetTranspose(d, kList, kSlot, v); },
                       [](int v) { return TransposeText(v); },
                       [](const Document& d) { return d.GetTransposeText(kList, kSlot); }});
    writers.push_back({"hold",
                       {{27, 0xFF}},
                       [](Document& d, int v) { return SetHoldCode(d, kList, kSlot, v); },
                       [](int v) { return HoldText(v); },
                       [](const Document& d) { return d.GetHoldText(kList, kSlot); }});
    return writers;
}

// One setter call: an index into Writers() and the value to store.
struct ValueCase {
    std::size_t writer;
    int value;
};

// Every editable value of every writer, over records whose other bits are random: the value
// reads back through the document's own text readers, and no other bit of the slot record, of
// the directory record or anywhere else in the image changes.
TEST(SlotValues, WritersChangeOnlyTheirOwnBits) {
    const auto writers = Writers();
    std::vector<ValueCase> cases;
    // One case per value across each writer's whole editable range, both ends included.
    for (int v = 0; v <= kVolumeMax; ++v) cases.push_back({0, v});
    for (int v = kTransposeMin; v <= kTransposeMax; ++v) cases.push_back({1, v});
    for (int v = 0; v <= kHoldCodeMax; ++v) cases.push_back({2, v});
    // A fixed seed gives the same noise on every run, so a failing byte pattern can be reproduced.
    std::mt19937 random(7);
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    // A copy of the whole image, compared at the end against everything outside the noise bytes.
    const auto start = Record(doc, 0, doc.Image().size());
    const std::size_t slot = doc.SlotPos(kList, kSlot);
    // The slot's directory entry is the list's directory base plus a per-slot offset. No writer
    // may change it.
    const std::size_t dir = doc.GetDir(kList) + DirSlotOffset(kSlot);
    const auto dirBefore = Record(doc, dir, kDirSlotRecordSize);
    for (const ValueCase& c : cases) {
        const Writer& w = writers[c.writer];
        SCOPED_TRACE(std::string(w.name) + " " + std::to_string(c.value));
        // Random bytes at record offsets 24 to 29 cover every byte the writers own, so each setter
        // meets arbitrary neighbouring bits.
        std::array<std::uint8_t, 6> noise{};
        for (auto& b : noise) b = static_cast<std::uint8_t>(random());
        doc.WriteBytes(slot + 24, noise);
        const auto before = Record(doc, slot, kSlotRecordSize);
        ASSERT_TRUE(w.set(doc, c.value));
        EXPECT_EQ(w.shownText(doc), w.expectedText(c.value));
        const auto after = Record(doc, slot, kSlotRecordSize);
        for (std::size_t i = 0; i < kSlotRecordSize; ++i) {
            std::uint8_t owned = 0;
            // owned is this byte's mask, or 0 if the writer owns nothing here. For example,
            // transpose turning byte 25 from 0xE3 into 0x23 gives a difference of 0xC0, and 0xC0 &
            // ~0xE0 is 0, so the byte passes. A flipped 0x01 bit would fail.
            for (const auto& [offset, mask] : w.bits)
                if (offset == i) owned = mask;
            EXPECT_EQ((before[i] ^ after[i]) & ~owned, 0) << "byte " << i;
        }
    }
    EXPECT_EQ(Record(doc, dir, kDirSlotRecordSize), dirBefore);
    const auto end = Record(doc, 0, doc.Image().size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (i < slot + 24 || i >= slot + 30) {
            ASSERT_EQ(end[i], start[i]) << "image byte " << i;
        }
}

// The sound setter may change the low two bits of byte 24, all of byte 26 and the low five bits of
// byte 25. Every other bit must survive random noise.
TEST(SlotValues, SoundWriterKeepsColourFontTransposeAndCarriedBits) {
    Document doc;
    LoadOrDie(doc, fixtures::GeneratePcg());
    const std::size_t slot = doc.SlotPos(kList, kSlot);
    std::mt19937 random(11);
    std::vector<SoundRef> sounds;
    // Combinations and programs are tried at every offered bank and every ninth number, and songs
    // at every number with bank 0.
    for (int type : {kSoundCombination, kSoundProgram})
        for (const BankChoice& bank : OfferedBanks(type))
            for (int n = 0; n <= kSoundNumberMax; n += 9) sounds.push_back({type, bank.code, n});
    for (int n = 0; n <= kSoundNumberMax; ++n) sounds.push_back({kSoundSong, 0, n});
    for (const SoundRef& sound : sounds) {
        const std::string text = FormatSound(sound, false);
        SCOPED_TRACE(text);
        std::array<std::uint8_t, 6> noise{};
        for (auto& b : noise) b = static_cast<std::uint8_t>(random());
        doc.WriteBytes(slot + 24, noise);
        const auto before = Record(doc, slot, kSlotRecordSize);
        ASSERT_TRUE(SetSound(doc, kList, kSlot, sound));
        EXPECT_EQ(doc.GetSoundText(kList, kSlot, false), text);
        EXPECT_EQ(doc.GetSoundText(kList, kSlot, true), FormatSound(sound, true));
        const auto after = Record(doc, slot, kSlotRecordSize);
        // For a song the bank byte is not owned at all, so none of its bits may change.
        const std::uint8_t bankBits = sound.type == kSoundSong ? 0x00 : 0x1F;
        for (std::size_t i = 0; i < kSlotRecordSize; ++i) {
            const std::uint8_t owned = i == 24 ? 0x03 : i == 25 ? bankBits : i == 26 ? 0xFF : 0;
            EXPECT_EQ((before[i] ^ after[i]) & ~owned, 0) << "byte " << i;
        }
    }
}

// The sound text is the one the document reads for every stored type and bank code, and the
// long form of every offered sound parses back to itself.
TEST(SlotValues, SoundTextRoundTrip) {
    Document doc;
    LoadOrDie(doc, testing::BlankImage());
    for (int type = 0; type <= 3; ++type) {
        for (int bank = 0; bank <= 31; ++bank) {
            // The number is derived from type and bank so the cases vary. For example, type 1 with
            // bank 5 gives (32 + 5) % 128 = 37.
            const SoundRef stored{type, bank, (type * 32 + bank) % 128};
            doc.WriteByte(doc.SlotPos(1, 0) + kSlotSoundType, static_cast<std::uint8_t>(type));
            doc.WriteByte(doc.SlotPos(1, 0) + kSlotBank, static_cast<std::uint8_t>(bank));
            doc.WriteByte(doc.SlotPos(1, 0) + kSlotSoundNumber,
                          static_cast<std::uint8_t>(stored.number));
            EXPECT_EQ(FormatSound(stored, false), doc.GetSoundText(1, 0, false))
                << type << "/" << bank;
            EXPECT_EQ(FormatSound(stored, true), doc.GetSoundText(1, 0, true))
                << type << "/" << bank;
            EXPECT_EQ(GetSound(doc, 1, 0), stored);
            // A text that parses names an offered bank, whose code reads as the same text.
            if (const auto parsed = ParseSoundText(FormatSound(stored, false))) {
                EXPECT_EQ(FormatSound(*parsed, false), FormatSound(stored, false));
            } else {
                // Only these stored combinations may produce a text that does not parse: type 3,
                // type 0 with low four bank bits of 14 or 15, and type 1 with banks 14, 15, 16 or
                // 31.
                const bool noBankText =
                    type == 3 || (type == 0 && (bank & 15) >= 14) ||
                    (type == 1 && (bank == 14 || bank == 15 || bank == 16 || bank == 31));
                EXPECT_TRUE(noBankText) << FormatSound(stored, false);
            }
        }
    }
    // Every offered bank's text must equal BankText's short form, and every number under it must
    // round-trip through the short text.
    std::size_t offered = 0;
    for (int type = 0; type <= 3; ++type) {
        const auto banks = OfferedBanks(type);
        offered += banks.size();
        for (const BankChoice& bank : banks) {
            EXPECT_EQ(bank.text, BankText(type, bank.code, false));
            for (int n = 0; n <= kSoundNumberMax; ++n) {
                const SoundRef sound{type, bank.code, n};
                ASSERT_EQ(ParseSoundText(FormatSound(sound, false)), sound)
                    << FormatSound(sound, false);
            }
        }
    }
    // The offered banks over all four types must total 35.
    EXPECT_EQ(offered, 14u + 21u);
    for (int n = 0; n <= kSoundNumberMax; ++n)
        EXPECT_EQ(ParseSoundText(FormatSound({kSoundSong, 0, n}, false)),
                  (SoundRef{kSoundSong, 0, n}));
    // Each of these must be refused, among them the empty text, lower case, a number past the
    // maximum, a missing or extra part and a malformed bank.
    for (const char* bad : {"", "CMB INT-A 128", "CMB INT-A 1000", "CMB INT-AA 001", "PRG ?14? 001",
                            "cmb INT-A 001", "CMB INT-A", "SEQ", "SEQ 12a", "???  001",
                            "CMB INT-A 001 x", "PRG USR-H 001", "CMB USR-AA 001", "CMB  003"})
        EXPECT_FALSE(ParseSoundText(bad)) << bad;
}

// SoundForSlot keeps the stored bank code when that code already reads as the wanted text under
// the wanted type. Otherwise it picks another code, and the written slot must then show exactly
// the wanted text.
TEST(SlotValues, ChoosingBySoundTextKeepsAMatchingBankCode) {
    struct Case {
        int type, bank;
        const char* wanted;
        int expectedBank;
    } cases[] = {
        {1, 17, "PRG USR-A 001", 17},  // a duplicate code that reads the wanted text stays
        {1, 17, "CMB USR-A 001", 7},   // as a combination 17 would read INT-B
        {1, 3, "CMB INT-D 001", 3},    // the same text under the other type
        {0, 0x13, "CMB INT-D 001", 0x13},
        {0, 0x13, "PRG INT-D 001", 3},  // as a program 0x13 would read USR-C
        {1, 14, "PRG INT-A 001", 0},    // "?14?" is never kept
        {0, 15, "CMB INT-A 001", 0},
        {1, 24, "PRG USR-AA 001", 24},
    };
    Document doc;
    LoadOrDie(doc, testing::BlankImage());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        doc.WriteByte(doc.SlotPos(2, 2) + kSlotSoundType, static_cast<std::uint8_t>(c.type));
        doc.WriteByte(doc.SlotPos(2, 2) + kSlotBank, static_cast<std::uint8_t>(c.bank));
        // The result of ParseSoundText is dereferenced without a check, so every wanted text here
        // must parse.
        const SoundRef chosen = SoundForSlot(doc, 2, 2, *ParseSoundText(c.wanted));
        EXPECT_EQ(chosen.bank, c.expectedBank);
        ASSERT_TRUE(SetSound(doc, 2, 2, chosen));
        EXPECT_EQ(doc.GetSoundText(2, 2, false), c.wanted);
    }
}

// The setters refuse each out-of-range value without writing anything, which the byte copy proves.
// Raw bytes written directly then read back unclamped through the getters and text readers.
TEST(SlotValues, OutOfRangeIsRefusedAndStoredValuesReadAsTheyAre) {
    Document doc;
    LoadOrDie(doc, testing::BlankImage());
    const auto before = Record(doc, doc.SlotPos(1, 1), kSlotRecordSize);
    EXPECT_FALSE(SetVolume(doc, 1, 1, 128));
    EXPECT_FALSE(SetVolume(doc, 1, 1, -1));
    EXPECT_FALSE(SetTranspose(doc, 1, 1, 25));
    EXPECT_FALSE(SetTranspose(doc, 1, 1, -25));
    EXPECT_FALSE(SetHoldCode(doc, 1, 1, 22));
    EXPECT_FALSE(SetSound(doc, 1, 1, {3, 0, 0}));
    EXPECT_FALSE(SetSound(doc, 1, 1, {0, 14, 0}));
    EXPECT_FALSE(SetSound(doc, 1, 1, {1, 16, 0}));
    EXPECT_FALSE(SetSound(doc, 1, 1, {1, 0, 128}));
    EXPECT_EQ(Record(doc, doc.SlotPos(1, 1), kSlotRecordSize), before);

    doc.WriteByte(doc.SlotPos(1, 1) + kSlotVolume, 200);
    doc.WriteByte(doc.SlotPos(1, 1) + kSlotHold, 30);
    doc.WriteByte(doc.SlotPos(1, 1) + kSlotExtra, 0xE0);  // raw transpose 7 ...
    doc.WriteByte(doc.SlotPos(1, 1) + kSlotBank, 0x80);   // ... + 32 = +39
    EXPECT_EQ(GetVolume(doc, 1, 1), 200);
    EXPECT_EQ(GetTranspose(doc, 1, 1), 39);
    EXPECT_EQ(TransposeText(39), doc.GetTransposeText(1, 1));
    EXPECT_EQ(GetHoldCode(doc, 1, 1), 30);
    EXPECT_EQ(HoldText(30), doc.GetHoldText(1, 1));
}

TEST(SlotValues, ArgumentParsers) {
    struct VolumeCase {
        const char* text;
        int from;
        int expected;  // -1: refused
    } volumes[] = {{"0", 50, 0},      {"127", 50, 127}, {"+10", 50, 60},  {"-10", 50, 40},
                   {"+100", 50, 127}, {"-100", 50, 0},  {"+0", 200, 127}, {"-50", 200, 127},
                   {"-127", 200, 73}, {"128", 0, -1},   {"+128", 0, -1},  {"", 0, -1},
                   {"+", 0, -1},      {"1.5", 0, -1},   {"+-1", 0, -1},   {"x", 0, -1},
                   {" 1", 0, -1}};
    // An argument is either absolute or signed relative. ApplyVolume adds a relative one to the
    // current value and clamps the result to 0..127: "-50" from 200 gives 150 and clamps to 127,
    // while "-127" from 200 gives 73.
    for (const auto& c : volumes) {
        const auto parsed = ParseVolumeArgument(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected >= 0) << c.text;
        if (parsed) {
            EXPECT_EQ(ApplyVolume(c.from, *parsed), c.expected) << c.text;
        }
    }
    // The sign is optional and the range is -24..24. value_or(99) turns a refusal into 99, which
    // no valid transpose reaches.
    const std::pair<const char*, int> transposes[] = {
        {"0", 0},    {"+24", 24}, {"-24", -24}, {"7", 7},    {"25", 99},  {"-25", 99},
        {"+-3", 99}, {"", 99},    {"++1", 99},  {"1.0", 99}, {"T +2", 99}};
    for (const auto& [text, expected] : transposes)
        EXPECT_EQ(ParseTranspose(text).value_or(99), expected) << text;
    // Every code's seconds parse back to the code; the texts are the document's.
    for (int code = 0; code <= kHoldCodeMax; ++code)
        EXPECT_EQ(ParseHoldSeconds(HoldSeconds(code)), code) << code;
    // Besides the exact texts of the codes, "60" gives 21 and "2.0" gives 3. "11" is refused
    // although it looks numeric, and malformed forms are refused too.
    const std::pair<const char*, int> holds[] = {{"0.50", 1},  {"2.0", 3}, {"60", 21}, {"11", -1},
                                                 {"0.25", -1}, {"1.", -1}, {".5", -1}, {"-1", -1},
                                                 {"5s", -1},   {"", -1},   {"1e1", -1}};
    for (const auto& [text, expected] : holds)
        EXPECT_EQ(ParseHoldSeconds(text).value_or(-1), expected) << text;
}

}  // namespace
}  // namespace velmar
