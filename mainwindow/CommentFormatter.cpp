/*
 * Turns a slot's display-size code into a comment font and applies that font to the comment
 * editor. The font's face, bold weight and silver colour cover the whole text, while point sizes
 * are set one run at a time, so blanks can sit one size step apart from other characters.
 * ShowComment fills the editor in a fixed order: default font, text, formatting, cursor at the
 * start, then the typing format. The file also applies the 512-character limit, finds umlauts
 * among the counted characters and sets the background, through both the palette and a widget
 * style sheet.
 */
#include "mainwindow/CommentFormatter.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <array>

namespace velmar {

namespace {

// The M font is the only one that carries kPanelWidthM; every other size code, and
// StartCommentFont, carries kPanelWidth.
constexpr int kPanelWidth = 772;
constexpr int kPanelWidthM = 675;

// Only the space character counts as blank, so tabs and line breaks are sized like letters.
bool IsBlank(QChar c) {
    return c == QLatin1Char(' ');
}

}  // namespace

// With blankDelta -1 the blanks come out one point smaller; for example, code 0 gives letters 10
// points and blanks 9. Codes 3 and 4 use 0, so blanks and letters are the same size.
std::optional<CommentFont> CommentFontForSizeCode(int code) {
    switch (code) {
        case 0:  // S; also every slot whose size was never set
            return CommentFont{QStringLiteral("Verdana"), 10, -1, kPanelWidth};
        case 1:  // XS
            return CommentFont{QStringLiteral("Verdana"), 8, -1, kPanelWidth};
        case 2:  // M
            return CommentFont{QStringLiteral("Helvetica"), 13, -1, kPanelWidthM};
        case 3:  // L
            return CommentFont{QStringLiteral("Arial"), 22, 0, kPanelWidth};
        case 4:  // XL
            return CommentFont{QStringLiteral("Arial"), 48, 0, kPanelWidth};
        default:
            return std::nullopt;
    }
}

// blankDelta is 0 here, so blanks are not sized apart from the other characters.
CommentFont StartCommentFont() {
    return {QStringLiteral("Arial"), 21, 0, kPanelWidth};
}

void FormatComment(QTextDocument& document, const CommentFont& font) {
    QTextCursor cursor(&document);
    // Everything between beginEditBlock and endEditBlock is one undo step, including the
    // whole-document merge and every run merge.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    QTextCharFormat whole;
    whole.setForeground(kCommentText);
    whole.setFontFamilies({font.family});
    whole.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(whole);

    // One merge per run of blanks or non-blanks instead of one per character.
    const QString text = document.toRawText();
    // The cursor positions index the raw text directly; an empty document gives length 0 and the
    // loop does not run.
    const qsizetype length = document.characterCount() - 1;  // without the final separator
    QTextCharFormat blankSize;
    blankSize.setFontPointSize(font.points + font.blankDelta);
    QTextCharFormat charSize;
    charSize.setFontPointSize(font.points);
    qsizetype start = 0;
    // For "ab  c" the runs are [0,2) letters at points, [2,4) blanks at points + blankDelta and
    // [4,5) at points, which makes three merges.
    while (start < length) {
        const bool blank = IsBlank(text.at(start));
        qsizetype end = start + 1;
        while (end < length && IsBlank(text.at(end)) == blank) ++end;
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(blank ? blankSize : charSize);
        start = end;
    }
    cursor.endEditBlock();
}

// Anchor and position are saved as numbers and set again anchor first, so a selection made
// backwards stays backwards.
void FormatComment(QTextEdit& editor, const CommentFont& font) {
    const QTextCursor kept = editor.textCursor();
    const int anchor = kept.anchor();
    const int position = kept.position();
    FormatComment(*editor.document(), font);
    QTextCursor restored(editor.document());
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(restored);
}

void ShowComment(QTextEdit& editor, const QString& text, const CommentFont& font) {
    QFont base(font.family);
    base.setPointSize(font.points);
    base.setBold(true);
    // The default font is set before the text so that the new text starts in the slot's face and
    // size.
    editor.document()->setDefaultFont(base);
    editor.setPlainText(text);
    FormatComment(*editor.document(), font);
    editor.moveCursor(QTextCursor::Start);
    // What the user types next, also into an empty comment.
    QTextCharFormat typing;
    typing.setFontFamilies({font.family});
    typing.setFontPointSize(font.points);
    typing.setFontWeight(QFont::Bold);
    typing.setForeground(kCommentText);
    editor.setCurrentCharFormat(typing);
}

// With font code 0, a typed space gives 9, an 'a' with nothing selected gives 10, and an 'a' over
// a selection gives nullopt.
std::optional<int> TypingPointSize(QChar typed, bool hasSelection, const CommentFont& font) {
    if (IsBlank(typed)) return font.points + font.blankDelta;
    if (!hasSelection) return font.points;
    return std::nullopt;
}

// For 600 characters, positions 512 to 600 are removed and the function returns true; at exactly
// 512 nothing is cut.
bool LimitCommentLength(QTextDocument& document) {
    const int length = document.characterCount() - 1;
    if (length <= kCommentMaxChars) return false;
    QTextCursor cursor(&document);
    cursor.setPosition(kCommentMaxChars);
    cursor.setPosition(length, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return true;
}

bool ContainsUmlaut(const QString& text) {
    // The code page bytes E4 F6 FC C4 D6 DC DF are the same code points in Unicode.
    static constexpr std::array<char16_t, 7> kUmlauts{u'\u00E4', u'\u00F6', u'\u00FC', u'\u00C4',
                                                      u'\u00D6', u'\u00DC', u'\u00DF'};
    // Only the part that LimitCommentLength keeps is searched, so an umlaut at index 512 or later
    // does not count.
    const qsizetype end = std::min<qsizetype>(text.size(), kCommentMaxChars);
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = text.at(i).unicode();
        for (char16_t u : kUmlauts)
            if (c == u) return true;
    }
    return false;
}

std::optional<QColor> ShowSlotCommentBackground(bool umlautCheck, bool smallSizePressed,
                                                const QString& text) {
    // nullopt when the check is off, so the editor keeps whatever background it had.
    if (!umlautCheck) return std::nullopt;
    return !smallSizePressed && ContainsUmlaut(text) ? kUmlautBackground : kCommentBackground;
}

QColor WrittenCommentBackground(bool umlautCheck, bool smallSizePressed, bool umlautSeen) {
    return umlautCheck && !smallSizePressed && umlautSeen ? kUmlautBackground : kCommentBackground;
}

void SetCommentBackground(QTextEdit& editor, const QColor& color) {
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Base, color);
    editor.setPalette(palette);
    // Under the details panel's style sheet the editor does not paint its palette's base;
    // its own style sheet wins over the panel's.
    const QString sheet = QStringLiteral("QTextEdit { background: %1; }").arg(color.name());
    // The sheet is compared first, so showing the same colour again does not set the style sheet a
    // second time.
    if (editor.styleSheet() != sheet) editor.setStyleSheet(sheet);
}

}  // namespace velmar
