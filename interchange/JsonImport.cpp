/*
 * Checks an edited JSON export against the document, turns it into a list of field changes, and
 * then applies them. PlanImport runs a Planner that goes from Root to SetList to Slot, compares
 * each field with the value the document holds, and records an ImportChange with a ready summary
 * line for each difference. Each bad value instead gives an error naming its JSON line and column.
 * Checking goes on after errors so one run reports as many as possible. If any error remains, all
 * changes are dropped, so ApplyImport writes every change of a plan or none.
 */
#include "interchange/JsonImport.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "document/Document.h"
#include "interchange/Fields.h"
#include "interchange/Json.h"
#include "interchange/TextForms.h"

namespace velmar {

namespace {

using Field = ImportChange::Field;
using Kind = JsonValue::Kind;

// Enough to correct a file in one go; beyond it the rest is most likely one repeated mistake.
constexpr std::size_t kMaxErrors = 100;

[[nodiscard]] std::string Quoted(std::string_view utf8) {
    return "'" + std::string(utf8) + "'";
}

// Holds the document read-only and the plan being filled; each Planner serves one Run, which moves
// the plan out.
class Planner {
  public:
    explicit Planner(const Document& doc) : doc_(doc) {}

    ImportPlan Run(std::string_view json) {
        const JsonParse parsed = ParseJson(json);
        if (parsed.error) {
            // A syntax error ends the check at once: with no tree there is nothing to compare, so
            // the parser's single message is the plan's only error.
            plan_.errors.push_back(parsed.error->Text());
            return std::move(plan_);
        }
        Root(parsed.value);
        // Past 100 messages the list is cut and a count is added: with 130 errors the plan keeps
        // 100 and ends with "... and 30 more".
        if (plan_.errors.size() > kMaxErrors) {
            const std::size_t more = plan_.errors.size() - kMaxErrors;
            plan_.errors.resize(kMaxErrors);
            plan_.errors.push_back("... and " + std::to_string(more) + " more");
        }
        // Changes are dropped whenever the plan is not Ok, so a partly valid file changes nothing.
        if (!plan_.Ok()) plan_.changes.clear();
        return std::move(plan_);
    }

  private:
    // "List 003 Slot 012 volume: 200 is out of range 0..127 (line 7, column 40)"
    void Error(int list, int slot, std::string_view field, const std::string& message,
               const JsonValue& at) {
        // A negative list marks a document-level field, which gets no "List nnn" prefix.
        std::string text = list >= 0 ? fields::Where(list, slot) : std::string();
        text.append(field);
        text += ": " + message + " (line " + std::to_string(at.line) + ", column " +
                std::to_string(at.column) + ")";
        plan_.errors.push_back(std::move(text));
    }

    bool IsKind(const JsonValue& value, Kind kind, int list, int slot, std::string_view field) {
        if (value.kind == kind) return true;
        // Indexed by the Kind value, so the order must follow the enum: Null, Bool, Number,
        // String, Array, Object.
        static const char* const kNames[] = {"null",     "true or false", "a number",
                                             "a string", "an array",      "an object"};
        Error(list, slot, field, std::string("expected ") + kNames[static_cast<int>(kind)], value);
        return false;
    }

    // Every member is known; the required ones are there. Returns false when one is missing.
    bool Members(const JsonValue& object, int list, int slot,
                 std::initializer_list<std::string_view> required,
                 std::initializer_list<std::string_view> optional) {
        // Unknown members are reported but do not make the result false. Only a missing required
        // member does, because callers then dereference Find for each required name without a null
        // check.
        for (const JsonMember& member : object.members) {
            const auto known = [&member](std::string_view n) { return n == member.name; };
            if (std::none_of(required.begin(), required.end(), known) &&
                std::none_of(optional.begin(), optional.end(), known))
                Error(list, slot, member.name, "unknown field", member.value);
        }
        bool complete = true;
        for (std::string_view name : required) {
            if (object.Find(name) == nullptr) {
                // A missing member has no position of its own, so the error points at the
                // enclosing object.
                Error(list, slot, name, "missing", object);
                complete = false;
            }
        }
        return complete;
    }

