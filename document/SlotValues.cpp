/*
 * Turns a slot's bytes into numbers and texts and back again. The getters read raw bytes through
 * Document::SlotByte. The setters first check the range, then read each shared byte and write it
 * back with only their own bits replaced, through Document::WriteByte. Sound texts are built by
 * BankText and FormatSound, and ParseSoundText takes the long form back only for the banks
 * OfferedBanks lists. SoundForSlot then keeps the slot's own bank code when it already shows the
 * same text. Hold codes and seconds are converted both ways through the one kHoldTenths table, so
 * display and parsing cannot drift apart.
 */
#include "document/SlotValues.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "document/Document.h"

namespace velmar {

namespace {

// Hold times in tenths of a second by code, so that 0.5 compares exactly.
constexpr std::array<int, kHoldCodeMax + 1> kHoldTenths{0,   5,   10,  20,  30,  40,  50,  60,
                                                        70,  80,  90,  100, 120, 140, 160, 180,
                                                        200, 250, 300, 400, 500, 600};

// One slot byte through Document::SlotByte.
[[nodiscard]] std::uint8_t Byte(const Document& doc, int a, int s, std::size_t offset) {
    return doc.SlotByte(a, s, offset);
}

// The cast keeps only the low 8 bits, so callers must check ranges first, as every setter here
// does.
void PutByte(Document& doc, int a, int s, std::size_t offset, int value) {
    doc.WriteByte(doc.SlotPos(a, s) + offset, static_cast<std::uint8_t>(value));
}

// Zero-padded to three digits: 7 reads "007".
[[nodiscard]] std::string Number3(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

// Index 0 is 'A'; `doubled` repeats the letter, so index 2, user, doubled, long form gives
// "USR-CC".
[[nodiscard]] std::string Letters(int index, bool user, bool doubled, bool shortForm) {
    std::string text = user ? (shortForm ? "U" : "USR-") : (shortForm ? "I" : "INT-");
    text += static_cast<char>('A' + index);
    if (doubled) text += static_cast<char>('A' + index);
    return text;
}

// The bits of byte 25 that a type reads as its bank.
[[nodiscard]] int BankMask(int type) {
    return type == kSoundCombination ? 0x0F : 0x1F;
}

// Matches the codes for which BankText gives a letter text: combinations 0..13 of four bits,
// programs 0..13 and 17..30 of five bits. Program codes 14-16 and 31 and combination codes 14-15
// have none.
[[nodiscard]] bool HasBankText(int type, int bank) {
    if (type != kSoundCombination && type != kSoundProgram) return false;
    const int code = bank & BankMask(type);
    return code <= 13 || (type == kSoundProgram && code >= 17 && code <= 30);
}

// The whole text must parse; trailing characters, overflow and empty text fail. A leading '-' is
// accepted, so callers that want no sign test the first character.
[[nodiscard]] std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Splits at runs of blanks.
[[nodiscard]] std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = text.find(' ', i);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        words.push_back(text.substr(i, stop - i));
        i = stop;
    }
    return words;
}

// One to three digits only, so "005" is accepted and "0005", "+5" and "128" are not.
[[nodiscard]] std::optional<int> SoundNumber(std::string_view text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const auto n = WholeNumber(text);
    if (!n || *n > kSoundNumberMax) return std::nullopt;
    return n;
}

}  // namespace

int GetVolume(const Document& doc, int a, int s) {
    return Byte(doc, a, s, kSlotVolume);
}

// A 6-bit value: bits 5-7 of the bank byte are its bits 3-5 and bits 5-7 of the extra byte its
// bits 0-2. Values 40..63 stand for -24..-1: bank 0xE0 with extra 0x80 gives 56 | 4 = 60, which
// reads -4.
int GetTranspose(const Document& doc, int a, int s) {
    const int raw =
        ((Byte(doc, a, s, kSlotBank) & 0xE0) >> 2) | ((Byte(doc, a, s, kSlotExtra) & 0xE0) >> 5);
    return raw >= 40 ? raw - 64 : raw;
}

int GetHoldCode(const Document& doc, int a, int s) {
    return Byte(doc, a, s, kSlotHold);
}

SoundRef GetSound(const Document& doc, int a, int s) {
    // The type is bits 0-1, the bank bits 0-4 and the number the whole byte, so stored values
    // above the editable ranges read back as they are.
    return {Byte(doc, a, s, kSlotSoundType) & 3, Byte(doc, a, s, kSlotBank) & 0x1F,
            Byte(doc, a, s, kSlotSoundNumber)};
}

bool SetVolume(Document& doc, int a, int s, int volume) {
    if (volume < 0 || volume > kVolumeMax) return false;
    PutByte(doc, a, s, kSlotVolume, volume);
    return true;
}

