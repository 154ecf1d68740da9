#pragma once

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QWidget;

namespace velmar {

class TCommentEdit;
class TListView;
class TSoundField;
class TValueSpin;

// The controls of the main window that its code works with, as the layout builds them
// (mainwindow/FormMainLayout.cpp). All are children of the window.
struct MainWidgets {
    QWidget* panelMenu = nullptr;  // the button bar
    QWidget* panelTool = nullptr;  // the column spin box and the move buttons
    QSplitter* splitter = nullptr;
    TListView* comboListNr = nullptr;
    TListView* comboSlotNr = nullptr;
    QWidget* dockComment = nullptr;  // the details panel
    QWidget* dockSync = nullptr;     // the similar-slot finder's panel
    QFrame* panelCommentBorder = nullptr;
    TCommentEdit* memoComment = nullptr;
    QLineEdit* editFileName = nullptr;  // invisible: the document's file name
    QLineEdit* editSlotNr = nullptr;
    QLineEdit* editSlotName = nullptr;
    TSoundField* editSound = nullptr;
    TValueSpin* editTranspose = nullptr;
    TValueSpin* editSST = nullptr;
    TValueSpin* editVol = nullptr;
    QSpinBox* editNumCols = nullptr;
    std::array<QPushButton*, 5> sizeButtons{};  // by size code
    QPushButton* buttonColor = nullptr;
};

// Builds every control of `window` (a QMainWindow): the button bar, the two views, the details
// panel and the finder's panel, with their names, captions, hints, sizes and colours.
MainWidgets BuildMainWidgets(class QMainWindow& window);

// Gives every control of the main window the name screen readers and UI automation announce.
void NameControlsForAccessibility(QWidget& window);

}  // namespace velmar
