// Building the main window: the button bar, the two views, the details panel and the
// similar-slot panel, with their names, captions, hints, sizes and colours.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "mainwindow/ColorPicker.h"
#include "mainwindow/CommentFormatter.h"
#include "mainwindow/FormMain.h"
#include "mainwindow/ItemPainter.h"
#include "mainwindow/ListItemDelegate.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainWidgets.h"
#include "mainwindow/MainWindowStyle.h"
#include "mainwindow/ValueFields.h"
#include "mainwindow/WindowFit.h"

namespace velmar {

namespace {

// The bar is 45 high and its buttons are 34 high at top 5, which leaves 6 pixels under each
// button.
constexpr int kBarHeight = 45;
constexpr int kButtonHeight = 34;
constexpr int kButtonTop = 5;
// One gap of 5 pixels is used both as the bar's left margin and between neighbouring buttons.
constexpr int kGap = 5;
constexpr int kFieldHeight = 34;

// Buttons get a fixed size and an object name; AddKeysToHints later finds controls by exactly
// these names with findChild, so a renamed button loses its key hint.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, int width, int height = kButtonHeight) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setFixedSize(width, height);
    // Clicking a button takes the focus like any control, so the comment editor writes its
    // text before the button's command runs.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// A width of 0 or less leaves the width to the layout, as for the slot name that stretches;
// read-only fields are centred and take no focus, so Tab skips them and a click cannot move the
// focus into them.
QLineEdit* MakeField(QWidget* parent, const char* name, int width, const QString& hint,
                     bool readOnly) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFixedHeight(kFieldHeight);
    if (width > 0) field->setFixedWidth(width);
    field->setReadOnly(readOnly);
    field->setToolTip(hint);
    if (readOnly) {
        field->setAlignment(Qt::AlignCenter);
        field->setFocusPolicy(Qt::NoFocus);
    }
    return field;
}

// A value of the shown slot: arrow keys, the wheel and typing change it.
TValueSpin* MakeValueField(QWidget* parent, TValueSpin::Kind kind, const char* name, int width,
                           const QString& hint) {
    // The kind fixes which of the slot's values the spin field edits; the size is fixed to the
    // given width and the field height.
    auto* field = new TValueSpin(kind, parent);
    field->setObjectName(QLatin1String(name));
    field->setFixedSize(width, kFieldHeight);
    field->setToolTip(hint);
    return field;
}

// The bar uses no layout: each control is moved to an absolute x, and FlowTopBar rearranges them
// later for narrower windows.
QWidget* BuildTopBar(QWidget* window, MainWidgets& w) {
    w.panelMenu = new QWidget(window);
    w.panelMenu->setObjectName(QStringLiteral("PanelMenu"));
    w.panelMenu->setFixedHeight(kBarHeight);
    w.panelMenu->setAttribute(Qt::WA_StyledBackground);
    w.panelMenu->setStyleSheet(QString::fromLatin1(style::kBarStyle));

    int x = kGap;
    // Each place call puts a control at the running x and advances x by its width plus the gap;
    // for example Exit lands at 5, Open at 85, Save at 165 and Save As at 245, so Pick starts at
    // 345.
    auto place = [&x](QWidget* w) {
        w->move(x, kButtonTop);
        x += w->width() + kGap;
    };
    place(MakeButton(w.panelMenu, "ButtonExit", "Exit", "Exit Program (Alt-F4)", 75));
    place(MakeButton(w.panelMenu, "ButtonOpen", "Open", "Open File (Ctrl-O)", 75));
    place(MakeButton(w.panelMenu, "ButtonSave", "Save", "Save File (Ctrl-S)", 75));
    place(MakeButton(w.panelMenu, "ButtonSaveAs", "Save As", "Save File under new Name (F12)", 95));
    QPushButton* pick = MakeButton(w.panelMenu, "ButtonPick", "Pick",
                                   "Toggle: Pick Slots - Finish picking - Clear Pick List", 89);
    // The two pick-mode buttons share the place of "Pick", one above the other.
    QPushButton* pickPaste =
        MakeButton(w.panelMenu, "ButtonPickPaste", "Paste <1>",
                   "Toggle: Pick Slots - Finish Picking - Clear Pick List", 89, 18);
    QPushButton* reset = MakeButton(w.panelMenu, "ButtonReset", "Reset", "Reset Pick List", 89, 18);
    // These two are moved to the current x before place(pick) advances it, so they sit at Pick's
    // x. Both are 18 high, at 3 and 21, and together they cover 3 to 39, close to Pick's own 5 to
    // 39.
    pickPaste->move(x, kButtonTop - 2);
    reset->move(x, kButtonTop - 2 + 18);
    // Both start hidden, so at first only the Pick button shows in that place.
    pickPaste->hide();
    reset->hide();
    place(pick);
    place(MakeButton(w.panelMenu, "ButtonLast", "Last", "Go to last Selection", 75));
    place(MakeButton(w.panelMenu, "ButtonOptions", "Options", "Show Options Dialog", 95));
    place(MakeButton(w.panelMenu, "ButtonAbout", "About", "Show About Dialog", 80));
    // An extra gap sets the font-size group apart, so it starts at x plus two gaps from Options.
    x += kGap;
    // The three arrays are indexed by font code: 0 is S, 1 is XS, then M, L and XL.
    const char* names[5] = {"ButtonS", "ButtonXS", "ButtonM", "ButtonL", "ButtonXL"};
    const char* captions[5] = {"S", "XS", "M", "L", "XL"};
    const char* hints[5] = {"Small Comment Font", "Extra Small Comment Font", "Medium Comment Font",
                            "Large Comment Font", "Extra Large Comment Font"};
    // The loop visits code 1 before code 0, so on screen XS comes before S, while sizeButtons
    // stays indexed by code, with sizeButtons[1] being XS.
    for (int code : {1, 0, 2, 3, 4}) {  // shown XS, S, M, L, XL
        QPushButton* b = MakeButton(w.panelMenu, names[code], captions[code], hints[code], 40);
        b->setCheckable(true);
        b->setAutoExclusive(false);  // "none pressed" must stay possible
        w.sizeButtons[static_cast<std::size_t>(code)] = b;
        place(b);
    }
    x += kGap;
    // The colour button is the widest on the bar and starts painted mid grey until a slot's colour
    // is shown.
    w.buttonColor = MakeButton(w.panelMenu, "ButtonColor", "Color", "Slot Color", 113);
    place(w.buttonColor);
    SetColorButton(*w.buttonColor, QColor(0x80, 0x80, 0x80));

    // The column and arrow controls are grouped in their own widget with a real layout, as a child
    // of the bar, so they move as one block.
    w.panelTool = new QWidget(w.panelMenu);
    w.panelTool->setObjectName(QStringLiteral("PanelTool"));
    auto* tool = new QHBoxLayout(w.panelTool);
    tool->setContentsMargins(0, 0, 0, 0);
    tool->setSpacing(4);
    auto* cols = new QLabel(QStringLiteral("Cols"), w.panelTool);
    cols->setObjectName(QStringLiteral("LabelCols"));
    cols->setToolTip(QStringLiteral("0 = Auto Calculating"));
    w.editNumCols = new QSpinBox(w.panelTool);
    w.editNumCols->setObjectName(QStringLiteral("EditNumCols"));
    // The range is 0 to 9; 0 stands for automatic column count, as the hints say.
    w.editNumCols->setRange(0, 9);
    w.editNumCols->setFixedSize(48, kButtonHeight);
    w.editNumCols->setToolTip(QStringLiteral("Number of Slot Columns (0=Autosize)"));
    tool->addWidget(cols);
    tool->addWidget(w.editNumCols);
    tool->addSpacing(6);
    // The captions are the up and down triangle characters.
    tool->addWidget(
        MakeButton(w.panelTool, "ButtonUp", QString(QChar(0x25B2)), "Move selected Slots up", 40));
    tool->addWidget(MakeButton(w.panelTool, "ButtonDown", QString(QChar(0x25BC)),
                               "Move selected Slots down", 40));
    // The block is fixed to its size hint, so its width is known before it is placed against the
    // right edge of the design width, one gap in from that edge.
    w.panelTool->setFixedSize(w.panelTool->sizeHint().width(), kButtonHeight);
    w.panelTool->move(TFormMain::kWidth - w.panelTool->width() - kGap, kButtonTop);
    // This is the design layout; narrower windows wrap it into rows (FormResize).
    window_fit::FlowTopBar(*w.panelMenu, TFormMain::kWidth);
    return w.panelMenu;
}

// The panel is a column: the row of the slot's fields on top, and under it the comment row, which
// takes the rest of the fixed panel height.
QWidget* BuildDetailsPanel(QWidget* window, MainWidgets& w) {
    w.dockComment = new QWidget(window);
    w.dockComment->setObjectName(QStringLiteral("DockComment"));
    w.dockComment->setFixedHeight(window_fit::kDetailsHeight);
    w.dockComment->setAttribute(Qt::WA_StyledBackground);
    // The selector names the panel's own object name, so the black background applies only to this
    // panel and not to its children; the shared details style is appended after it.
    w.dockComment->setStyleSheet(QStringLiteral("QWidget#DockComment { background: black; }") +
                                 QString::fromLatin1(style::kDetailsStyle));
    auto* layout = new QVBoxLayout(w.dockComment);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    w.editSlotNr = MakeField(w.dockComment, "EditSlotNr", 50, QString(), true);
    w.editSlotName =
        MakeField(w.dockComment, "EditSlotName", 0, QStringLiteral("Slot Name"), false);
    // Names are limited to 24 characters while typing.
    w.editSlotName->setMaxLength(24);
    // The name field has a minimum width from window_fit; the stretch factor below gives it all
    // the row width the fixed-size fields leave over.
    w.editSlotName->setMinimumWidth(window_fit::kNameMinimumWidth);
    w.editSound = new TSoundField(w.dockComment);
    w.editSound->setObjectName(QStringLiteral("EditSound"));
    w.editSound->setFixedSize(205, kFieldHeight);
    w.editSound->setToolTip(QStringLiteral("Sound (click or Enter to choose another)"));
    w.editTranspose = MakeValueField(w.dockComment, TValueSpin::Kind::Transpose, "EditTranspose",
                                     68, QStringLiteral("Transpose"));
    w.editSST = MakeValueField(w.dockComment, TValueSpin::Kind::Hold, "EditSST", 70,
                               QStringLiteral("Hold Time (SST)"));
    w.editVol = MakeValueField(w.dockComment, TValueSpin::Kind::Volume, "EditVol", 73,
                               QStringLiteral("Volume"));
    // The order of this list is the order on screen: number, name, sound, transpose, hold and
    // volume.
    for (QWidget* f : std::initializer_list<QWidget*>{w.editSlotNr, w.editSlotName, w.editSound,
                                                      w.editTranspose, w.editSST, w.editVol})
        row->addWidget(f);
    row->setStretchFactor(w.editSlotName, 1);
    layout->addLayout(row);

    auto* commentRow = new QHBoxLayout;
    commentRow->setSpacing(0);
    w.panelCommentBorder = new QFrame(w.dockComment);
    w.panelCommentBorder->setObjectName(QStringLiteral("PanelCommentBorder"));
    // The border frame's width is set through window_fit with 772 as the design width, not by the
    // layout.
    window_fit::SetCommentPanelWidth(*w.panelCommentBorder, 772);
    auto* border = new QVBoxLayout(w.panelCommentBorder);
    border->setContentsMargins(2, 2, 2, 2);
    w.memoComment = new TCommentEdit(w.panelCommentBorder);
    w.memoComment->setObjectName(QStringLiteral("MemoComment"));
    // A custom context-menu policy makes the editor emit customContextMenuRequested, which
    // ConnectSignals ties to the comment menu instead of the editor's built-in menu.
    w.memoComment->setContextMenuPolicy(Qt::CustomContextMenu);
    // Base and Text are set in the palette, so the comment area keeps its own background and text
    // colours whatever the stylesheets set around it.
    QPalette pal = w.memoComment->palette();
    pal.setColor(QPalette::Base, kCommentBackground);
    pal.setColor(QPalette::Text, kCommentText);
    w.memoComment->setPalette(pal);
    border->addWidget(w.memoComment);
    // The panel takes its width where there is room; the rest of the row stays empty.
    commentRow->addWidget(w.panelCommentBorder, 1);
    commentRow->addStretch(0);
    // The comment row gets stretch 1 in the column, so it fills the height the field row leaves.
    layout->addLayout(commentRow, 1);

    // The pictures of the similar-slot grid's marks live with the details panel, hidden.
    for (const char* name : {"NameGreen", "NameYellow", "NameRed", "CommentGreen", "CommentYellow",
                             "CommentRed", "NoteGreen", "NoteRed"}) {
        auto* picture = new QLabel(w.dockComment);
        picture->setObjectName(QLatin1String(name));
        // The mark pictures are only created and named here; nothing is set on them, and they stay
        // hidden.
        picture->hide();
    }
    return w.dockComment;
}

// The panel stacks the finder's hit grid, which takes all spare height, above the fixed 70-pixel
// block of criteria.
QWidget* BuildSyncPanel(QWidget* window, MainWidgets& w) {
    w.dockSync = new QWidget(window);
    w.dockSync->setObjectName(QStringLiteral("DockSync"));
    w.dockSync->setAttribute(Qt::WA_StyledBackground);
    w.dockSync->setStyleSheet(QString::fromLatin1(style::kSyncStyle));
    w.dockSync->setMinimumWidth(40);
    auto* layout = new QVBoxLayout(w.dockSync);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The hit grid of the similar-slot finder goes here.
    auto* gridArea = new QWidget(w.dockSync);
    gridArea->setObjectName(QStringLiteral("GridArea"));
    gridArea->setAttribute(Qt::WA_StyledBackground);
    gridArea->setLayout(new QVBoxLayout);
    // Zero margins let whatever goes into the grid area fill it edge to edge.
    gridArea->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gridArea, 1);

