#pragma once

#include <QDialog>
#include <optional>

#include "document/SlotValues.h"
#include "editing/Values.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

// The two dialogs of the performance values: the sound chooser of one slot, and the values of
// all selected slots at once.
namespace velmar {

// Type, bank and number of a sound; the banks offered are those of the chosen type.
class TFormSound : public QDialog {
    Q_OBJECT
  public:
    TFormSound(QWidget* parent, const SoundRef& current);

    [[nodiscard]] SoundRef Sound() const;
    [[nodiscard]] QComboBox* ComboType() const { return comboType_; }
    [[nodiscard]] QComboBox* ComboBank() const { return comboBank_; }
    [[nodiscard]] QSpinBox* EditNumber() const { return editNumber_; }

  private:
    void FillBanks(int type, int bank);

    QComboBox* comboType_ = nullptr;
    QComboBox* comboBank_ = nullptr;
    QSpinBox* editNumber_ = nullptr;
};

// Volume (set to, raise by or lower by N), transpose and hold time for every selected slot;
// only the ticked values change.
class TFormValues : public QDialog {
    Q_OBJECT
  public:
    enum VolumeMode { kSetTo = 0, kRaiseBy = 1, kLowerBy = 2 };

    explicit TFormValues(QWidget* parent, int selectedCount);

    [[nodiscard]] ValuesChange Change() const;
    [[nodiscard]] QCheckBox* CheckVolume() const { return checkVolume_; }
    [[nodiscard]] QComboBox* ComboVolumeMode() const { return comboVolumeMode_; }
    [[nodiscard]] QSpinBox* EditVolume() const { return editVolume_; }
    [[nodiscard]] QCheckBox* CheckTranspose() const { return checkTranspose_; }
    [[nodiscard]] QSpinBox* EditTranspose() const { return editTranspose_; }
    [[nodiscard]] QCheckBox* CheckHold() const { return checkHold_; }
    [[nodiscard]] QComboBox* ComboHold() const { return comboHold_; }

  private:
    QCheckBox* checkVolume_ = nullptr;
    QComboBox* comboVolumeMode_ = nullptr;
    QSpinBox* editVolume_ = nullptr;
    QCheckBox* checkTranspose_ = nullptr;
    QSpinBox* editTranspose_ = nullptr;
    QCheckBox* checkHold_ = nullptr;
    QComboBox* comboHold_ = nullptr;
};

}  // namespace velmar