bool SetTranspose(Document& doc, int a, int s, int semitones) {
    if (semitones < kTransposeMin || semitones > kTransposeMax) return false;
    // A negative value is stored as 64 + n: -4 becomes 60, whose high three bits 111 go to bank
    // byte bits 5-7 and low three bits 100 to extra byte bits 5-7, the reverse of GetTranspose.
    const int raw = semitones < 0 ? 64 + semitones : semitones;
    const int bank = Byte(doc, a, s, kSlotBank);
    const int extra = Byte(doc, a, s, kSlotExtra);
    // The bank code (bits 0-4) and the extra byte's low bits, the font size bit among them, are
    // kept.
    PutByte(doc, a, s, kSlotBank, (bank & 0x1F) | ((raw << 2) & 0xE0));
    PutByte(doc, a, s, kSlotExtra, (extra & 0x1F) | ((raw << 5) & 0xE0));
    return true;
}

bool SetHoldCode(Document& doc, int a, int s, int code) {
    if (code < 0 || code > kHoldCodeMax) return false;
    PutByte(doc, a, s, kSlotHold, code);
    return true;
}

bool SetSound(Document& doc, int a, int s, const SoundRef& sound) {
    if (sound.type < kSoundCombination || sound.type > kSoundSong) return false;
    if (sound.number < 0 || sound.number > kSoundNumberMax) return false;
    // Songs skip the bank check because their bank bits are left as they are.
    if (sound.type != kSoundSong &&
        (sound.bank < 0 || sound.bank > 0x1F || !HasBankText(sound.type, sound.bank)))
        return false;
    const int typeByte = Byte(doc, a, s, kSlotSoundType);
    // Colour and font size bits (2-7) are kept.
    PutByte(doc, a, s, kSlotSoundType, (typeByte & 0xFC) | sound.type);
    if (sound.type != kSoundSong) {
        const int bankByte = Byte(doc, a, s, kSlotBank);
        // The transpose bits 5-7 of the bank byte are kept.
        PutByte(doc, a, s, kSlotBank, (bankByte & 0xE0) | sound.bank);
    }
    PutByte(doc, a, s, kSlotSoundNumber, sound.number);
    return true;
}

// One code per text, the lowest: combinations get codes 0..13 (14 entries). Programs also get
// 24..30 (21 entries), but not 17..23, since those read USR-A..G like 7..13.
std::vector<BankChoice> OfferedBanks(int type) {
    std::vector<BankChoice> banks;
    if (type != kSoundCombination && type != kSoundProgram) return banks;
    for (int code = 0; code <= 13; ++code) banks.push_back({code, BankText(type, code, false)});
    if (type == kSoundProgram)
        for (int code = 24; code <= 30; ++code)
            banks.push_back({code, BankText(type, code, false)});
    return banks;
}

std::string BankText(int type, int bank, bool shortForm) {
    if (type == kSoundCombination) {
        // Only four bits count for combinations, so bank 0x12 reads as code 2, "INT-C".
        const int code = bank & 0x0F;
        if (code <= 6) return Letters(code, false, false, shortForm);
        if (code <= 13) return Letters(code - 7, true, false, shortForm);
        return {};
    }
    if (type == kSoundProgram) {
        const int code = bank & 0x1F;
        if (code <= 6) return Letters(code, false, false, shortForm);
        if (code <= 13) return Letters(code - 7, true, false, shortForm);
        if (code >= 17 && code <= 23) return Letters(code - 17, true, false, shortForm);
        if (code >= 24 && code <= 30) return Letters(code - 24, true, true, shortForm);
        // Program codes 14-16 and 31 show the number between question marks, such as "?14?".
        return "?" + std::to_string(code) + "?";
    }
    return {};
}

std::string FormatSound(const SoundRef& sound, bool shortForm) {
    const std::string number = Number3(sound.number);
    switch (sound.type & 3) {
        case kSoundCombination: {
            const std::string bank = BankText(kSoundCombination, sound.bank, shortForm);
            return shortForm ? "C" + bank + number : "CMB " + bank + " " + number;
        }
        case kSoundProgram: {
            const std::string bank = BankText(kSoundProgram, sound.bank, shortForm);
            return shortForm ? "P" + bank + number : "PRG " + bank + " " + number;
        }
        case kSoundSong:
            return shortForm ? "S" + number : "SEQ       " + number;
        default:
            return shortForm ? "??? " + number : "???  " + number;
    }
}

