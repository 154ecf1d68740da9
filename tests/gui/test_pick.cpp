// Pick mode in the real window: the three buttons and their captions through every transition,
// toggling slots by clicks, the pick colour, pasting the picks by button and by key.

#include <QPushButton>

#include "editing/EditTypes.h"
#include "mainwindow/ItemRoles.h"
#include "test_editing_support.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

// Each test starts its own window on the one fixture file written in initTestCase.
class TestPick : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void transitionsAndCaptions();
    void pasteButtonPastesAgainUntilReset();
    void keyPasteWhilePickingEndsPickMode();
    void finishingWithoutPicksPastesFromFile();

  private:
    // Folder holding the fixture file pick.pcg.
    QTemporaryDir dir_;
    // Folder handed to UseTempFolder; init clears velmar_slot.tmp from it.
    QTemporaryDir temp_;
    QString file_;
};

namespace {

// The visible pick buttons with their captions, in bar order.
QStringList VisibleButtons(TFormMain& form) {
    QStringList shown;
    for (const char* name : {"ButtonPick", "ButtonPickPaste", "ButtonReset"}) {
        QPushButton* b = form.Button(QLatin1String(name));
        // Hidden buttons are left out and disabled ones get a " (disabled)" suffix, so one
        // comparison checks captions, visibility and enabled state at once, e.g. {"Done (0)",
        // "Reset"} right after Pick is clicked.
        if (b->isVisible()) shown << b->text() + (b->isEnabled() ? "" : " (disabled)");
    }
    return shown;
}

bool PickColoured(TFormMain& form, int row) {
    // The pick colour is read from the kPicked role of the row's item.
    return form.ComboSlotNr()->item(row)->data(roles::kPicked).toBool();
}

}  // namespace

void TestPick::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid() && temp_.isValid());
    UseTempFolder(temp_);
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 31});
    // Slot 3 of set list 1 and slot 9 of set list 5 get the names that the pastes are later
    // checked by.
    fixtures::PutSlotName(image, 1, 3, "Picked Three");
    fixtures::PutSlotName(image, 5, 9, "Picked Nine");
    // Recomputed after the names are written, so the written file carries a checksum that matches
    // them.
    fixtures::FixChecksum(image);
    file_ = WritePcg(dir_.filePath("pick.pcg"), image);
}

void TestPick::init() {
    // Removed before every test so each one starts without a slot file an earlier test may have
    // left.
    QFile::remove(temp_.filePath("velmar_slot.tmp"));
}

void TestPick::transitionsAndCaptions() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    // Outside pick mode only the Pick button shows.
    QCOMPARE(VisibleButtons(*form), QStringList{"Pick"});

    QTest::mouseClick(form->Button("ButtonPick"), Qt::LeftButton);
    // Clicking Pick enters pick mode and swaps Pick for Done, which carries the pick count, and
    // Reset.
    QVERIFY(form->Picking().On());
    QCOMPARE(VisibleButtons(*form), (QStringList{"Done (0)", "Reset"}));

    form->ShowSetList(1, false, true);
    // A plain click in pick mode both shows the slot and toggles it as a pick: slot 3 is added,
    // the count reads 1 and the row is coloured.
    ClickRow(view, 3);
    QCOMPARE(form->CurrentSlot(), 3);
    QCOMPARE(form->Button("ButtonPickPaste")->text(), "Done (1)");
    QVERIFY(PickColoured(*form, 3));
    ClickRow(view, 3);  // the same slot again: removed
    QCOMPARE(form->Button("ButtonPickPaste")->text(), "Done (0)");
    QVERIFY(!PickColoured(*form, 3));
    // Slot 3 is picked again, count 1, so the Ctrl+click below can be seen to take it away.
    ClickRow(view, 3);
    // Ctrl+click toggles the shown slot, not the clicked one.
    ClickRow(view, 7, Qt::ControlModifier);
    QCOMPARE(form->CurrentSlot(), 3);
    QCOMPARE(form->Button("ButtonPickPaste")->text(), "Done (0)");
    // Picked once more, so set list 1 holds a pick when set list 5 is shown.
    ClickRow(view, 3);

    // Other set lists can be picked from; the colour follows the shown set list.
    form->ShowSetList(5, false, true);
    // Row 3 of set list 5 is not coloured although (1, 3) is picked.
    QVERIFY(!PickColoured(*form, 3));
    ClickRow(view, 9);
    // The count covers picks from every set list: (1, 3) and (5, 9) make 2.
    QCOMPARE(form->Button("ButtonPickPaste")->text(), "Done (2)");
    form->ShowSetList(1, false, true);
    QVERIFY(PickColoured(*form, 3));
    // Entries are (set list, slot) pairs kept in the order they were picked.
    const auto& entries = form->SlotClipboard().State().pick.Entries();
    QCOMPARE(entries.size(), std::size_t{2});
    QCOMPARE(entries[0], (PickEntry{1, 3}));
    QCOMPARE(entries[1], (PickEntry{5, 9}));

    // Done: ready to paste, clicks no longer pick and the colour goes.
    QTest::mouseClick(form->Button("ButtonPickPaste"), Qt::LeftButton);
    QVERIFY(!form->Picking().On());
    QCOMPARE(VisibleButtons(*form), (QStringList{"Paste (2)", "Reset"}));
    QVERIFY(!PickColoured(*form, 3));
    // A click on slot 20 after Done only shows it; the two picks stay.
    ClickRow(view, 20);
    QCOMPARE(form->SlotClipboard().State().pick.Count(), 2);

    QTest::mouseClick(form->Button("ButtonReset"), Qt::LeftButton);
    QCOMPARE(VisibleButtons(*form), QStringList{"Pick"});
    QVERIFY(form->SlotClipboard().State().pick.Empty());
    // Neither picking nor Reset has marked the document as modified.
    QVERIFY(!form->Doc().FileModified());
}

