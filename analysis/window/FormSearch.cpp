/*
 * Builds the fixed-width find dialog: a text field with its label, two check boxes, and OK and
 * Cancel buttons. OK accepts and Cancel rejects. Each time it is shown, the dialog takes its
 * natural height, centres itself, and puts focus in the text with all of it selected.
 */
#include "analysis/window/FormSearch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/DialogStyle.h"
#include "settings/CentreOnScreen.h"

namespace velmar {

namespace {

const char* const kStyle =
    "QLineEdit { background: #FDBE02; color: black; border: 1px solid #5a4400;"
    " font-family: Arial; font-weight: bold; font-size: 16px; padding: 2px; }"
    "QPushButton { background: #FDBE02; color: black; font-family: Arial; font-weight: bold;"
    " font-size: 16px; border: none; min-width: 90px; min-height: 28px; }";

}  // namespace

TFormSearch::TFormSearch(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSearch"));
    setWindowTitle(QStringLiteral("VELMAR"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // kStyle comes after the shared amber style, so its rules win where both set the same property
    // on the same widgets.
    setStyleSheet(QString::fromLatin1(kAmberDialogStyle) + QString::fromLatin1(kStyle));
    setFixedWidth(360);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(6);
    auto* label = new QLabel(QStringLiteral("&Search for:"), this);
    editSearchStr_ = new QLineEdit(this);
    editSearchStr_->setObjectName(QStringLiteral("EditSearchStr"));
    // The label's &S shortcut then moves focus to the text field.
    label->setBuddy(editSearchStr_);
    checkSearchComment_ = new QCheckBox(QStringLiteral("Search &Comment too"), this);
    checkSearchComment_->setObjectName(QStringLiteral("CheckSearchComment"));
    checkSearchAllLists_ = new QCheckBox(QStringLiteral("Search &all Set Lists"), this);
    checkSearchAllLists_->setObjectName(QStringLiteral("CheckSearchAllLists"));
    layout->addWidget(label);
    layout->addWidget(editSearchStr_);
    layout->addWidget(checkSearchComment_);
    layout->addWidget(checkSearchAllLists_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttonOK_ = new QPushButton(QStringLiteral("OK"), this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    // Pressing Enter in the text field presses OK.
    buttonOK_->setDefault(true);
    buttonCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    buttonCancel_->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(buttonOK_);
    buttons->addWidget(buttonCancel_);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    // Escape and the close box reject the dialog like Cancel does.
    connect(buttonOK_, &QPushButton::clicked, this, &TFormSearch::ButtonOKClick);
    connect(buttonCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSearch::FormShow() {
    editSearchStr_->setFocus(Qt::OtherFocusReason);
    editSearchStr_->selectAll();
}

void TFormSearch::ButtonOKClick() {
    accept();
}

void TFormSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the height can change here, because the width is fixed. Centring must follow the resize
    // so that it uses the final size.
    adjustSize();
    CentreOnScreen(*this);
    // Runs on every show, so a reopened dialog selects the last text again.
    FormShow();
}

}  // namespace velmar
