#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>
#include <string>

#include "document/Document.h"
#include "mainwindow/ListZoom.h"
#include "mainwindow/MainWidgets.h"
#include "mainwindow/SlotColumnLayout.h"
#include "mainwindow/WindowContext.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;
class QTimer;

namespace velmar {

class ColorPicker;
class DragAndDrop;
class FileCommands;
class FindCommands;
class PickMode;
class SlotClipboardCommands;
class TSyncPanel;
struct FormFeatures;

// The main window: it builds the controls, keeps the state every feature reads (the shown set
// list and slot, the jump records, the details panel), shows set lists and slots, and wires
// menus, keys, buttons and timers to the handlers. Each handler is one line into the feature
// that carries the command out; the features reach the window only through WindowContext.
class TFormMain : public QMainWindow, public DocumentListener, public WindowContext {
    Q_OBJECT

  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 768;

    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // The creation steps: settings registered and loaded, file chosen from `arguments` (the
    // command-line arguments after the program name) or the last file, the about window while
    // the donation setting is false, and the first-start timer enabled.
    void FormCreate(const QStringList& arguments);

    // --- WindowContext ---
    [[nodiscard]] Document& Doc() override { return doc_; }
    [[nodiscard]] bool HasDocument() const override { return doc_.HasImage(); }
    [[nodiscard]] int CurrentSetList() const override { return currentSetList_; }
    [[nodiscard]] int CurrentSlot() const override { return currentSlot_; }
    [[nodiscard]] bool UmlautCheck() const override { return umlautCheck_; }
    [[nodiscard]] TListView& SlotView() override { return *w_.comboSlotNr; }
    [[nodiscard]] TListView& ListView() override { return *w_.comboListNr; }
    [[nodiscard]] QLineEdit& NameField() override { return *w_.editSlotName; }
    [[nodiscard]] TCommentEdit& CommentEditor() override { return *w_.memoComment; }
    [[nodiscard]] QWidget& Window() override { return *this; }
    void ShowSetList(int list, bool showItsSlot, bool deselectPrevious) override;
    void ShowSlot(int slot, bool deselectOthers) override;
    void MemoCommentExit() override;
    void FormatMemoComment() override;
    void WriteTypedComment() override;
    [[nodiscard]] QString CommentFontName() const override { return commentFontName_; }
    void RunCommand(const QString& name, const std::function<void()>& command) override;
    [[nodiscard]] bool CommandRunning() const override { return commandDepth_ > 0; }

    // --- State ---
    [[nodiscard]] const Document& Doc() const { return doc_; }
    [[nodiscard]] int LastSlotOfList(int a) const { return lastSlotOfList_.at(a); }
    [[nodiscard]] bool ShowingSlot() const { return showingSlot_; }
    void SetUmlautCheck(bool on) { umlautCheck_ = on; }
    [[nodiscard]] int CommentFontSize() const { return commentFontSize_; }
    [[nodiscard]] int BlankSizeDelta() const { return blankSizeDelta_; }
    [[nodiscard]] QString FileName() const;  // the text of EditFileName
    // The size button shown pressed: size code 0..4, or -1 when none is.
    [[nodiscard]] int PressedSizeCode() const;
    [[nodiscard]] QTimer* TimerFirstStart() const { return timerFirstStart_; }
    [[nodiscard]] QTimer* TimerAutoSave() const { return timerAutoSave_; }
    [[nodiscard]] QTimer* TimerSync() const { return timerSync_; }

    // --- The features ---
    [[nodiscard]] FileCommands& Files();
    [[nodiscard]] SlotClipboardCommands& SlotClipboard();
    [[nodiscard]] PickMode& Picking();
    [[nodiscard]] ColorPicker& Colors();
    [[nodiscard]] DragAndDrop& Dragging();
    [[nodiscard]] FindCommands& Finding();
    [[nodiscard]] TSyncPanel& Finder();
    [[nodiscard]] ListZoom& Zoom() { return zoom_; }

    // --- Handlers: start-up, file commands, showing (FormMainStartup.cpp, FormMainShow.cpp) ---
    void TimerFirstStartTimer();
    bool OpenDocument();
    void EnsureSixteenRows();
    void ButtonAboutClick();
    void ButtonOptionsClick();
    void FormActivate();
    void ButtonOpenClick();
    bool SaveFile(bool autosave);
    void ButtonSaveClick();
    void ButtonSaveAsClick();
    void ButtonExitClick();
    bool FormCloseQuery();
    void TimerAutoSaveTimer();
    void EditSlotNameChange();
    void MemoCommentChange();
    // Undo and redo of the last document step (Ctrl+Z, Ctrl+Shift+Z); in the name field and the
    // comment editor their own typing first.
    void MenuUndoClick();
    void MenuRedoClick();
    // The value fields of the details panel: each change writes at once, one undo step per
    // visit of the field; the sound field opens the chooser; "Values..." sets the values of
    // every selected slot.
    void EditVolChange(int volume);
    void EditTransposeChange(int semitones);
    void EditSSTChange(int holdCode);
    void EditSoundClick();
    void MenuValuesClick();
    void MemoCommentKeyUp(QKeyEvent* event);