    // The finder's criteria: four of them are settings bound to this window.
    auto* criteria = new QWidget(w.dockSync);
    criteria->setObjectName(QStringLiteral("PanelSimilarContainer"));
    criteria->setAttribute(Qt::WA_StyledBackground);
    criteria->setFixedHeight(70);
    auto* grid = new QGridLayout(criteria);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    // The check boxes take no focus, so clicking one leaves the keyboard focus where it was.
    auto addBox = [criteria, grid](const char* name, const char* caption, const char* hint, int row,
                                   int col) {
        auto* box = new QCheckBox(QLatin1String(caption), criteria);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(QLatin1String(hint));
        box->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(box, row, col);
    };
    // The labels fill column 0 of rows 0 to 2, and the boxes fill columns 1 and 2; the stretch on
    // column 3 keeps them packed to the left.
    grid->addWidget(new QLabel(QStringLiteral("Name:"), criteria), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Comm:"), criteria), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Sound:"), criteria), 2, 0);
    // These object names are the ones AddKeysToHints looks up to add the key of each criterion's
    // menu entry to the box's hint.
    addBox("CheckSameName", "Same", "Include Slots with same Names", 0, 1);
    addBox("CheckSimilarName", "Similar", "Include Slots with similar Names", 0, 2);
    addBox("CheckSameComment", "Same", "Include Slots with same Comments", 1, 1);
    addBox("CheckSimilarComment", "Similar", "Include Slots with similar Comments", 1, 2);
    addBox("CheckSameSound", "Same", "Include Slots with same Sounds", 2, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(criteria);
    return w.dockSync;
}

}  // namespace

