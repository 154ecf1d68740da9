#pragma once

#include <QLineEdit>
#include <QSpinBox>
#include <optional>

// The details panel's value fields. Each shows its value as the panel always wrote it
// ("V 127", "T +2", "H 0.5s"), and takes arrow keys, the mouse wheel and typed values.
namespace velmar {

class TValueSpin : public QSpinBox {
    Q_OBJECT
  public:
    enum class Kind { Volume, Transpose, Hold };

    TValueSpin(Kind kind, QWidget* parent = nullptr);

    // Shows a stored value without reporting it as an edit. A value outside the editable
    // range (a volume above 127, transpose +25..+39, hold code 22 and above) is shown as read
    // and stays until the user changes the field.
    void ShowStored(int value);

  signals:
    // The user changed the value; it is already within the editable range.
    void Edited(int value);

  protected:
    [[nodiscard]] QString textFromValue(int value) const override;
    [[nodiscard]] int valueFromText(const QString& text) const override;
    [[nodiscard]] QValidator::State validate(QString& text, int& pos) const override;

  private:
    [[nodiscard]] std::optional<int> Parse(const QString& text) const;
    void UserChanged(int value);

    Kind kind_;
    int editMin_ = 0;
    int editMax_ = 0;
};

// The sound field: read-only text that opens the sound chooser on a click, Enter or Space.
class TSoundField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TSoundField(QWidget* parent = nullptr);

  signals:
    void Activated();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velmar