    // DocumentListener
    void SlotNameWritten(int a, int s, const std::string& text) override;
    void SlotCommentWritten(bool umlautSeen) override;
    void SlotColorWritten(int a, int s) override;
    void TabsReplaced() override;
    void FileModifiedChanged(bool modified) override;

    // --- Handlers: views, navigation and selection (FormMainNavigation.cpp) ---
    void AdjustSlotColumns();
    void EditNumColsChange();
    void FormResize();
    // The text size of both views: Ctrl+plus, Ctrl+minus, Ctrl+0.
    void MenuZoomInClick();
    void MenuZoomOutClick();
    void MenuZoomResetClick();
    // The views were zoomed: their columns and rows follow.
    void ListZoomChanged();
    void ButtonXSClick() { SizeButtonClick(1); }
    void ButtonSClick() { SizeButtonClick(0); }
    void ButtonMClick() { SizeButtonClick(2); }
    void ButtonLClick() { SizeButtonClick(3); }
    void ButtonXLClick() { SizeButtonClick(4); }
    void ComboSlotNrEnter();
    void ComboSlotNrExit();
    void ComboListNrEnter();
    void ComboListNrExit();
    void MenuPrevSlotClick();
    void MenuNextSlotClick();
    void MenuPrevListClick();
    void MenuNextListClick();
    void MenuLastSelectedClick();      // slot jump, Ctrl+B and the button "Last"
    void MenuLastSelectedListClick();  // set list jump, Ctrl+G
    void MenuSelectAllClick();
    void MenuFocusNameClick();
    void MenuFocusCommentClick();
    void MenuColumnsClick();  // the column spin box, by key
    void MenuHelpClick();     // F1: the keys and mouse actions
    void ComboSlotNrMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ComboSlotNrKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void ComboListNrMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ComboListNrClick();
    void ComboListNrKeyUp(int key, Qt::KeyboardModifiers modifiers);

    // --- Handlers of the features, one line each (FormMainHandlers.cpp) ---
    void ComboSlotNrMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void ComboSlotNrMouseUp(QPoint pos, QPoint screenPos);
    void ComboListNrMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void ComboListNrMouseUp(QPoint screenPos);
    void TimerScrollSlotTimer();
    void TimerScrollListTimer();
    void TimerDropSlotAtListTimer();
    void ApplicationEvents1Deactivate();
    void MenuClearClick();
    void MenuCutClick();
    void MenuCopyClick();
    void MenuInsertClick();
    void MenuPasteClick();
    void MenuItem2Click();  // Cut of the comment field
    void MenuClearListClick();
    void MenuCutListClick();
    void MenuCopyListClick();
    void MenuInsertListClick();
    void MenuPasteListClick();
    void MenuSortClick();
    void ButtonSortClick();
    void ButtonUpClick();
    void ButtonDownClick();
    void MenuRenameListClick();
    void ComboSlotNrDblClick();
    void mnuUpperClick();
    void mnuLowerClick();
    void MenuSoundAndNameClick();
    void MenuFindClick();
    void MenuFindPrevClick();
    void MenuFindNextClick();
    void MenuCompareClick();
    void mnuListClick();
    void mnuSortedListClick();
    void MenuListCommentsClick();
    void MenuExportCsvClick();
    void PrintClick();
    void ButtonPickClick();
    void ButtonPickPasteClick();
    void ButtonResetPickingClick();
    void ButtonColorClick();
    void TimerSyncTimer();
    void StopSimilarSearch();
    // The finder's five criteria boxes, by key.
    void MenuSameNameClick();
    void MenuSimilarNameClick();
    void MenuSameCommentClick();
    void MenuSimilarCommentClick();
    void MenuSameSoundClick();

