// The three context menus with the key map of the main window (built from the command table),
// and the wiring of the controls' signals to their handlers.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "mainwindow/CommandTable.h"
#include "mainwindow/FormMain.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/ValueFields.h"

namespace velmar {

namespace {

// Tool tips are made visible on the menu, so the hints set on entries show while hovering.
QMenu* MakeMenu(QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QLatin1String(name));
    menu->setToolTipsVisible(true);
    return menu;
}

}  // namespace

// One pass over the command table fills all three menus in table order. An entry for the set lists
// or the comment goes to its menu, and any other menu id goes to the slot menu. An entry without a
// caption becomes a separator.
void TFormMain::BuildMenus() {
    popupSlots_ = MakeMenu(this, "PopupSlots");
    popupLists_ = MakeMenu(this, "PopupLists");
    popupComment_ = MakeMenu(this, "PopupComment");
    for (const MenuCommand& c : MenuCommands()) {
        QMenu* menu = c.menu == MenuId::Lists     ? popupLists_
                      : c.menu == MenuId::Comment ? popupComment_
                                                  : popupSlots_;
        if (c.caption == nullptr) {
            menu->addSeparator();
            continue;
        }
        auto* action = new QAction(QLatin1String(c.caption), menu);
        // The action's object name is the handler's name; CommandAction finds actions by that
        // name.
        action->setObjectName(QLatin1String(c.handlerName));
        action->setShortcut(QKeySequence(c.key));
        // The key map runs the entries itself (DispatchShortcut); Qt's shortcut map stays out.
        action->setShortcutContext(Qt::WidgetShortcut);
        // Hidden entries are still added, so their keys take part in DispatchShortcut even though
        // they never show in the menu.
        action->setVisible(!c.hidden);
        if (c.hint != nullptr) action->setToolTip(QLatin1String(c.hint));
        const Handler handler = c.handler;
        // The step's name: "Values..." is undone as "Undo Values".
        QString name = QString(QLatin1String(c.caption)).trimmed();
        if (name.endsWith(QLatin1String("..."))) name.chop(3);
        // Entries marked outsideSteps call their handler directly; all others run inside
        // RunCommand under their step name.
        if (c.outsideSteps)
            connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        else
            connect(action, &QAction::triggered, this, [this, handler, name] {
                RunCommand(name, [this, handler] { (this->*handler)(); });
            });
        menu->addAction(action);
    }
}

// The list starts with six controls whose handler is fixed. Each button that shares a handler with
// a keyed menu entry is then added, and every control found gets its key appended to its hint.
void TFormMain::AddKeysToHints() {
    // Controls the table reaches by a handler of their own.
    struct Reached {
        const char* control;
        const char* handler;
    };
    std::vector<Reached> reached = {
        {"EditNumCols", "MenuColumnsClick"},
        {"CheckSameName", "MenuSameNameClick"},
        {"CheckSimilarName", "MenuSimilarNameClick"},
        {"CheckSameComment", "MenuSameCommentClick"},
        {"CheckSimilarComment", "MenuSimilarCommentClick"},
        {"CheckSameSound", "MenuSameSoundClick"},
    };
    for (const ButtonCommand& b : ButtonCommands())
        for (const MenuCommand& c : MenuCommands())
            if (c.handler == b.handler && c.key != QKeyCombination()) {
                reached.push_back({b.button, c.handlerName});
                // Only the first keyed menu entry with the same handler counts for a button.
                break;
            }
    for (const Reached& r : reached) {
        QWidget* control = findChild<QWidget*>(QLatin1String(r.control));
        const QAction* action = CommandAction(QLatin1String(r.handler));
        // A control or entry that is not found is skipped quietly, so a mismatched name only loses
        // a hint.
        if (control == nullptr || action == nullptr) continue;
        const QString key = action->shortcut().toString(QKeySequence::NativeText);
        // Hints that already name their key ("Open File (Ctrl-O)") stay as they are.
        if (control->toolTip().endsWith(QLatin1Char(')'))) continue;
        control->setToolTip(control->toolTip() + QStringLiteral(" (") + key + QLatin1Char(')'));
    }
}