    // The array holds exactly `count` items.
    bool Items(const JsonValue& array, int count, int list, std::string_view field,
               const char* what) {
        // A wrong kind and a wrong count are both reported at the array's position with list-level
        // context (slot -1).
        if (!IsKind(array, Kind::Array, list, -1, field)) return false;
        if (static_cast<int>(array.items.size()) == count) return true;
        Error(
            list, -1, field,
            std::to_string(array.items.size()) + " " + what + ", expected " + std::to_string(count),
            array);
        return false;
    }

    bool Index(const JsonValue& object, int list, int slot, int expected) {
        const JsonValue* index = object.Find(fields::kIndex);
        if (index == nullptr || !IsKind(*index, Kind::Number, list, slot, fields::kIndex))
            return false;
        // The number is compared as written with the expected digits, so "3.0" or "3e0" at place 3
        // is refused.
        if (index->text == std::to_string(expected)) return true;
        Error(list, slot, fields::kIndex,
              index->text + " at the place of " + std::to_string(expected) +
                  " (the import changes set lists and slots in place, it does not move them)",
              *index);
        return false;
    }

    void Root(const JsonValue& root) {
        if (!IsKind(root, Kind::Object, -1, -1, "document")) return;
        using namespace fields;
        // Stops only when a required member is missing; unknown members have been reported, but
        // the rest is still checked.
        if (!Members(root, -1, -1, {kFormat, kVersion, kSetLists}, {kFile})) return;
        const JsonValue& format = *root.Find(kFormat);
        // A wrong format or version is reported without stopping, so errors in the set lists
        // appear in the same run.
        if (format.kind != Kind::String || format.text != kFormatName)
            Error(-1, -1, kFormat, "expected \"" + std::string(kFormatName) + "\"", format);
        const JsonValue& version = *root.Find(kVersion);
        // The version is compared as text, so "1.0" is refused where "1" is expected.
        if (version.kind != Kind::Number || version.text != std::to_string(kVersionNumber))
            Error(-1, -1, kVersion, "this program reads version " + std::to_string(kVersionNumber),
                  version);
        // The file name is optional, and only its kind is checked; its text has no effect on the
        // plan.
        if (const JsonValue* file = root.Find(kFile))
            (void)IsKind(*file, Kind::String, -1, -1, kFile);
        const JsonValue& lists = *root.Find(kSetLists);
        // Set lists are matched to the document by position, so the set lists are entered only
        // when there is exactly one item per set list.
        if (!Items(lists, kSetListCount, -1, kSetLists, "set lists")) return;
        for (int a = 0; a < kSetListCount; ++a)
            SetList(lists.items[static_cast<std::size_t>(a)], a);
    }

    void SetList(const JsonValue& list, int a) {
        using namespace fields;
        if (!IsKind(list, Kind::Object, a, -1, "set list")) return;
        // Index runs only when every required member is present, and the slots are not entered
        // when either check fails.
        if (!Members(list, a, -1, {kIndex, kName, kSlots}, {}) || !Index(list, a, -1, a)) return;
        // FileText has already reported a bad name; a change is recorded only for a valid name
        // that differs, with the current name as the before text.
        if (const auto name = FileText(*list.Find(kName), a, -1, kName, kNameSize);
            name && *name != doc_.GetListName(a))
            Change(Field::ListName, a, -1, *name, 0, doc_.GetListName(a));
        const JsonValue& slots = *list.Find(kSlots);
        // As with set lists, each slot item is taken by position, so an array of the wrong length
        // is not entered at all.
        if (!Items(slots, kSlotCount, a, kSlots, "slots")) return;
        for (int s = 0; s < kSlotCount; ++s) Slot(slots.items[static_cast<std::size_t>(s)], a, s);
    }

    // A text field as file bytes: every character storable, no zero, within the field.
    std::optional<std::string> FileText(const JsonValue& value, int a, int s,
                                        std::string_view field, std::size_t size) {
        if (!IsKind(value, Kind::String, a, s, field)) return std::nullopt;
        std::string bad;
        auto bytes = ExactCp1252(value.text, bad);
        // Each failure reports its own reason and leaves the result empty, so the caller records
        // no change for the field.
        if (!bytes) {
            Error(a, s, field, "holds " + bad + ", which the file cannot store", value);
        } else if (bytes->find('\0') != std::string::npos) {
            Error(a, s, field, "holds a zero character, which the file cannot store", value);
            bytes.reset();
        } else if (bytes->size() > size) {
            Error(a, s, field,
                  std::to_string(bytes->size()) + " characters, the field holds " +
                      std::to_string(size),
                  value);
            bytes.reset();
        }
        return bytes;
    }

