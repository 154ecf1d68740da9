#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A slot's performance values as numbers: reading them, writing them within the range the
// instrument accepts, and the texts the program shows and takes back. The writers change only
// their own bits of the bytes they share with colour, font size and the carried bits, write
// through Document::WriteBytes and leave FileModified to the command that calls them.
namespace velmar {

class Document;

inline constexpr int kVolumeMax = 127;  // the file can hold up to 255
inline constexpr int kTransposeMin = -24;
inline constexpr int kTransposeMax = 24;  // the file can hold up to +39
inline constexpr int kHoldCodeMax = 21;   // codes above read as the last one
inline constexpr int kSoundNumberMax = 127;

inline constexpr int kSoundCombination = 0;
inline constexpr int kSoundProgram = 1;
inline constexpr int kSoundSong = 2;

struct SoundRef {
    int type = kSoundCombination;  // 0..3 as stored; 3 reads "???"
    int bank = 0;                  // byte 25 bits 0-4
    int number = 0;                // 0..255 as stored
    friend bool operator==(const SoundRef&, const SoundRef&) = default;
};

struct BankChoice {
    int code = 0;
    std::string text;  // "INT-A", "USR-GG"
};

// Values as stored, also outside the editable ranges.
[[nodiscard]] int GetVolume(const Document& doc, int a, int s);     // 0..255
[[nodiscard]] int GetTranspose(const Document& doc, int a, int s);  // -24..+39
[[nodiscard]] int GetHoldCode(const Document& doc, int a, int s);   // 0..255
[[nodiscard]] SoundRef GetSound(const Document& doc, int a, int s);

// Writers. A value outside the editable range is refused (false) and nothing is written.
[[nodiscard]] bool SetVolume(Document& doc, int a, int s, int volume);
[[nodiscard]] bool SetTranspose(Document& doc, int a, int s, int semitones);
[[nodiscard]] bool SetHoldCode(Document& doc, int a, int s, int code);
// Type 0..2 and number 0..127; the bank must read as a bank text of the type. A song keeps the
// bank bits, which it does not use.
[[nodiscard]] bool SetSound(Document& doc, int a, int s, const SoundRef& sound);

// The banks a chooser offers for a type, one code per text (the lowest), in code order. Songs
// have none.
[[nodiscard]] std::vector<BankChoice> OfferedBanks(int type);
// The bank text of a code as the sound text shows it; empty when the type has no bank there.
[[nodiscard]] std::string BankText(int type, int bank, bool shortForm);
// The sound text exactly as Document::GetSoundText writes it for these values.
[[nodiscard]] std::string FormatSound(const SoundRef& sound, bool shortForm);
// The long form back to values, for the offered values only, with the lowest bank code.
[[nodiscard]] std::optional<SoundRef> ParseSoundText(std::string_view text);
// `wanted` as it goes into the slot: the slot's own bank code when it already reads as the
// wanted bank text, so choosing the sound a slot shows changes nothing.
[[nodiscard]] SoundRef SoundForSlot(const Document& doc, int a, int s, const SoundRef& wanted);

// "N" sets, "+N" and "-N" shift; N is 0..127.
struct VolumeArgument {
    bool shift = false;
    int amount = 0;
};
[[nodiscard]] std::optional<VolumeArgument> ParseVolumeArgument(std::string_view text);
// The new volume, kept within 0..127.
[[nodiscard]] int ApplyVolume(int current, const VolumeArgument& argument);

// "-24".."+24" ("+" optional).
[[nodiscard]] std::optional<int> ParseTranspose(std::string_view text);
// A hold time in seconds ("0", "0.5", "12", also "0.50") to its code 0..21.
[[nodiscard]] std::optional<int> ParseHoldSeconds(std::string_view text);
// The seconds of a code as the hold text shows them ("0.5"); codes above 21 read "60".
[[nodiscard]] std::string HoldSeconds(int code);

// The texts Document::GetVolumeText, GetTransposeText and GetHoldText show for these values.
[[nodiscard]] std::string VolumeText(int volume);
[[nodiscard]] std::string TransposeText(int semitones);
[[nodiscard]] std::string HoldText(int code);

}  // namespace velmar