QAction* TFormMain::CommandAction(const QString& handlerName, int menu) const {
    // Menu 1 is the set list menu, 2 the comment menu, and any other value the slot menu; the
    // search returns null when no action has that name.
    const QMenu* wanted = menu == 1 ? popupLists_ : menu == 2 ? popupComment_ : popupSlots_;
    for (QAction* a : wanted->actions())
        if (a->objectName() == handlerName) return a;
    return nullptr;
}

bool TFormMain::DispatchShortcut(QWidget* focus, const QKeySequence& key) {
    UpdateUndoEntries();  // whether Ctrl+Z has a step to undo decides where the key goes
    QMenu* focusMenu = nullptr;
    // The walk goes up from the focused widget and stops at the window, so the nearest of the
    // three controls decides the menu, and focus elsewhere leaves it null.
    for (QWidget* w = focus; w != nullptr && w != this; w = w->parentWidget()) {
        if (w == w_.comboSlotNr) focusMenu = popupSlots_;
        if (w == w_.comboListNr) focusMenu = popupLists_;
        if (w == w_.memoComment) focusMenu = popupComment_;
        if (focusMenu) break;
    }
    // The focused control's menu is searched first and the slot menu always after it, so a key in
    // both runs the focused control's entry. With no focused control only the slot menu counts. In
    // each menu the first entry with the key wins.
    for (QMenu* menu : {focusMenu, popupSlots_}) {
        if (menu == nullptr) continue;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->shortcut() != key) continue;
            // A shown entry that is off leaves the key to the control (its own undo, say);
            // hidden entries only carry their key and always run.
            if (a->isVisible() && !a->isEnabled()) return false;
            // Hidden entries count: they exist only to carry their key.
            a->trigger();
            return true;
        }
    }
    return false;
}

