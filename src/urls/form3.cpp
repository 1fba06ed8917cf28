// SPDX-License-Identifier: MIT
#include "urls/form3.h"
#include "ui_form3.h"

#include "data/appstate.h"
#include "data/textutil.h"
#include "data/urlsameness.h"
#include "ui/dialogwindow.h"
#include "ui/messages.h"
#include "ui/storabletext.h"
#include "urls/urlentry.h"

#include <QShowEvent>

namespace {

// The trimmed association text, or empty for the empty marker.
QString associationShown(const QString &text) {
    // The counterpart of NoneIfEmpty() in handBack(): the marker shows as an empty box, and an
    // empty box is written back as the marker.
    const QString trimmed = TrimTrailingBlanks(text);
    return trimmed == EmptyMarker ? QString() : trimmed;
}

} // namespace

Form3::Form3(const AppState &state, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form3>())
    , m_state(state) {
    ui->setupUi(this);
    m_passwordBox = ui->Combo1;
    m_emailBox = ui->Combo2;
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_entryFrame = ui->Frame1;
    m_descriptionBox = ui->Text1;
    m_urlBox = ui->Text2;
    m_entryFrame->setMinimumWidth(460);
    // This installs the model that FillPasswordChoices() later casts to, so it must be done before
    // the window is first shown.
    MakePasswordChoiceBox(m_passwordBox);
    KeepTypedText(m_emailBox);
    connect(m_okButton, &QPushButton::clicked, this, &Form3::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    FixSizeToScreen(this, sizeHint());
}

Form3::~Form3() = default;

// Only stores the entry. The boxes are filled when the window is shown, so a call while it is open
// does not reach them.
void Form3::setEntry(const UrlRecord &entry) {
    m_entry = entry;
}

void Form3::showEvent(QShowEvent *event) {
    // A window restored by the system is not opened anew.
    if (!event->spontaneous()) {
        activate();
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void Form3::activate() {
    takeDescription();
    m_urlBox->setText(TrimTrailingBlanks(m_entry.Url));
    m_descriptionBox->setFocus();
    fillAssociations();
}

// Takes the comment marker off the text shown, because ok() refuses a description with an
// asterisk, and remembers it in m_hasComment for handBack(). A stored “News*” shows as “News” and
// gets its asterisk back after OK.
void Form3::takeDescription() {
    QString description = TrimTrailingBlanks(m_entry.Description);
    m_hasComment = false;
    if (description == EmptyMarker) {
        description.clear();
    } else if (description.endsWith(CommentMarker)) {
        description.chop(1);
        m_hasComment = true;
    }
    m_descriptionBox->setText(description);
}

void Form3::fillAssociations() {
    FillPasswordChoices(m_passwordBox, m_state);
    FillComboList(m_emailBox, m_state.EmailChoices, m_state.EmailChoiceCount);
    // Adding items to an empty combo box makes the first one current and puts its text into the
    // box, so the entry's own values must be set after both lists are filled.
    m_passwordBox->setEditText(associationShown(m_entry.AssociatedPassword));
    m_emailBox->setEditText(associationShown(m_entry.AssociatedEmail));
}

void Form3::ok() {
    if (RefuseAsterisks(this, m_descriptionBox->text()) || !urlIsGiven()) {
        m_descriptionBox->setFocus();
        return;
    }
    // A URL that normalizes to the entry's own is not asked about. The comparison needs the entry
    // as it was opened, so handBack() has to come after it.
    if (!TextCanBeStored(this, {m_descriptionBox, m_urlBox, m_passwordBox, m_emailBox}) ||
        !(NormalizedUrl(m_urlBox->text()) == NormalizedUrl(m_entry.Url) ||
          AcceptSameUrl(this, tr("Edit URL"), m_state, m_sameUrl, m_urlBox->text())))
        return;
    handBack();
    accept();
}

bool Form3::urlIsGiven() {
    if (!m_urlBox->text().isEmpty())
        return true;
    Messages::exclamation(this, tr("URL Needed"), tr("The URL box cannot be left empty."));
    return false;
}

// Overwrites the four edited texts and leaves the other fields as setEntry() gave them. It runs
// once the checks have passed, so after Cancel entry() still returns the values it had before.
void Form3::handBack() {
    m_entry.AssociatedPassword = NoneIfEmpty(m_passwordBox->currentText());
    m_entry.AssociatedEmail = NoneIfEmpty(m_emailBox->currentText());
    m_entry.Description = NoneIfEmpty(m_descriptionBox->text());
    if (m_hasComment)
        m_entry.Description += CommentMarker;
    m_entry.Url = m_urlBox->text();
}