    std::optional<int> WholeNumber(const JsonValue& value, int a, int s, std::string_view field) {
        if (!IsKind(value, Kind::Number, a, s, field)) return std::nullopt;
        int n = 0;
        const char* end = value.text.data() + value.text.size();
        const auto [ptr, ec] = std::from_chars(value.text.data(), end, n);
        // from_chars must consume the whole text: "12" passes, "1.5" and "1e2" stop early and
        // fail, and values beyond int fail through the error code.
        if (ec == std::errc() && ptr == end) return n;
        Error(a, s, field, value.text + " is not a whole number", value);
        return std::nullopt;
    }

    // A number compared with the stored one; a changed value must lie in min..max.
    std::optional<int> Ranged(const JsonValue& value, int a, int s, std::string_view field,
                              int stored, int min, int max) {
        const auto n = WholeNumber(value, a, s, field);
        // An unchanged value returns empty before the range check, so a file that repeats a stored
        // value is never refused for its range. Stored 100 with a file value of 100 gives no
        // change, while 90 within min..max is returned.
        if (!n || *n == stored) return std::nullopt;
        if (*n >= min && *n <= max) return n;
        Error(a, s, field,
              std::to_string(*n) + " is out of range " + std::to_string(min) + ".." +
                  std::to_string(max),
              value);
        return std::nullopt;
    }

    // A field that is only shown: it may read as before the import or as after it.
    void Shown(const JsonValue& slot, int a, int s, std::string_view field, std::string_view edited,
               const std::string& before, const std::string& after) {
        const JsonValue* value = slot.Find(field);
        // The shown fields are optional, so an absent one is not checked.
        if (value == nullptr || !IsKind(*value, Kind::String, a, s, field)) return;
        // Either text is accepted: the one the document shows now, or the one the new value would
        // show. If volume goes from 100 to 90, volumeText may read as the text for 100 or for 90.
        if (value->text == before || value->text == after) return;
        Error(
            a, s, field,
            Quoted(value->text) + " is only shown; change \"" + std::string(edited) + "\" instead",
            *value);
    }

    void Slot(const JsonValue& slot, int a, int s) {
        using namespace fields;
        if (!IsKind(slot, Kind::Object, a, s, "slot")) return;
        if (!Members(slot, a, s,
                     {kIndex, kName, kComment, kSound, kVolume, kTranspose, kHold, kColor, kSize},
                     {kSoundShort, kVolumeText, kTransposeText, kHoldText}) ||
            !Index(slot, a, s, s))
            return;
        if (const auto name = FileText(*slot.Find(kName), a, s, kName, kNameSize);
            name && *name != doc_.GetSlotName(a, s))
            Change(Field::Name, a, s, *name, 0, doc_.GetSlotName(a, s));
        Comment(*slot.Find(kComment), a, s);

        // SoundField returns the sound as it will be after the import, so soundShort is checked
        // against that sound's short form.
        const SoundRef sound = SoundField(*slot.Find(kSound), a, s);
        Shown(slot, a, s, kSoundShort, kSound, doc_.GetSoundText(a, s, true),
              FormatSound(sound, true));

        // Volume, transpose and hold each keep a local that holds the value after the import,
        // which the shown-text check of the same field needs.
        int volume = GetVolume(doc_, a, s);
        if (const auto v = Ranged(*slot.Find(kVolume), a, s, kVolume, volume, 0, kVolumeMax))
            Change(Field::Volume, a, s, {}, volume = *v, std::to_string(GetVolume(doc_, a, s)));
        Shown(slot, a, s, kVolumeText, kVolume, doc_.GetVolumeText(a, s), VolumeText(volume));

        int transpose = GetTranspose(doc_, a, s);
        if (const auto t = Ranged(*slot.Find(kTranspose), a, s, kTranspose, transpose,
                                  kTransposeMin, kTransposeMax))
            Change(Field::Transpose, a, s, {}, transpose = *t,
                   SignedNumber(GetTranspose(doc_, a, s)));
        Shown(slot, a, s, kTransposeText, kTranspose, doc_.GetTransposeText(a, s),
              TransposeText(transpose));

        // Hold returns the code after the import, so holdText is checked against the text of that
        // code.
        const int hold = Hold(*slot.Find(kHold), a, s);
        Shown(slot, a, s, kHoldText, kHold, doc_.GetHoldText(a, s), HoldText(hold));

        Color(*slot.Find(kColor), a, s);
        Size(*slot.Find(kSize), a, s);
    }