// The filter is installed on the whole application in ConnectSignals, so it sees events of every
// object, not only this window's.
bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    // The slot view's columns follow its size (window resize and splitter moves alike).
    if (watched == w_.comboSlotNr && event->type() == QEvent::Resize) {
        FormResize();
        // Returning false lets the view still receive its own resize.
        return false;
    }
    // Focus changes of the five editors are reported but not consumed, so the editors still get
    // their focus events.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        (watched == w_.editSlotName || watched == w_.memoComment || watched == w_.editVol ||
         watched == w_.editTranspose || watched == w_.editSST))
        FieldFocusChanged(watched, event->type() == QEvent::FocusIn);
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Once per key press: at the widget that receives it first, inside this window.
        const bool first = widget == QApplication::focusWidget() ||
                           (QApplication::focusWidget() == nullptr && widget == this);
        if (first && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The keypad modifier is removed, so a key on the number pad matches the same shortcut
            // as the main keyboard's key, for example Ctrl with keypad plus matches Ctrl++.
            const QKeyCombination combination(key->modifiers() & ~Qt::KeypadModifier,
                                              static_cast<Qt::Key>(key->key()));
            // A key that ran an entry is consumed, so the control never sees it.
            if (DispatchShortcut(widget, QKeySequence(combination))) return true;
            // "Exit" is the window's cancel button.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                RunCommand(QStringLiteral("Exit"), [this] { ButtonExitClick(); });
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::ConnectSignals() {
    qApp->installEventFilter(this);
    // Every table button runs its handler inside RunCommand, named by its caption as it stands,
    // without the trimming done for menu entries.
    for (const ButtonCommand& c : ButtonCommands()) {
        const Handler handler = c.handler;
        const QString name = QLatin1String(c.caption);
        connect(
            Button(QLatin1String(c.button)), &QPushButton::clicked, this,
            [this, handler, name] { RunCommand(name, [this, handler] { (this->*handler)(); }); });
    }
    connect(timerFirstStart_, &QTimer::timeout, this, &TFormMain::TimerFirstStartTimer);
    connect(timerAutoSave_, &QTimer::timeout, this, &TFormMain::TimerAutoSaveTimer);
    connect(timerSync_, &QTimer::timeout, this, &TFormMain::TimerSyncTimer);

    connect(w_.editSlotName, &QLineEdit::textChanged, this, &TFormMain::EditSlotNameChange);
    connect(w_.memoComment, &QTextEdit::textChanged, this, &TFormMain::MemoCommentChange);
    connect(w_.memoComment, &TCommentEdit::FocusLeft, this, &TFormMain::MemoCommentExit);
    connect(w_.memoComment, &TCommentEdit::KeyUp, this, &TFormMain::MemoCommentKeyUp);
    connect(w_.editNumCols, &QSpinBox::textChanged, this, &TFormMain::EditNumColsChange);
    connect(w_.editVol, &TValueSpin::Edited, this, &TFormMain::EditVolChange);
    connect(w_.editTranspose, &TValueSpin::Edited, this, &TFormMain::EditTransposeChange);
    connect(w_.editSST, &TValueSpin::Edited, this, &TFormMain::EditSSTChange);
    // Activating the sound field runs the same handler as the menu, inside a step named "Sound".
    connect(w_.editSound, &TSoundField::Activated, this,
            [this] { RunCommand(QStringLiteral("Sound"), [this] { EditSoundClick(); }); });

    TListView* slotView = w_.comboSlotNr;
    TListView* listView = w_.comboListNr;
    // Mouse, key and focus signals go straight to their handlers; only the double clicks below run
    // inside RunCommand steps.
    connect(slotView, &TListView::MouseDown, this, &TFormMain::ComboSlotNrMouseDown);
    connect(slotView, &TListView::KeyUp, this, &TFormMain::ComboSlotNrKeyUp);
    connect(slotView, &TListView::FocusEntered, this, &TFormMain::ComboSlotNrEnter);
    connect(slotView, &TListView::FocusLeft, this, &TFormMain::ComboSlotNrExit);
    connect(slotView, &TListView::DoubleClicked, this, [this] {
        RunCommand(QStringLiteral("Rename Slot"), [this] { ComboSlotNrDblClick(); });
    });
    connect(listView, &TListView::MouseDown, this, &TFormMain::ComboListNrMouseDown);
    connect(listView, &TListView::FocusEntered, this, &TFormMain::ComboListNrEnter);
    connect(listView, &TListView::FocusLeft, this, &TFormMain::ComboListNrExit);
    connect(listView, &TListView::DoubleClicked, this,
            [this] { RunCommand(QStringLiteral("Rename"), [this] { MenuRenameListClick(); }); });
    // A click or a keyboard move that leaves the item index on another set list.
    connect(listView, &QListWidget::clicked, this, &TFormMain::ComboListNrClick);
    connect(listView, &TListView::KeyUp, this, &TFormMain::ComboListNrKeyUp);

    // Context menus.
    slotView->setContextMenuPolicy(Qt::CustomContextMenu);
    listView->setContextMenuPolicy(Qt::CustomContextMenu);
    // A context-menu request on the window itself, outside the three controls, opens the slot
    // menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The factory returns a handler that maps the request's point from the owner's coordinates to
    // the screen; for the two views the owner is the viewport, because Qt reports their requests
    // in viewport coordinates.
    auto popup = [](QMenu* menu, QWidget* owner) {
        return [menu, owner](const QPoint& pos) { menu->popup(owner->mapToGlobal(pos)); };
    };
    connect(slotView, &QWidget::customContextMenuRequested, this,
            popup(popupSlots_, slotView->viewport()));
    connect(listView, &QWidget::customContextMenuRequested, this,
            popup(popupLists_, listView->viewport()));
    connect(w_.memoComment, &QWidget::customContextMenuRequested, this,
            popup(popupComment_, w_.memoComment));
    connect(this, &QWidget::customContextMenuRequested, this, popup(popupSlots_, this));
}

}  // namespace velmar
