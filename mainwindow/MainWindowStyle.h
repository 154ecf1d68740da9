/*
 * Holds four Qt style sheets as raw string literals, one for each part of the main window. Their
 * rules pick widgets by object name (#Central, #PanelMenu and so on) and by type, so a renamed
 * object loses its rule.
 */
#pragma once

// The style sheets of the main window: black panels, amber buttons and fields.
namespace velmar::style {

// Central area: a black background and a dark splitter handle. The scroll bars are 14 pixels thick
// with no arrow buttons (add-line and sub-line have zero size), and their handles are at least 24
// pixels long.
inline constexpr const char* kCentralStyle = R"(
QWidget#Central { background: black; }
QSplitter::handle { background: #1a1a1a; }
QScrollBar:vertical { background: #101010; width: 14px; margin: 0; }
QScrollBar:horizontal { background: #101010; height: 14px; margin: 0; }
QScrollBar::handle { background: #4a4a4a; border: 1px solid #202020; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

// Button bar: amber buttons in bold 19-pixel Arial, darker when disabled and lighter with an amber
// border when checked. A few buttons picked by object name get their own colour and a smaller
// font. The labels use Verdana bold 11px like the list views, and the spin box arrows are
// triangles drawn from the borders of a zero-size box.
inline constexpr const char* kBarStyle = R"(
QWidget#PanelMenu { background: black; }
QPushButton {
  background: #FDBE02; color: black; border: 1px solid #5a4400; border-radius: 2px;
  font-family: Arial; font-weight: bold; font-size: 19px; padding: 0px;
}
QPushButton:disabled { background: #6b5512; color: #2b2b2b; border-color: #3a2e08; }
QPushButton:checked { background: #fff2c0; border: 2px solid #FDBE02; }
QPushButton#ButtonColor { color: white; }
QPushButton#ButtonPickPaste { background: #92D050; font-size: 13px; }
QPushButton#ButtonReset { background: #F85069; font-size: 13px; }
QLabel { color: #FDBE02; font-family: Verdana; font-weight: bold; font-size: 11px; }
QSpinBox {
  background: #FDBE02; color: black; font-family: Arial; font-weight: bold; font-size: 16px;
  border: 1px solid #5a4400; padding-left: 4px;
}
QSpinBox::up-button, QSpinBox::down-button { width: 14px; background: #e0a800; }
QSpinBox::up-arrow { width: 0; height: 0; border-left: 4px solid none;
  border-right: 4px solid none; border-bottom: 5px solid black; }
QSpinBox::down-arrow { width: 0; height: 0; border-left: 4px solid none;
  border-right: 4px solid none; border-top: 5px solid black; }
)";

// Details panel: amber line edits and spin boxes. A focused spin box, or the field named
// EditSound, gets a 2-pixel white border. The comment frame draws the only border, since the text
// edit inside it has none.
inline constexpr const char* kDetailsStyle = R"(
QLineEdit {
  background: #FDBE02; color: black; border: 1px solid #5a4400;
  font-family: Arial; font-weight: bold; font-size: 19px;
}
QLineEdit:disabled { background: #6b5512; color: #2b2b2b; }
QSpinBox {
  background: #FDBE02; color: black; border: 1px solid #5a4400;
  font-family: Arial; font-weight: bold; font-size: 19px;
}
QSpinBox:disabled { background: #6b5512; color: #2b2b2b; }
QSpinBox:focus, QLineEdit#EditSound:focus { border: 2px solid white; }
QFrame#PanelCommentBorder { background: black; border: 1px solid #3a3a3a; }
QTextEdit { border: none; }
)";

// Finder panel: black containers, with amber labels and check boxes in the same Verdana bold 11px
// as the button bar.
inline constexpr const char* kSyncStyle = R"(
QWidget#DockSync, QWidget#PanelSimilarContainer, QWidget#GridArea { background: black; }
QLabel, QCheckBox { color: #FDBE02; font-family: Verdana; font-weight: bold; font-size: 11px; }
)";

}  // namespace velmar::style
