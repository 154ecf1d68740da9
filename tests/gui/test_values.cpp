// Editing the performance values in the window: the details panel's fields by keys and typing,
// stored values outside the editable range, the sound chooser, and "Values..." for every
// selected slot; each change one undo step.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>

#include "document/SlotValues.h"
#include "editing/window/ValuesDialogs.h"
#include "test_editing_support.h"
#include "tests/gui/support/ScriptedMessages.h"

using namespace velmar;
using namespace velmar::testing;

namespace {

// Set list 3 is used by every test; initTestCase writes the values the tests start from into it.
constexpr int kList = 3;

// Sent to the slot view, so the window's history is undone rather than a field's own typing.
void Undo(TFormMain& form) {
    PressKey(form.ComboSlotNr(), Qt::Key_Z, Qt::ControlModifier);
}

}  // namespace

// Each test starts its own window on file_, written once in initTestCase; dir_ holds the PCG files
// and temp_ is handed to UseTempFolder.
class TestValues : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void fieldsChangeByKeysAndTyping();
    void storedValueOutsideTheRangeStaysUntilChanged();
    void soundChooser();
    void valuesOfTheSelectedSlots();

  private:
    QTemporaryDir dir_;
    QTemporaryDir temp_;
    QString file_;
};

void TestValues::initTestCase() {
    UseTestLocations();
    QVERIFY(dir_.isValid() && temp_.isValid());
    UseTempFolder(temp_);
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 8});
    // Slot 4 starts at volume 100, transpose 0 and hold code 1, the values
    // fieldsChangeByKeysAndTyping steps from.
    fixtures::PutVolume(image, kList, 4, 100);
    fixtures::PutTranspose(image, kList, 4, 0);
    fixtures::PutHold(image, kList, 4, 1);
    // Slots 2, 5 and 9 get volumes 10, 25 and 45, the selection valuesOfTheSelectedSlots lowers.
    for (int s : {2, 5, 9}) fixtures::PutVolume(image, kList, s, 5 * s);
    fixtures::FixChecksum(image);
    file_ = WritePcg(dir_.filePath("values.pcg"), image);
}

void TestValues::fieldsChangeByKeysAndTyping() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(kList, false, true);
    form->ShowSlot(4, true);
    Document& doc = form->Doc();
    // The field shows the volume with a "V " prefix.
    QCOMPARE(form->Widgets().editVol->text(), QString("V 100"));

    // Up three times in one visit of the field: one step.
    for (int i = 0; i < 3; ++i) PressKey(form->Widgets().editVol, Qt::Key_Up);
    QCOMPARE(form->Widgets().editVol->text(), QString("V 103"));
    QCOMPARE(GetVolume(doc, kList, 4), 103);
    QVERIFY(doc.FileModified());
    QCOMPARE(doc.History().UndoName(), std::string("Volume"));
    // Three key presses in one visit make a single history entry named "Volume".
    QCOMPARE(doc.History().Entries().size(), std::size_t{1});

    // A typed transpose counts once it is confirmed; the field turns pink.
    QLineEdit* transposeText = form->Widgets().editTranspose->findChild<QLineEdit*>();
    form->Widgets().editTranspose->setFocus();
    transposeText->selectAll();
    QTest::keyClicks(form->Widgets().editTranspose, "-3");
    // Before Return the document still holds the old transpose.
    QCOMPARE(GetTranspose(doc, kList, 4), 0);
    QTest::keyClick(form->Widgets().editTranspose, Qt::Key_Return);
    QCOMPARE(GetTranspose(doc, kList, 4), -3);
    QCOMPARE(form->Widgets().editTranspose->text(), QString("T -3"));
    QCOMPARE(form->Widgets().editTranspose->palette().color(form->Widgets().editTranspose->backgroundRole()),
             QColor(248, 80, 105));

    // One step up moves hold code 1, shown as "H 0.5s", to code 2, shown as "H 1s".
    PressKey(form->Widgets().editSST, Qt::Key_Up);
    QCOMPARE(form->Widgets().editSST->text(), QString("H 1s"));
    QCOMPARE(GetHoldCode(doc, kList, 4), 2);

    // Three undos, one per changed field, newest first: hold, transpose, volume.
    Undo(*form);
    Undo(*form);
    Undo(*form);
    QCOMPARE(GetVolume(doc, kList, 4), 100);
    QCOMPARE(GetTranspose(doc, kList, 4), 0);
    QCOMPARE(GetHoldCode(doc, kList, 4), 1);
    QCOMPARE(form->Widgets().editVol->text(), QString("V 100"));
    QCOMPARE(form->Widgets().editSST->text(), QString("H 0.5s"));
    // All three steps undone leaves the document as loaded, so it is unmodified.
    QVERIFY(!doc.FileModified());
}