    void Comment(const JsonValue& value, int a, int s) {
        const auto comment = FileText(value, a, s, fields::kComment, kCommentSize);
        const std::string stored = doc_.GetSlotComment(a, s);
        if (!comment || *comment == stored) return;
        // The comment writer stores a TAB as a blank; compare what will be stored.
        std::string written = *comment;
        std::replace(written.begin(), written.end(), '\t', ' ');
        if (written == stored) return;
        Change(Field::Comment, a, s, written, 0, stored);
        // The note is attached to the change just recorded, so it appears right after that change
        // in the summary.
        if (written != *comment)
            plan_.changes.back().note =
                fields::Where(a, s) + "comment: TABs became blanks, KRONOS cannot handle them";
    }

    // The sound after the import.
    SoundRef SoundField(const JsonValue& value, int a, int s) {
        const SoundRef stored = GetSound(doc_, a, s);
        if (!IsKind(value, Kind::String, a, s, fields::kSound) ||
            value.text == doc_.GetSoundText(a, s, false))
            return stored;
        const auto parsed = ParseSoundText(value.text);
        if (!parsed) {
            Error(a, s, fields::kSound,
                  Quoted(value.text) +
                      " is not a sound (\"CMB INT-A 005\", \"PRG USR-AA 127\", \"SEQ 012\")",
                  value);
            return stored;
        }
        // The change line is built from the sound SoundForSlot returns, not from the text as
        // written in the file.
        const SoundRef chosen = SoundForSlot(doc_, a, s, *parsed);
        // Change leaves the line empty for Field::Sound; it is filled just below, once the chosen
        // sound is known.
        Change(Field::Sound, a, s, {}, 0, doc_.GetSoundText(a, s, false));
        plan_.changes.back().sound = chosen;
        plan_.changes.back().line = fields::ChangeLine(
            a, s, fields::kSound, doc_.GetSoundText(a, s, false), FormatSound(chosen, false), true);
        return chosen;
    }

    // The hold code after the import.
    int Hold(const JsonValue& value, int a, int s) {
        const int stored = GetHoldCode(doc_, a, s);
        if (!IsKind(value, Kind::Number, a, s, fields::kHold)) return stored;
        // The hold is given in seconds and turned into a code; any time not in the listed set is
        // refused.
        const auto code = ParseHoldSeconds(value.text);
        if (!code) {
            Error(
                a, s, fields::kHold,
                value.text +
                    " is not a hold time (0, 0.5, 1 .. 10, 12, 14, 16, 18, 20, 25, 30, 40, 50, 60)",
                value);
            return stored;
        }
        // Codes above the table read as its last time: that time means no change.
        if (HoldSeconds(*code) == HoldSeconds(stored)) return stored;
        // The before text is the seconds text of the stored code, matching the form the file uses.
        Change(Field::Hold, a, s, {}, *code, HoldSeconds(stored));
        return *code;
    }

    void Color(const JsonValue& value, int a, int s) {
        if (!IsKind(value, Kind::String, a, s, fields::kColor)) return;
        const auto index = fields::ColorFromName(value.text);
        if (!index) {
            std::string names;
            // The error lists every colour name in table order so a misspelt name can be
            // corrected.
            for (const auto& entry : kSlotColors)
                names += (names.empty() ? "" : ", ") + std::string(entry.name);
            Error(a, s, fields::kColor, "unknown color " + Quoted(value.text) + " (" + names + ")",
                  value);
        } else if (*index != doc_.GetSlotColorIndex(a, s)) {
            Change(Field::Color, a, s, {}, *index, fields::ColorName(doc_.GetSlotColorIndex(a, s)));
        }
    }

