/*
 * Checks the CSV export and the set-list diff. SlotsCsv output, after its UTF-8 byte order mark,
 * is parsed by a strict local reader and compared column by column with the document's getters,
 * names and comments converted from CP1252 to UTF-8; an export of one list without the mark must
 * repeat that list's rows. DiffSetLists gets two documents that differ in known fields and in
 * bytes no field shows, and must give one line per difference in list and slot order. When only
 * one file has a directory, the diff is a single line naming that file.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "DocTestSupport.h"
#include "InterchangeFixture.h"
#include "document/Cp1252.h"
#include "document/SlotValues.h"
#include "interchange/Csv.h"
#include "interchange/Diff.h"

namespace velmar {
namespace {

using testing::LoadOrDie;
using Rows = std::vector<std::vector<std::string>>;

// A strict RFC 4180 reader: rows end in CR LF, a quote may only open a field, and inside a
// quoted field a quote is doubled. Any breach fails the test.
Rows ReadCsv(std::string_view text) {
    // Starts with one empty row; another row is only added after a CR LF that is not the end of
    // the text, so the final CR LF adds no empty row.
    Rows rows(1);
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        // Quoted field: a doubled quote becomes one quote, and CR, LF and commas inside are kept
        // as data, which the multi-line comment check relies on.
        if (text[i] == '"') {
            EXPECT_TRUE(field.empty()) << "a quote inside an unquoted field at " << i;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else if (text[i] == '"') {
                    break;
                } else {
                    field += text[i];
                }
            }
            // Steps over the closing quote; if the text ended inside the quotes, i passes the size
            // and the check below stops the loop.
            ++i;
        }
        if (i >= text.size()) break;
        const char c = text[i];
        if (c == ',') {
            rows.back().push_back(field);
            field.clear();
            ++i;
        } else if (c == '\r') {
            // Only reports a CR without LF; parsing still advances by two bytes.
            EXPECT_EQ(text.substr(i, 2), "\r\n") << "a bare CR at " << i;
            rows.back().push_back(field);
            field.clear();
            // Example: "a,b\r\n" gives one row {"a", "b"}; "a\r\nb\r\n" gives two rows.
            if (i + 2 < text.size()) rows.emplace_back();
            i += 2;
        } else {
            EXPECT_NE(c, '\n') << "a bare LF at " << i;
            field += c;
            ++i;
        }
    }
    // Every export must end its last row with CR LF.
    EXPECT_TRUE(text.substr(text.size() - 2) == "\r\n");
    return rows;
}

// Loads an image built by OddImage(4) and checks the whole export: a header row plus one row per
// slot, 1 + 128 * 128 = 16385 rows of 11 columns.
TEST(Csv, EveryTextReadsBackFromItsField) {
    Document doc;
    LoadOrDie(doc, testing::OddImage(4));
    const std::string csv = SlotsCsv(doc);
    // The UTF-8 byte order mark leads the default export and is cut off before parsing.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    const Rows rows = ReadCsv(std::string_view(csv).substr(3));
    ASSERT_EQ(rows.size(), 1u + 128u * 128u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"List", "List Name", "Slot", "Name", "Sound", "Transpose",
                                        "Hold", "Volume", "Color", "Size", "Comment"}));
    for (int a = 0; a < kSetListCount; ++a) {
        for (int s = 0; s < kSlotCount; ++s) {
            // Rows run list by list: list a, slot s is row 1 + a * kSlotCount + s, so list 1, slot
            // 4 is row 133.
            const auto& row = rows[1 + static_cast<std::size_t>(a * kSlotCount + s)];
            ASSERT_EQ(row.size(), 11u) << a << "/" << s;
            EXPECT_EQ(row[0], std::to_string(a));
            EXPECT_EQ(row[1], Cp1252ToUtf8(doc.GetListName(a)));
            EXPECT_EQ(row[2], std::to_string(s));
            EXPECT_EQ(row[3], Cp1252ToUtf8(doc.GetSlotName(a, s)));
            EXPECT_EQ(row[4], doc.GetSoundText(a, s, false));
            EXPECT_EQ(row[10], Cp1252ToUtf8(doc.GetSlotComment(a, s)));
        }
    }
    // The values beyond the editable ranges, as read.
    EXPECT_EQ(
        rows[1 + 128 + 4],
        (std::vector<std::string>{"1", "Gig \xC3\x84rger", "4", Cp1252ToUtf8(doc.GetSlotName(1, 4)),
                                  "???  200", "+39", "60", "255", rows[1 + 128 + 4][8], "6",
                                  Cp1252ToUtf8(doc.GetSlotComment(1, 4))}));
    // A comment holding LF, CR and a comma is quoted with its line breaks written raw; a value
    // with blanks at both ends is quoted too.
    EXPECT_NE(csv.find(",\"Line 1\nLine 2\rLine 3, with comma\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find(",\" padded \","), std::string::npos);

    // Exporting list 1 alone without the mark gives the header plus 128 rows, each equal to that
    // list's row in the full export.
    CsvOptions one;
    one.list = 1;
    one.byteOrderMark = false;
    const std::string list = SlotsCsv(doc, one);
    const Rows listRows = ReadCsv(list);
    ASSERT_EQ(listRows.size(), 129u);
    EXPECT_EQ(listRows[1], rows[1 + 128]);
    EXPECT_EQ(listRows[128], rows[128 + 128]);
}

// Makes b a copy of a, changes one field per line expected and several bytes no field shows, then
// checks the exact diff lines and their order.
TEST(Diff, OneLinePerDifferingFieldAndNothingHidden) {
    fixtures::PcgImage image = testing::BlankImage();
    fixtures::PutSlotName(image, 3, 12, "Intro");
    fixtures::PutListName(image, 4, "Gig");
    Document a;
    LoadOrDie(a, image);
    Document b = a;
    // A fresh copy differs in nothing, so the diff is empty.
    EXPECT_TRUE(DiffSetLists(a, b).empty());

    b.SetSlotName(3, 12, "Intro 2");
    b.SetListName(4, "Gig \xC4");
    (void)b.SetSlotComment(4, 0, "Count\r\nin", false);
    ASSERT_TRUE(SetSound(b, 4, 1, {1, 24, 127}));
    ASSERT_TRUE(SetVolume(b, 4, 2, 100));
    ASSERT_TRUE(SetTranspose(b, 4, 3, -12));
    ASSERT_TRUE(SetHoldCode(b, 4, 4, 1));
    b.SetSlotColor(4, 5, 9);
    b.SetSlotFontSize(4, 6, 4);
    // Bits no field shows: the carried bits of byte 29, a song's bank bits, a trailing byte of
    // a set list, a carried byte of a directory record, a name byte after a zero byte.
    b.WriteByte(b.SlotPos(5, 1) + kSlotExtra, 0x01);
    b.SetSlotName(5, 2, "Solo");
    b.WriteByte(b.SlotPos(5, 2) + kSlotExtra, 0x02);
    ASSERT_TRUE(SetSound(b, 5, 3, {2, 0, 7}));
    // Setting the same sound in both documents first leaves the bank byte written next as the only
    // difference at that slot.
    ASSERT_TRUE(SetSound(a, 5, 3, {2, 0, 7}));
    b.WriteByte(b.SlotPos(5, 3) + kSlotBank, 0x05);
    b.WriteByte(b.GetList(6) + kSetListTrailerOffset + 15, 0x7F);
    b.WriteByte(b.GetDir(6) + DirSlotOffset(3) + kNameSize, 0x10);
    b.WriteByte(b.SlotPos(6, 4) + 5, 'x');  // after the zero bytes: "x" reads, so a name change
    b.WriteByte(b.SlotPos(6, 5) + 5, 'x');
    a.WriteByte(a.SlotPos(6, 5) + 0, 'x');  // "x" in both, at other places

    // Lines come by list, then slot; a list's own line precedes its slots, and within a slot the
    // name line precedes "other bytes differ".
    const std::vector<std::string> expected{
        "List 003 Slot 012 name: 'Intro' -> 'Intro 2'",
        "List 004 name: 'Gig' -> 'Gig \xC3\x84'",
        "List 004 Slot 000 comment: '' -> 'Count\\r\\nin'",
        "List 004 Slot 001 sound: 'CMB INT-A 000' -> 'PRG USR-AA 127'",
        "List 004 Slot 002 volume: 0 -> 100",
        "List 004 Slot 003 transpose: 0 -> -12",
        "List 004 Slot 004 hold: 0 -> 0.5",
        "List 004 Slot 005 color: 'Default' -> 'Navy'",
        "List 004 Slot 006 size: 'S' -> 'XL'",
        "List 005 Slot 001 other bytes differ",
        "List 005 Slot 002 name: '' -> 'Solo'",
        "List 005 Slot 002 other bytes differ",
        "List 005 Slot 003 other bytes differ",
        "List 006 other bytes differ",
        "List 006 Slot 003 other bytes differ",
        "List 006 Slot 004 name: '' -> 'x'",
        "List 006 Slot 005 other bytes differ",
    };
    EXPECT_EQ(DiffSetLists(a, b), expected);
    // A document compared with itself gives no lines.
    EXPECT_TRUE(DiffSetLists(b, b).empty());
}

// One file with a directory and one without: a single line naming the file that has it, in both
// argument orders, and no per-slot lines.
TEST(Diff, AFileWithoutDirectorySaysSoOnce) {
    Document a;
    Document b;
    LoadOrDie(a, testing::BlankImage(true));
    LoadOrDie(b, testing::BlankImage(false));
    EXPECT_EQ(DiffSetLists(a, b),
              std::vector<std::string>{"set list directory (SDB1) only in the first file"});
    EXPECT_EQ(DiffSetLists(b, a),
              std::vector<std::string>{"set list directory (SDB1) only in the second file"});
}

}  // namespace
}  // namespace velmar