// The builders fill the returned MainWidgets through the reference they get; the window's palette,
// size and central widget are set on the window itself.
MainWidgets BuildMainWidgets(QMainWindow& window) {
    MainWidgets w;
    // The window starts at the design size in the top-left corner and cannot shrink below
    // window_fit's minimum.
    window.resize(TFormMain::kWidth, TFormMain::kHeight);
    window.move(0, 0);
    window.setMinimumSize(window_fit::kMinimumWidth, window_fit::kMinimumHeight);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    window.setAutoFillBackground(true);

    auto* central = new QWidget(&window);
    central->setObjectName(QStringLiteral("Central"));
    central->setStyleSheet(QString::fromLatin1(style::kCentralStyle));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The bar is created with the window as parent; adding it to the column's layout reparents it
    // into the central widget.
    column->addWidget(BuildTopBar(&window, w));

    // The splitter has three panes from left to right: the set list view, the centre with the slot
    // view over the details panel, and the similar-slot panel. None of them can be collapsed to
    // nothing.
    w.splitter = new QSplitter(Qt::Horizontal, central);
    w.splitter->setObjectName(QStringLiteral("Splitter"));
    w.splitter->setHandleWidth(4);
    w.splitter->setChildrenCollapsible(false);

    w.comboListNr = new TListView(w.splitter);
    w.comboListNr->setObjectName(QStringLiteral("ComboListNr"));
    SetUpItemView(*w.comboListNr, ItemKind::SetList);
    w.comboListNr->setMinimumWidth(40);

    auto* centre = new QWidget(w.splitter);
    centre->setObjectName(QStringLiteral("PanelCentre"));
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->setSpacing(0);
    w.comboSlotNr = new TListView(centre);
    w.comboSlotNr->setObjectName(QStringLiteral("ComboSlotNr"));
    SetUpItemView(*w.comboSlotNr, ItemKind::Slot);
    // The slot view keeps at least one item's height, so the details panel cannot squeeze it away.
    w.comboSlotNr->setMinimumHeight(ItemPainter::kItemHeight);
    centreLayout->addWidget(w.comboSlotNr, 1);
    centreLayout->addWidget(BuildDetailsPanel(&window, w));

    w.splitter->addWidget(w.comboListNr);
    w.splitter->addWidget(centre);
    w.splitter->addWidget(BuildSyncPanel(&window, w));
    // Only the centre pane has a stretch factor, so window resizes go to it and the side panes
    // keep their width.
    w.splitter->setStretchFactor(0, 0);
    w.splitter->setStretchFactor(1, 1);
    w.splitter->setStretchFactor(2, 0);
    // The side panes start 200 wide each, and the centre takes what remains of the design width.
    w.splitter->setSizes({200, TFormMain::kWidth - 400, 200});
    column->addWidget(w.splitter, 1);
    window.setCentralWidget(central);

    // Invisible: the document's file name, bound to the setting "Filename".
    w.editFileName = new QLineEdit(central);
    w.editFileName->setObjectName(QStringLiteral("EditFileName"));
    w.editFileName->hide();
    return w;
}

}  // namespace velmar
