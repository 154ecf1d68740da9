#pragma once

#include <QString>
#include <QWidget>

class QTableWidget;

namespace velmar {

// The keys and mouse actions of the program (F1), made from the table the menus are built
// from, so that the two cannot drift apart.
class THelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit THelpWindow(QWidget* owner);
    [[nodiscard]] QTableWidget* Table() const { return table_; }

  private:
    QTableWidget* table_ = nullptr;
};

// One row per key: where it works, the key, what it does. Hidden entries count; each key of a
// menu appears once.
struct KeyRow {
    QString where;
    QString key;
    QString command;
};
[[nodiscard]] std::vector<KeyRow> KeyRows();

// The same rows as a Markdown table, for the README.
[[nodiscard]] QString KeyTableMarkdown();

}  // namespace velmar
