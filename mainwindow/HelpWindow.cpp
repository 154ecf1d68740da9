/*
 * Builds the keyboard and mouse help from the command table the menus use. KeyRows walks
 * MenuCommands, skips entries without a caption or a key, names each entry's place from its menu
 * and drops repeated keys. KeyTableMarkdown turns those rows and MouseActions into two Markdown
 * tables. THelpWindow shows the same rows in a read-only three-column table, with key rows first
 * and mouse actions after them.
 */
#include "mainwindow/HelpWindow.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mainwindow/CommandTable.h"

namespace velmar {

namespace {

// Maps a menu to the place shown in the help. A MenuId outside these three cases gives an empty
// string.
QString Where(MenuId menu) {
    switch (menu) {
        case MenuId::Slots:
            return QStringLiteral("anywhere");
        case MenuId::Lists:
            return QStringLiteral("set list view");
        case MenuId::Comment:
            return QStringLiteral("comment");
    }
    return {};
}

// Keys always as "Ctrl+K", whatever the platform shows.
QString PortableKey(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

}  // namespace

std::vector<KeyRow> KeyRows() {
    std::vector<KeyRow> rows;
    QSet<QString> seen;
    for (const MenuCommand& c : MenuCommands()) {
        if (c.caption == nullptr || c.key == QKeyCombination()) continue;
        const QString where = Where(c.menu);
        const QString key = PortableKey(c.key);
        // The comment field's menu repeats the window's keys: only its own stand apart.
        const QString id = (c.menu == MenuId::Lists ? where : QString()) + key;
        if (seen.contains(id)) continue;
        seen.insert(id);
        QString command = QString(QLatin1String(c.caption)).trimmed();
        if (command.startsWith(QLatin1Char('(')))  // "(Last Selected)": the set list jump
            command = QStringLiteral("Last Selected Set List");
        rows.push_back({where, key, command});
    }
    // Esc is not in the command table and is always appended last.
    rows.push_back({QStringLiteral("anywhere"), QStringLiteral("Esc"), QStringLiteral("Exit")});
    return rows;
}

QString KeyTableMarkdown() {
    // Columns are written key first, although KeyRow holds the place first.
    QString text = QStringLiteral("| key | where | command |\n|---|---|---|\n");
    for (const KeyRow& row : KeyRows())
        text += QStringLiteral("| %1 | %2 | %3 |\n").arg(row.key, row.where, row.command);
    text += QStringLiteral("\n| mouse | does |\n|---|---|\n");
    for (const MouseAction& a : MouseActions())
        text +=
            QStringLiteral("| %1 | %2 |\n").arg(QLatin1String(a.gesture), QLatin1String(a.effect));
    return text;
}

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("VELMAR Keys and Mouse"));
    // The window frees itself when it is closed, so each opening builds a fresh table.
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(QStringLiteral("Keys and mouse"));
    const std::vector<KeyRow> keys = KeyRows();
    const std::vector<MouseAction>& mouse = MouseActions();
    // The row count is fixed up front, with one row per key and one per mouse action, so the two
    // loops below fill every row.
    table_ = new QTableWidget(static_cast<int>(keys.size() + mouse.size()), 3, this);
    table_->setObjectName(QStringLiteral("GridHelp"));
    table_->setAccessibleName(QStringLiteral("Keys and mouse actions"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Key or mouse"), QStringLiteral("Where"), QStringLiteral("Does")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    for (const KeyRow& k : keys) {
        table_->setItem(
            row, 0, new QTableWidgetItem(QKeySequence(k.key).toString(QKeySequence::NativeText)));
        table_->setItem(row, 1, new QTableWidgetItem(k.where));
        table_->setItem(row++, 2, new QTableWidgetItem(k.command));
    }
    for (const MouseAction& a : mouse) {
        table_->setItem(row, 0, new QTableWidgetItem(QLatin1String(a.gesture)));
        table_->setItem(row, 1, new QTableWidgetItem(QStringLiteral("mouse")));
        table_->setItem(row++, 2, new QTableWidgetItem(QLatin1String(a.effect)));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    resize(640, 560);
}

}  // namespace velmar