void TestPick::pasteButtonPastesAgainUntilReset() {
    MemorySettings settings;
    // Records message boxes instead of showing them; the refusal's error text is read back from it
    // below.
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    form->Button("ButtonPick")->click();
    form->ShowSetList(1, false, true);
    ClickRow(view, 3);
    form->ShowSetList(5, false, true);
    ClickRow(view, 9);
    form->Button("ButtonPickPaste")->click();

    form->ShowSetList(7, false, true);
    form->ShowSlot(20, true);
    // Pastes at set list 7, slot 20 in pick order: (1, 3) into 20 and (5, 9) into 21.
    form->Button("ButtonPickPaste")->click();
    QCOMPARE(SlotName(*form, 7, 20), "Picked Three");
    QCOMPARE(SlotName(*form, 7, 21), "Picked Nine");
    // The list row shows the pasted name.
    QCOMPARE(ItemText(view, 21), "021 Picked Nine");
    QCOMPARE(form->SlotClipboard().State().clipboardKind, ClipboardKind::Slots);
    // The picks stay after pasting, so Paste can be used again until Reset.
    QCOMPARE(VisibleButtons(*form), (QStringList{"Paste (2)", "Reset"}));

    // Again at another place, and refused where there is no room.
    form->ShowSlot(100, true);
    form->Button("ButtonPickPaste")->click();
    QCOMPARE(SlotName(*form, 7, 101), "Picked Nine");
    // From slot 127 the two picks do not fit, so the paste is refused with an error box and the
    // picks stay ready.
    form->ShowSlot(127, true);
    form->Button("ButtonPickPaste")->click();
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"Not enough space for pasting"});
    QCOMPARE(VisibleButtons(*form), (QStringList{"Paste (2)", "Reset"}));
    form->Button("ButtonReset")->click();
    QCOMPARE(VisibleButtons(*form), QStringList{"Pick"});
    form->Doc().SetFileModified(false);
}

void TestPick::keyPasteWhilePickingEndsPickMode() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    QTest::mouseClick(form->Button("ButtonPick"), Qt::LeftButton);
    form->ShowSetList(1, false, true);
    ClickRow(view, 3);
    form->ShowSetList(6, false, true);
    // Kept before slot 40 is both picked and pasted over.
    const QString former40 = SlotName(*form, 6, 40);
    ClickRow(view, 40);  // picked, and the place to paste at
    // Ctrl+V while picking pastes at the shown slot 40: (1, 3) into 40 and the old (6, 40) into
    // 41.
    PressKey(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(SlotName(*form, 6, 40), "Picked Three");
    // Every pick is read before anything is written: slot 40 arrives as it was picked.
    QCOMPARE(SlotName(*form, 6, 41), former40);
    // The key paste also leaves pick mode and drops the picks, back to the lone Pick button.
    QVERIFY(!form->Picking().On());
    QCOMPARE(VisibleButtons(*form), QStringList{"Pick"});
    QVERIFY(!PickColoured(*form, 40));
    form->Doc().SetFileModified(false);
}

void TestPick::finishingWithoutPicksPastesFromFile() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    TListView* view = form->ComboSlotNr();
    form->ShowSetList(1, false, true);
    form->ShowSlot(3, true);
    // Ctrl+C copies slot 3 of set list 1 before pick mode starts.
    PressKey(view, Qt::Key_C, Qt::ControlModifier);
    form->Button("ButtonPick")->click();
    form->Button("ButtonPickPaste")->click();
    // Done with no picks still offers Paste, with count 0.
    QCOMPARE(VisibleButtons(*form), (QStringList{"Paste (0)", "Reset"}));
    form->ShowSetList(2, false, true);
    form->ShowSlot(60, true);
    // With no picks, Paste puts in the slot copied by Ctrl+C, here at set list 2, slot 60.
    form->Button("ButtonPickPaste")->click();
    QCOMPARE(SlotName(*form, 2, 60), "Picked Three");
    form->Doc().SetFileModified(false);
}

QTEST_MAIN(TestPick)
#include "test_pick.moc"
