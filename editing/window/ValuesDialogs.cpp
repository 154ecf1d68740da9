/*
 * Builds the sound chooser and the values dialog with Qt widgets. Each constructor fills its
 * controls from the given state, connects the signals and lays the controls out over an OK/Cancel
 * box. Sound() and Change() read the controls back into SoundRef and ValuesChange. The bank list
 * of the sound chooser is rebuilt by FillBanks whenever the type changes.
 */
#include "editing/window/ValuesDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/DialogStyle.h"

namespace velmar {

namespace {

// OK and Cancel close the dialog with Accepted or Rejected, which RunModal's callers check.
QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Gives the widget both an object name and an accessible name.
void Name(QWidget* widget, const char* name, const char* accessible) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(QLatin1String(accessible));
}

}  // namespace

TFormSound::TFormSound(QWidget* parent, const SoundRef& current) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSound"));
    setWindowTitle(QStringLiteral("Sound"));
    setStyleSheet(QLatin1String(kAmberDialogStyle));
    comboType_ = new QComboBox(this);
    Name(comboType_, "ComboType", "Sound type");
    comboType_->addItem(QStringLiteral("CMB (Combination)"), kSoundCombination);
    comboType_->addItem(QStringLiteral("PRG (Program)"), kSoundProgram);
    comboType_->addItem(QStringLiteral("SEQ (Song)"), kSoundSong);
    comboBank_ = new QComboBox(this);
    Name(comboBank_, "ComboBank", "Bank");
    editNumber_ = new QSpinBox(this);
    Name(editNumber_, "EditNumber", "Number");
    editNumber_->setRange(0, kSoundNumberMax);

    // A type outside combination to song falls back to program, so findData always finds an item.
    const int type = current.type >= kSoundCombination && current.type <= kSoundSong
                         ? current.type
                         : kSoundProgram;
    comboType_->setCurrentIndex(comboType_->findData(type));
    FillBanks(type, current.bank);
    // The number is capped at kSoundNumberMax; the spin box's range covers the low end.
    editNumber_->setValue(std::min(current.number, kSoundNumberMax));
    // A type change rebuilds the banks with bank -1. A bank is then preselected only if its text
    // equals BankText for -1; otherwise the combo stays on its first item, which QComboBox selects
    // when the first item is added to an empty list.
    connect(comboType_, &QComboBox::currentIndexChanged, this,
            [this] { FillBanks(comboType_->currentData().toInt(), -1); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Type:"), comboType_);
    form->addRow(QStringLiteral("Bank:"), comboBank_);
    form->addRow(QStringLiteral("Number:"), editNumber_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

// The banks offered for the type are listed with their code as item data. The item whose text
// equals BankText for the given bank becomes current, so the match is made by text and not by
// code.
void TFormSound::FillBanks(int type, int bank) {
    comboBank_->clear();
    const std::string current = BankText(type, bank, false);
    for (const BankChoice& choice : OfferedBanks(type)) {
        comboBank_->addItem(QString::fromStdString(choice.text), choice.code);
        if (choice.text == current) comboBank_->setCurrentIndex(comboBank_->count() - 1);
    }
    // Songs have no bank.
    comboBank_->setEnabled(comboBank_->count() > 0);
}

SoundRef TFormSound::Sound() const {
    SoundRef sound;
    sound.type = comboType_->currentData().toInt();
    // With no banks offered (songs), the bank is 0.
    sound.bank = comboBank_->count() > 0 ? comboBank_->currentData().toInt() : 0;
    sound.number = editNumber_->value();
    return sound;
}

TFormValues::TFormValues(QWidget* parent, int selectedCount) : QDialog(parent) {
    setObjectName(QStringLiteral("FormValues"));
    setWindowTitle(QStringLiteral("Values"));
    setStyleSheet(QLatin1String(kAmberDialogStyle));

    checkVolume_ = new QCheckBox(QStringLiteral("Volume"), this);
    Name(checkVolume_, "CheckVolume", "Change the volume");
    comboVolumeMode_ = new QComboBox(this);
    Name(comboVolumeMode_, "ComboVolumeMode", "How the volume changes");
    comboVolumeMode_->addItems(
        {QStringLiteral("set to"), QStringLiteral("raise by"), QStringLiteral("lower by")});
    editVolume_ = new QSpinBox(this);
    Name(editVolume_, "EditVolume", "Volume");
    editVolume_->setRange(0, kVolumeMax);
    // The default value is set before the signals are connected, so it does not tick the Volume
    // box.
    editVolume_->setValue(100);

    checkTranspose_ = new QCheckBox(QStringLiteral("Transpose"), this);
    Name(checkTranspose_, "CheckTranspose", "Change the transpose");
    editTranspose_ = new QSpinBox(this);
    Name(editTranspose_, "EditTranspose", "Transpose in semitones");
    editTranspose_->setRange(kTransposeMin, kTransposeMax);

    checkHold_ = new QCheckBox(QStringLiteral("Hold Time"), this);
    Name(checkHold_, "CheckHold", "Change the hold time");
    comboHold_ = new QComboBox(this);
    Name(comboHold_, "ComboHold", "Hold time");
    // One item per hold code from 0 to kHoldCodeMax, with the code kept as item data for Change().
    for (int code = 0; code <= kHoldCodeMax; ++code)
        comboHold_->addItem(QString::fromStdString(HoldSeconds(code)) + QStringLiteral(" s"), code);

    // A value is ticked as soon as it is touched.
    connect(editVolume_, &QSpinBox::valueChanged, checkVolume_,
            [this] { checkVolume_->setChecked(true); });
    connect(comboVolumeMode_, &QComboBox::currentIndexChanged, checkVolume_,
            [this] { checkVolume_->setChecked(true); });
    connect(editTranspose_, &QSpinBox::valueChanged, checkTranspose_,
            [this] { checkTranspose_->setChecked(true); });
    connect(comboHold_, &QComboBox::currentIndexChanged, checkHold_,
            [this] { checkHold_->setChecked(true); });

    auto* grid = new QFormLayout;
    auto* volume = new QHBoxLayout;
    volume->addWidget(comboVolumeMode_);
    volume->addWidget(editVolume_);
    grid->addRow(checkVolume_, volume);
    grid->addRow(checkTranspose_, editTranspose_);
    grid->addRow(checkHold_, comboHold_);
    auto* layout = new QVBoxLayout(this);
    // Only the label uses the count.
    layout->addWidget(new QLabel(QStringLiteral("%1 selected slot(s):").arg(selectedCount), this));
    layout->addLayout(grid);
    layout->addWidget(OkCancel(this));
}

// Reads back only the ticked values; the members for unticked ones keep their default from
// ValuesChange.
ValuesChange TFormValues::Change() const {
    ValuesChange change;
    if (checkVolume_->isChecked()) {
        // The items were added as set to, raise by and lower by, so the index equals the
        // VolumeMode values.
        const int mode = comboVolumeMode_->currentIndex();
        const int n = editVolume_->value();
        // The first member is true for raise and lower. Lowering by 5 gives {true, -5}, raising by
        // 5 gives {true, 5} and setting to 80 gives {false, 80}.
        change.volume = VolumeArgument{mode != kSetTo, mode == kLowerBy ? -n : n};
    }
    if (checkTranspose_->isChecked()) change.transpose = editTranspose_->value();
    // The hold code comes from the item data, not from the shown seconds.
    if (checkHold_->isChecked()) change.holdCode = comboHold_->currentData().toInt();
    return change;
}

}  // namespace velmar
