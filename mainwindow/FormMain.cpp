// The main window as a whole: its parts made and wired, the features assembled, and how a
// user command runs.

#include "mainwindow/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimer>

#include "document/EditStep.h"
#include "mainwindow/FormFeatures.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/ValueFields.h"
#include "platform/FileText.h"

namespace velmar {

namespace {

constexpr const char* kVersionTitle = "VELMAR 1.0.4";

// The timer is a child of `owner`, so it is deleted with it; only the single-shot flag and the
// interval differ between the window's timers.
QTimer* MakeTimer(QObject* owner, const char* name, int interval, bool single) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(single);
    return timer;
}

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QString::fromLatin1(kVersionTitle));
    w_ = BuildMainWidgets(*this);
    // The first-start timer fires once, 100 ms after it is started, and is not started here;
    // autosave (every 180000 ms) and sync (every 1000 ms) run from construction on.
    timerFirstStart_ = MakeTimer(this, "TimerFirstStart", 100, true);
    timerAutoSave_ = MakeTimer(this, "TimerAutoSave", 180000, false);
    timerSync_ = MakeTimer(this, "TimerSync", 1000, false);
    timerAutoSave_->start();
    timerSync_->start();
    BuildMenus();
    AddKeysToHints();
    ConnectSignals();
    MakeFeatures();
    NameControlsForAccessibility(*this);
    // Document controls stay off until DocumentLoaded turns them on after a file was read.
    SetDocumentControlsEnabled(false);
}

TFormMain::~TFormMain() {
    // The children outlive this part of the window: their last focus changes must not reach
    // handlers whose state is already gone.
    qApp->removeEventFilter(this);
    for (QObject* child :
         {static_cast<QObject*>(w_.memoComment), static_cast<QObject*>(w_.comboSlotNr),
          static_cast<QObject*>(w_.comboListNr), static_cast<QObject*>(w_.editSlotName),
          static_cast<QObject*>(w_.editNumCols)})
        disconnect(child, nullptr, nullptr, nullptr);
    // The features that are children of the window go before the state they read.
    delete f_->drag;
    delete f_->colors;
    // doc_ is destroyed after the window's other members, so the search is stopped and the
    // document's listener cleared to keep it from calling back into the window.
    StopSimilarSearch();
    doc_.SetListener(nullptr);
}

// After the window's own signals, so that a press in the slot view first shows the slot,
// then toggles its pick, then starts a drag.
void TFormMain::MakeFeatures() {
    f_ = std::make_unique<FormFeatures>();
    // A good load runs DocumentLoaded through the hook; Exit first stops the similar search.
    f_->files = std::make_unique<FileCommands>(
        *this, *this, *w_.editFileName,
        FileCommands::Hooks{
            [this](const std::vector<std::string>& items) { DocumentLoaded(items); },
            [this] { StopSimilarSearch(); }});
    f_->slotClipboard = std::make_unique<SlotClipboardCommands>(*this);
    // PickMode works on the pick state held by the slot clipboard, and its paste action runs
    // MenuPasteClick; the clipboard gets the pick mode back only once both exist.
    f_->pick =
        std::make_unique<PickMode>(*this, f_->slotClipboard->State().pick,
                                   PickMode::Buttons{*Button(QStringLiteral("ButtonPick")),
                                                     *Button(QStringLiteral("ButtonPickPaste")),
                                                     *Button(QStringLiteral("ButtonReset"))},
                                   [this] { MenuPasteClick(); });
    f_->slotClipboard->SetPickMode(f_->pick.get());
    f_->listClipboard =
        std::make_unique<ListClipboardCommands>(*this, *f_->slotClipboard, *f_->pick);
    f_->reorder = std::make_unique<ReorderCommands>(*this);
    f_->rename = std::make_unique<RenameCommands>(*this, *w_.editSlotNr);
    f_->colors = new ColorPicker(*this, *this, *w_.buttonColor);
    // The hooks are read during each drag, so they reach f_->pick and f_->slotClipboard, which are
    // made before the drag handler.
    f_->drag = new DragAndDrop(
        *this, *this,
        DragAndDrop::Hooks{[this] { return f_->pick->On(); },
                           [this] { return columns_.ColumnCount(); },
                           [this]() -> EditState& { return f_->slotClipboard->State(); }});
    f_->find = std::make_unique<FindCommands>(*this);
    f_->reports = std::make_unique<ReportCommands>(*this);
    f_->finder = std::make_unique<TSyncPanel>(*this, *w_.dockSync);
    f_->print = std::make_unique<PrintCommands>(*this);
    f_->undo = std::make_unique<UndoCommands>(*this);
    f_->values = std::make_unique<ValuesCommands>(*this);
    // The undo and redo entries are renamed each time the slot menu opens, and once now for the
    // start.
    connect(popupSlots_, &QMenu::aboutToShow, this, &TFormMain::UpdateUndoEntries);
    UpdateUndoEntries();
}

void TFormMain::RunCommand(const QString& name, const std::function<void()>& command) {
    RunStep(name, {}, command);
}