    void Size(const JsonValue& value, int a, int s) {
        if (!IsKind(value, Kind::String, a, s, fields::kSize)) return;
        const int stored = doc_.GetSlotFontSize(a, s);
        // Comparing the text first lets a stored code 5..7, which reads as its digits, pass when
        // the file keeps those digits. SizeFromName knows only the five names, so any other digits
        // are refused.
        if (value.text == fields::SizeName(stored)) return;
        const auto code = fields::SizeFromName(value.text);
        if (!code)
            Error(a, s, fields::kSize, "unknown size " + Quoted(value.text) + " (S, XS, M, L, XL)",
                  value);
        else if (*code != stored)
            Change(Field::Size, a, s, {}, *code, fields::SizeName(stored));
    }

    // Records a change; `before` is the field as shown now (file bytes for texts).
    void Change(Field field, int a, int s, std::string text, int value, const std::string& before) {
        // Each change keeps its new value as text or number with a ready summary line, so
        // ImportSummary needs only the plan.
        ImportChange change;
        change.field = field;
        change.list = a;
        change.slot = s;
        change.text = std::move(text);
        change.value = value;
        switch (field) {
            case Field::ListName:
            case Field::Name:
            case Field::Comment:
                // Texts are file bytes; LineText renders both sides for the summary line.
                change.line = fields::ChangeLine(
                    a, s, field == Field::Comment ? fields::kComment : fields::kName,
                    LineText(before), LineText(change.text), true);
                break;
            case Field::Volume:
                change.line =
                    fields::ChangeLine(a, s, fields::kVolume, before, std::to_string(value), false);
                break;
            case Field::Transpose:
                change.line = fields::ChangeLine(a, s, fields::kTranspose, before,
                                                 fields::SignedNumber(value), false);
                break;
            case Field::Hold:
                // The hold's before text is already in seconds, and the new code is written in the
                // same form.
                change.line =
                    fields::ChangeLine(a, s, fields::kHold, before, HoldSeconds(value), false);
                break;
            case Field::Color:
                change.line = fields::ChangeLine(a, s, fields::kColor, before,
                                                 fields::ColorName(value), true);
                break;
            case Field::Size:
                change.line =
                    fields::ChangeLine(a, s, fields::kSize, before, fields::SizeName(value), true);
                break;
            case Field::Sound:
                break;  // the caller knows the new text
        }
        plan_.changes.push_back(std::move(change));
    }

    const Document& doc_;
    ImportPlan plan_;
};

}  // namespace

ImportPlan PlanImport(const Document& doc, std::string_view json) {
    return Planner(doc).Run(json);
}

void ApplyImport(Document& doc, const ImportPlan& plan) {
    // A plan with errors is ignored whole, even if changes were put into it by hand.
    if (!plan.Ok()) return;
    // The plan checked every value against the ranges the writers keep, so none refuses.
    for (const ImportChange& c : plan.changes) {
        switch (c.field) {
            case Field::ListName:
                doc.SetListName(c.list, c.text);
                break;
            case Field::Name:
                doc.SetSlotName(c.list, c.slot, c.text);
                break;
            case Field::Comment:
                (void)doc.SetSlotComment(c.list, c.slot, c.text, false);
                break;
            case Field::Sound:
                (void)SetSound(doc, c.list, c.slot, c.sound);
                break;
            case Field::Volume:
                (void)SetVolume(doc, c.list, c.slot, c.value);
                break;
            case Field::Transpose:
                (void)SetTranspose(doc, c.list, c.slot, c.value);
                break;
            case Field::Hold:
                (void)SetHoldCode(doc, c.list, c.slot, c.value);
                break;
            case Field::Color:
                doc.SetSlotColor(c.list, c.slot, c.value);
                break;
            case Field::Size:
                doc.SetSlotFontSize(c.list, c.slot, c.value);
                break;
        }
    }
}

std::vector<std::string> ImportSummary(const ImportPlan& plan) {
    std::vector<std::string> lines;
    for (const ImportChange& c : plan.changes) {
        lines.push_back(c.line);
        // A note follows its change line and does not count as a change.
        if (!c.note.empty()) lines.push_back(c.note);
    }
    const std::size_t n = plan.changes.size();
    // Only changes are counted: 0 gives "No changes", 1 gives "1 change", and 3 gives "3 changes".
    lines.push_back(n == 0 ? "No changes" : std::to_string(n) + (n == 1 ? " change" : " changes"));
    return lines;
}

}  // namespace velmar