    // --- Menus and keys (FormMainMenus.cpp) ---
    // The entry of a handler in one menu (0 slot view, 1 set list view, 2 comment field).
    [[nodiscard]] QAction* CommandAction(const QString& handlerName, int menu = 0) const;
    [[nodiscard]] QMenu* PopupSlots() const { return popupSlots_; }
    [[nodiscard]] QMenu* PopupLists() const { return popupLists_; }
    [[nodiscard]] QMenu* PopupComment() const { return popupComment_; }
    // Runs the key map: the focused control's menu first, then the window's menu.
    bool DispatchShortcut(QWidget* focus, const QKeySequence& key);

    // --- Controls, by the names the rest of the program knows them ---
    // The rest of the controls, as the layout built them.
    [[nodiscard]] const MainWidgets& Widgets() const { return w_; }
    [[nodiscard]] TListView* ComboSlotNr() const { return w_.comboSlotNr; }
    [[nodiscard]] TListView* ComboListNr() const { return w_.comboListNr; }
    [[nodiscard]] TCommentEdit* MemoComment() const { return w_.memoComment; }
    [[nodiscard]] QLineEdit* EditSlotName() const { return w_.editSlotName; }
    [[nodiscard]] QPushButton* Button(const QString& objectName) const;

  protected:
    // The about window, modal; `owner` null at start-up. Tests replace it.
    virtual void RunAboutWindow(QWidget* owner);
    virtual void RunOptionsDialog();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void ConnectSignals();
    // Each button's and box's hint names the key that reaches it.
    void AddKeysToHints();
    void MakeFeatures();
    void SetDocumentControlsEnabled(bool enabled);
    void PressSizeButton(int code);
    void SizeButtonClick(int code);
    void FillDetailsPanel(int slot);
    // A file was loaded: its set lists in the set list view, the controls enabled.
    void DocumentLoaded(const std::vector<std::string>& items);
    // The closing steps after the close query allowed it (FormMainStartup.cpp).
    void FormClose();
    void RepaintSlotItem(int s);
    // The transpose field is pink while it is not "T 0".
    void ShowTransposeColour();
    // A value of the panel's slot written as one step per visit of its field.
    void WriteValue(const char* name, const std::function<bool(Document&, int, int)>& write);
    // The comment editor's text as file bytes, line breaks as CR LF.
    [[nodiscard]] std::string TypedCommentBytes() const;
    void WriteComment(bool showTabInfo);
    // One step of a user command; steps with the same merge key become one undo entry.
    void RunStep(const QString& name, const std::string& mergeKey,
                 const std::function<void()>& command);
    // Typing in a field is one undo entry per visit of the field.
    [[nodiscard]] std::string VisitKey(const char* field, int visit) const;
    // A field was entered or left (or shows another slot): a new visit.
    void FieldFocusChanged(QObject* field, bool entered);
    // The "Undo ..." and "Redo ..." entries name the steps and are off when there is none.
    void UpdateUndoEntries();
    void RepaintSelectedItems(TListView* view);

    Document doc_;

    // Program-wide interaction state.
    int currentSetList_ = 0;
    int currentSlot_ = 0;
    std::size_t currentListPtr_ = 0;
    std::array<int, kSetListCount> lastSlotOfList_{};
    int abListA_ = 0, abSlotA_ = 0, abListB_ = 0, abSlotB_ = 0;
    bool abToggle_ = false;
    int lastListA_ = 0, lastListB_ = 0;
    bool lastListToggle_ = false;
    bool showingSlot_ = false;
    bool umlautCheck_ = false;
    int commentFontSize_ = 21;
    int blankSizeDelta_ = 0;
    QString commentFontName_ = QStringLiteral("Arial");
    SlotColumnLayout columns_;
    ListZoom zoom_;
    // The slot the details panel holds: a set list shown without its slot leaves the panel on
    // the slot it held, and what is typed there belongs to that slot.
    int panelList_ = 0;
    int panelSlot_ = 0;
    std::string shownCommentBytes_;  // the comment as read when the slot was shown
    QString shownCommentText_;       // and as the editor showed it then
    bool firstStartDone_ = false;
    int commandDepth_ = 0;
    int nameVisit_ = 0;
    int commentVisit_ = 0;
    int valueVisit_ = 0;
    // The last press in a view held Ctrl or Shift: releasing the key changes nothing then.
    bool slotModifierClick_ = false;
    bool listModifierClick_ = false;

    MainWidgets w_;
    QMenu* popupSlots_ = nullptr;
    QMenu* popupLists_ = nullptr;
    QMenu* popupComment_ = nullptr;
    QTimer* timerFirstStart_ = nullptr;
    QTimer* timerAutoSave_ = nullptr;
    QTimer* timerSync_ = nullptr;

    // The features, each with its own state (mainwindow/FormFeatures.h).
    std::unique_ptr<FormFeatures> f_;
};

}  // namespace velmar
