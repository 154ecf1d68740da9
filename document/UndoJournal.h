#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

// What one edit step overwrites in the image, recorded while the step runs and turned into the
// byte ranges an undo entry restores.
namespace velmar {

// One run of changed bytes: what the image held before the step and what it holds after it.
struct UndoRange {
    std::size_t pos = 0;
    std::vector<std::uint8_t> oldBytes;
    std::vector<std::uint8_t> newBytes;  // as many as oldBytes
};

// Each position is recorded once, with the bytes it held when the step first wrote it: a step
// that writes the same bytes many times (a chain of exchanges, a comment written every second)
// stays as small as the area it touched.
class StepJournal {
  public:
    // Called before the write: `current` is what the image holds at `pos` now.
    void Record(std::size_t pos, std::span<const std::uint8_t> current);
    // Takes the old bytes of an earlier step's ranges as older than anything recorded here, so
    // two steps can become one.
    void RecordOlder(std::span<const UndoRange> older);

    [[nodiscard]] bool Empty() const { return pieces_.empty(); }
    void Clear() { pieces_.clear(); }

    // The recorded positions whose bytes differ from `image` now, as ranges in ascending order,
    // and empties the journal. Equal runs shorter than kMaxEqualRun stay inside a range, since a
    // range costs more than a few bytes; longer ones split it, so no whole record (the smallest
    // is 28 bytes) lies unchanged inside a range.
    [[nodiscard]] std::vector<UndoRange> Finish(std::span<const std::uint8_t> image);

    static constexpr std::size_t kMaxEqualRun = 16;

  private:
    // Start position -> the oldest bytes from there on. Pieces never overlap; they may touch.
    std::map<std::size_t, std::vector<std::uint8_t>> pieces_;
};

}  // namespace velmar
