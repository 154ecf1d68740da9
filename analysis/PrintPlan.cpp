/*
 * Decides which selected slots of a set list are printed and on which page, and lays out the
 * printed text. PrintCandidates reads the names and comments of the selected slots; PlanPrint
 * walks them in slot order and compares each name key (trimmed, digits and blanks removed) and
 * comment with the slot taken before it; PageGroups turns the resulting placements into the slots
 * of each page. PdfFileNameForTitle, BreakPrintedLine and LineAdvance serve the page layout: a
 * file name for a job, line wrapping by character widths, and the vertical step between lines.
 */
#include "analysis/PrintPlan.h"

#include <algorithm>
#include <cmath>

#include "document/Document.h"
#include "editing/TextTools.h"

namespace velmar {

namespace {

// Every byte up to the space counts, so control characters are trimmed too; the unsigned cast
// keeps bytes of 0x80 and above from being read as negative and trimmed.
bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsForbiddenInFileName(unsigned char c) {
    switch (c) {
        case '/':
        case '\\':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return true;
        default:
            // Control bytes 0x00 to 0x1F and DEL are refused as well as the listed punctuation.
            return c < 0x20 || c == 0x7F;
    }
}

}  // namespace

std::string TrimName(std::string_view name) {
    std::size_t begin = 0;
    std::size_t end = name.size();
    while (begin < end && IsTrimmed(name[begin])) ++begin;
    while (end > begin && IsTrimmed(name[end - 1])) --end;
    return std::string(name.substr(begin, end - begin));
}

std::string PrintNameKey(std::string_view name) {
    return StripDigitsAndBlanks(TrimName(name));
}

std::vector<PrintEntry> PlanPrint(std::span<const PrintCandidate> slots, bool merge) {
    std::vector<PrintEntry> plan;
    const PrintCandidate* previous = nullptr;
    std::string previousKey;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const PrintCandidate& slot = slots[s];
        // Unselected slots and names that are blank once trimmed get no entry and never become the
        // reference for the next slot.
        if (!slot.selected || TrimName(slot.name).empty()) continue;
        std::string key = PrintNameKey(slot.name);
        PrintPlacement placement = PrintPlacement::NewPage;
        // Example: " Song 1" and "Song 2" both give the key "Song"; an equal comment skips the
        // second, a different one merges it when `merge` is set and starts a new page otherwise.
        if (previous != nullptr && key == previousKey) {
            if (slot.comment == previous->comment)
                placement = PrintPlacement::Skipped;
            else if (merge)
                placement = PrintPlacement::Merged;
        }
        plan.push_back({static_cast<int>(s), placement});
        // A skipped slot still becomes the reference, so a run of equal slots keeps being skipped.
        previous = &slot;
        previousKey = std::move(key);
    }
    return plan;
}

std::vector<PrintCandidate> PrintCandidates(const Document& doc, int a,
                                            std::span<const bool> selected) {
    // Unselected entries stay default (not selected, empty name), so PlanPrint leaves them out
    // without reading the document for them.
    std::vector<PrintCandidate> slots(selected.size());
    for (std::size_t s = 0; s < selected.size(); ++s) {
        if (!selected[s]) continue;  // only selected slots are ever compared or printed
        const int slot = static_cast<int>(s);
        slots[s] = {true, doc.GetSlotName(a, slot), doc.GetSlotComment(a, slot)};
    }
    return slots;
}

std::vector<std::vector<int>> PageGroups(std::span<const PrintEntry> plan) {
    std::vector<std::vector<int>> pages;
    for (const PrintEntry& entry : plan) {
        switch (entry.placement) {
            case PrintPlacement::Skipped:
                break;
            case PrintPlacement::Merged:
                // Only reached with an empty page list when a plan starts with Merged; the
                // fallthrough then opens a page instead.
                if (!pages.empty()) {
                    pages.back().push_back(entry.slot);
                    break;
                }
                [[fallthrough]];  // a plan never starts with a merged slot
            case PrintPlacement::NewPage:
                pages.push_back({entry.slot});
                break;
        }
    }
    return pages;
}

std::string PdfFileNameForTitle(std::string_view titleUtf8) {
    std::string name;
    name.reserve(titleUtf8.size() + 4);
    for (char c : titleUtf8) name += IsForbiddenInFileName(static_cast<unsigned char>(c)) ? '_' : c;
    // Windows refuses names ending in a dot or a blank.
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    // A title made only of dots and blanks ends empty here; "_" keeps a base name before ".pdf".
    if (name.empty()) name.push_back('_');
    return name + ".pdf";
}

std::vector<LinePiece> BreakPrintedLine(std::span<const double> widths,
                                        std::span<const bool> blanks, double width) {
    const std::size_t n = widths.size();
    std::vector<LinePiece> pieces;
    std::size_t start = 0;
    while (start < n) {
        // `fit`: the first character that no longer fits after `start`.
        std::size_t fit = start;
        double x = 0;
        while (fit < n && x + widths[fit] <= width) x += widths[fit++];
        if (fit == n) {
            pieces.push_back({start, n - start});
            break;
        }
        // The last blank that starts within the width (the one at `fit` does: everything
        // before it fits).
        std::size_t end = fit;
        while (end > start && !blanks[end]) --end;
        // Breaking at `fit`, or after one character when even the first is wider than `width`,
        // guarantees the loop moves forward.
        if (end == start) end = std::max(fit, start + 1);  // no blank: break inside the word
        std::size_t next = end;
        while (end > start && blanks[end - 1]) --end;
        if (end > start) pieces.push_back({start, end - start});
        while (next < n && blanks[next]) ++next;
        start = next;
    }
    return pieces;
}

int LineAdvance(double points, int dotsPerInch) {
    // Example: 12 points at 300 dpi is 12 * 300 / 72 = 50 device units, plus the gap of 20 gives
    // 70.
    return static_cast<int>(std::lround(points * dotsPerInch / 72.0)) + kLineGap;
}

}  // namespace velmar