// Long form only: "SEQ 005" gives a song with bank 0. A bank text must equal an offered one
// exactly, so "PRG USR-AA 005" gives {1, 24, 5}, while short forms and "?14?" are refused.
std::optional<SoundRef> ParseSoundText(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() == 2 && words[0] == "SEQ") {
        const auto number = SoundNumber(words[1]);
        if (!number) return std::nullopt;
        return SoundRef{kSoundSong, 0, *number};
    }
    if (words.size() != 3) return std::nullopt;
    const int type = words[0] == "CMB" ? kSoundCombination : words[0] == "PRG" ? kSoundProgram : -1;
    const auto number = SoundNumber(words[2]);
    if (type < 0 || !number) return std::nullopt;
    for (const BankChoice& bank : OfferedBanks(type))
        if (bank.text == words[1]) return SoundRef{type, bank.code, *number};
    return std::nullopt;
}

SoundRef SoundForSlot(const Document& doc, int a, int s, const SoundRef& wanted) {
    // A song's bank bits are never written, so the wanted value goes in unchanged.
    if (wanted.type == kSoundSong) return wanted;
    const int current = GetSound(doc, a, s).bank;
    SoundRef result = wanted;
    // A slot whose program bank is 17 (USR-A) keeps 17 when USR-A is chosen with code 7. A
    // combination slot with bank 0x12 keeps 0x12 when INT-C is chosen, so the choice writes
    // nothing new.
    if (HasBankText(wanted.type, current) &&
        BankText(wanted.type, current, false) == BankText(wanted.type, wanted.bank, false))
        result.bank = current;
    return result;
}

std::optional<VolumeArgument> ParseVolumeArgument(std::string_view text) {
    VolumeArgument argument;
    int sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        argument.shift = true;
        sign = text[0] == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    // A digit must follow the sign, so "+-5", "++5" and "+" are refused. The amount ends up in
    // -127..127.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    const auto n = WholeNumber(text);
    if (!n || *n > kVolumeMax) return std::nullopt;
    argument.amount = sign * *n;
    return argument;
}

int ApplyVolume(int current, const VolumeArgument& argument) {
    const int value = argument.shift ? current + argument.amount : argument.amount;
    // Clamped to 0..127: current 120 shifted by +10 gives 127, and 3 shifted by -10 gives 0.
    return value < 0 ? 0 : value > kVolumeMax ? kVolumeMax : value;
}

std::optional<int> ParseTranspose(std::string_view text) {
    const bool plus = !text.empty() && text[0] == '+';
    if (plus) text.remove_prefix(1);
    // Only a leading '+' is stripped; a '-' is left to WholeNumber, and "+-3" is refused.
    if (text.empty() || (plus && text[0] == '-')) return std::nullopt;
    const auto n = WholeNumber(text);
    if (!n || *n < kTransposeMin || *n > kTransposeMax) return std::nullopt;
    return n;
}

std::optional<int> ParseHoldSeconds(std::string_view text) {
    // Whole seconds and at most one decimal place that is not lost: "0.5", "2.0", "0.50".
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    if (dot != std::string_view::npos && fraction.empty()) return std::nullopt;
    for (char c : fraction)
        if (c < '0' || c > '9') return std::nullopt;
    if (whole.empty() || whole[0] < '0' || whole[0] > '9') return std::nullopt;
    const auto seconds = WholeNumber(whole);
    if (!seconds || *seconds > 60) return std::nullopt;
    while (fraction.size() > 1 && fraction.back() == '0') fraction.remove_suffix(1);
    if (fraction.size() > 1) return std::nullopt;
    const int tenths = *seconds * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
    // Only times in the table are accepted: "12" is 120 tenths, code 12, while "1.5" is 15 tenths,
    // which has no code.
    for (int code = 0; code <= kHoldCodeMax; ++code)
        if (kHoldTenths[static_cast<std::size_t>(code)] == tenths) return code;
    return std::nullopt;
}

std::string HoldSeconds(int code) {
    // Codes outside 0..21 read the last entry, 600 tenths, so they show "60".
    const int tenths = code >= 0 && code <= kHoldCodeMax
                           ? kHoldTenths[static_cast<std::size_t>(code)]
                           : kHoldTenths.back();
    std::string text = std::to_string(tenths / 10);
    // A decimal appears only when the tenths are not whole: code 1 is 5 tenths, which reads "0.5".
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

std::string VolumeText(int volume) {
    return "V " + std::to_string(volume);
}

std::string TransposeText(int semitones) {
    // Zero is shown without a sign; every other value carries '+' or '-'.
    if (semitones == 0) return "T 0";
    return semitones < 0 ? "T -" + std::to_string(-semitones) : "T +" + std::to_string(semitones);
}

std::string HoldText(int code) {
    // Code 1 reads "H 0.5s".
    return "H " + HoldSeconds(code) + "s";
}

}  // namespace velmar