void TestValues::storedValueOutsideTheRangeStaysUntilChanged() {
    MemorySettings settings;
    // A file of its own, so the out-of-range value does not reach the shared file_.
    fixtures::PcgImage image = fixtures::GeneratePcg({.seed = 8});
    fixtures::PutVolume(image, kList, 6, 200);  // beyond the instrument's range
    fixtures::FixChecksum(image);
    const QString file = WritePcg(dir_.filePath("wide.pcg"), image);
    auto form = StartWindow({file});
    form->ShowSetList(kList, false, true);
    form->ShowSlot(6, true);
    QCOMPARE(form->Widgets().editVol->text(), QString("V 200"));
    // Leaving the slot and coming back must not write the value back clamped: it stays 200 and the
    // file stays unmodified.
    form->ShowSlot(7, true);
    form->ShowSlot(6, true);
    QCOMPARE(GetVolume(form->Doc(), kList, 6), 200);
    QVERIFY(!form->Doc().FileModified());
    // The first key change pulls the value into range: Down from 200 gives kVolumeMax, shown as "V
    // 127", not 199.
    PressKey(form->Widgets().editVol, Qt::Key_Down);
    QCOMPARE(GetVolume(form->Doc(), kList, 6), kVolumeMax);
    QCOMPARE(form->Widgets().editVol->text(), QString("V 127"));
    form->Doc().SetFileModified(false);
}

void TestValues::soundChooser() {
    MemorySettings settings;
    auto form = StartWindow({file_});
    form->ShowSetList(kList, false, true);
    form->ShowSlot(9, true);
    // The sound text before the choice, for comparing after the undo.
    const std::string before = form->Doc().GetSoundText(kList, 9, false);
    // When the chooser opens, the script picks a program in bank USR-AA with number 127 and
    // accepts.
    ScriptedDialog<TFormSound> chooser([](TFormSound& d) {
        d.ComboType()->setCurrentIndex(d.ComboType()->findData(kSoundProgram));
        d.ComboBank()->setCurrentIndex(d.ComboBank()->findText("USR-AA"));
        d.EditNumber()->setValue(127);
    });
    // Return on the sound field opens the chooser; the chosen sound is shown, stored and recorded
    // as one step named "Sound".
    PressKey(form->Widgets().editSound, Qt::Key_Return);
    QCOMPARE(chooser.shown, 1);
    QCOMPARE(form->Widgets().editSound->text(), QString("PRG USR-AA 127"));
    QCOMPARE(form->Doc().GetSoundText(kList, 9, false), std::string("PRG USR-AA 127"));
    QCOMPARE(form->Doc().History().UndoName(), std::string("Sound"));
    Undo(*form);
    QCOMPARE(form->Doc().GetSoundText(kList, 9, false), before);
    // The field shows the stored text converted by FromFileText.
    QCOMPARE(form->Widgets().editSound->text(), FromFileText(before));
}

void TestValues::valuesOfTheSelectedSlots() {
    MemorySettings settings;
    ScriptedMessages boxes;
    auto form = StartWindow({file_});
    form->ShowSetList(kList, false, true);
    Document& doc = form->Doc();
    // Slot 3 is left out of the selection; its volume must not change.
    const int untouched = GetVolume(doc, kList, 3);
    form->ShowSlot(2, true);
    SelectOnly(form->ComboSlotNr(), {2, 5, 9});
    // The script picks "lower by" 20 for the volume and hold code 4 for every selected slot.
    ScriptedDialog<TFormValues> values([](TFormValues& d) {
        d.ComboVolumeMode()->setCurrentIndex(TFormValues::kLowerBy);
        d.EditVolume()->setValue(20);
        d.ComboHold()->setCurrentIndex(d.ComboHold()->findData(4));
    });
    PressKey(form->ComboSlotNr(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(values.shown, 1);
    for (int s : {2, 5, 9}) {
        // Lowering does not go below 0: slot 2 goes from 10 to 0, slot 5 from 25 to 5, slot 9 from
        // 45 to 25.
        QCOMPARE(GetVolume(doc, kList, s), std::max(0, 5 * s - 20));
        QCOMPARE(GetHoldCode(doc, kList, s), 4);
    }
    QCOMPARE(GetVolume(doc, kList, 3), untouched);
    QCOMPARE(doc.History().UndoName(), std::string("Values"));
    // The whole dialog is one step, so a single undo gives all three slots their volumes 5*s back.
    Undo(*form);
    for (int s : {2, 5, 9}) QCOMPARE(GetVolume(doc, kList, s), 5 * s);

    // Nothing selected: a clear message and no dialog.
    form->ComboSlotNr()->clearSelection();
    PressKey(form->ComboSlotNr(), Qt::Key_E, Qt::ControlModifier);
    // With nothing selected the dialog is not opened again: its count stays at 1 and the error box
    // shows the message.
    QCOMPARE(values.shown, 1);
    QCOMPARE(boxes.Texts(ScriptedMessages::Kind::Error),
             QStringList{"Please select at least 1 Slot!"});
    doc.SetFileModified(false);
}

QTEST_MAIN(TestValues)
#include "test_values.moc"