void TFormMain::RunStep(const QString& name, const std::string& mergeKey,
                        const std::function<void()>& command) {
    // A command run inside another one joins the outer step, so a nested command makes no undo
    // entry of its own.
    if (commandDepth_ > 0) {
        command();
        return;
    }
    // The depth goes back down when RunStep returns, also when the command throws.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(commandDepth_);
    // The typed comment is an edit of its own, made before the command reads or moves slots.
    MemoCommentExit();
    // The step lives until the command has returned, so everything the command changes belongs to
    // it.
    EditStep step(doc_, name.toStdString(), mergeKey);
    command();
}

// Example: field "name", panel on set list 3, slot 7, visit 2 gives "name 3 7 2"; another slot or
// a new visit gives another key and so another undo entry.
std::string TFormMain::VisitKey(const char* field, int visit) const {
    return std::string(field) + ' ' + std::to_string(panelList_) + ' ' +
           std::to_string(panelSlot_) + ' ' + std::to_string(visit);
}

void TFormMain::FieldFocusChanged(QObject* field, bool entered) {
    if (field == w_.editSlotName) {
        if (entered) {
            ++nameVisit_;
            return;
        }
        // Once left, what was typed there is undone as a document step.
        const QSignalBlocker quiet(w_.editSlotName);
        // Signals are blocked so that resetting the text is not taken as a typed change.
        w_.editSlotName->setText(w_.editSlotName->text());  // clears its own undo
    } else if (field == w_.editVol || field == w_.editTranspose || field == w_.editSST) {
        // The three value fields share one visit count, counted on entry only.
        if (entered) ++valueVisit_;
    } else if (field == w_.memoComment) {
        if (entered)
            ++commentVisit_;
        else
            w_.memoComment->document()->clearUndoRedoStacks();
    }
}

void TFormMain::UpdateUndoEntries() {
    QAction* undo = CommandAction(QStringLiteral("MenuUndoClick"));
    QAction* redo = CommandAction(QStringLiteral("MenuRedoClick"));
    // Without both entries in the slot menu nothing is updated.
    if (undo != nullptr && redo != nullptr) f_->undo->UpdateEntries(*undo, *redo);
}

void TFormMain::FileModifiedChanged(bool modified) {
    setWindowModified(modified);
}

FileCommands& TFormMain::Files() {
    return *f_->files;
}
SlotClipboardCommands& TFormMain::SlotClipboard() {
    return *f_->slotClipboard;
}
PickMode& TFormMain::Picking() {
    return *f_->pick;
}
ColorPicker& TFormMain::Colors() {
    return *f_->colors;
}
DragAndDrop& TFormMain::Dragging() {
    return *f_->drag;
}
FindCommands& TFormMain::Finding() {
    return *f_->find;
}
TSyncPanel& TFormMain::Finder() {
    return *f_->finder;
}

QString TFormMain::FileName() const {
    return w_.editFileName->text();
}

QPushButton* TFormMain::Button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

void TFormMain::SetDocumentControlsEnabled(bool enabled) {
    // The buttons that need a loaded document; the others stay enabled without one.
    for (const char* name :
         {"ButtonSave", "ButtonSaveAs", "ButtonPick", "ButtonLast", "ButtonXS", "ButtonS",
          "ButtonM", "ButtonL", "ButtonXL", "ButtonColor", "ButtonUp", "ButtonDown"})
        Button(QLatin1String(name))->setEnabled(enabled);
    w_.memoComment->setEnabled(enabled);
    w_.comboSlotNr->setEnabled(enabled);
    w_.comboListNr->setEnabled(enabled);
    w_.dockComment->setEnabled(enabled);
}

void TFormMain::DocumentLoaded(const std::vector<std::string>& items) {
    doc_.SetListener(this);
    // showingSlot_ is held true while the comment editor is cleared, the same flag the window
    // holds while it shows a slot.
    showingSlot_ = true;
    w_.memoComment->clear();
    showingSlot_ = false;
    w_.comboSlotNr->clear();
    w_.comboListNr->clear();
    // Each item is converted by FromFileText before it is listed.
    for (const std::string& item : items) w_.comboListNr->addItem(FromFileText(item));
    EnsureSixteenRows();
    SetDocumentControlsEnabled(true);
    // Arrow keys and typed numbers go to the slots, not to the column count.
    w_.comboSlotNr->setFocus(Qt::OtherFocusReason);
}

void TFormMain::PressSizeButton(int code) {
    // Exactly one button ends up checked for code 0..4; any other code, such as -1, unchecks all
    // five.
    for (int c = 0; c < 5; ++c) w_.sizeButtons[static_cast<std::size_t>(c)]->setChecked(c == code);
}

int TFormMain::PressedSizeCode() const {
    // The first checked button wins; -1 when none is checked.
    for (int c = 0; c < 5; ++c)
        if (w_.sizeButtons[static_cast<std::size_t>(c)]->isChecked()) return c;
    return -1;
}

}  // namespace velmar
