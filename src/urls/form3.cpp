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
    const QString trimmed = TrimTrailingBlanks(text);
    return trimmed == EmptyMarker ? QString() : trimmed;
}

} // namespace

Form3::Form3(const AppState &state, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form3>())
    , m_state(state) {
    ui->setupUi(this);
    ui->Frame1->setMinimumWidth(460);
    MakePasswordChoiceBox(ui->Combo1);
    KeepTypedText(ui->Combo2);
    connect(ui->Command1, &QPushButton::clicked, this, &Form3::ok);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    FixSizeToScreen(this, sizeHint());
}

Form3::~Form3() = default;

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
    ui->Text2->setText(TrimTrailingBlanks(m_entry.Url));
    ui->Text1->setFocus();
    fillAssociations();
}

void Form3::takeDescription() {
    QString description = TrimTrailingBlanks(m_entry.Description);
    m_hasComment = false;
    if (description == EmptyMarker) {
        description.clear();
    } else if (description.endsWith(CommentMarker)) {
        description.chop(1);
        m_hasComment = true;
    }
    ui->Text1->setText(description);
}

void Form3::fillAssociations() {
    FillPasswordChoices(ui->Combo1, m_state);
    FillComboList(ui->Combo2, m_state.EmailChoices, m_state.EmailChoiceCount);
    ui->Combo1->setEditText(associationShown(m_entry.AssociatedPassword));
    ui->Combo2->setEditText(associationShown(m_entry.AssociatedEmail));
}

void Form3::ok() {
    if (RefuseAsterisks(this, ui->Text1->text()) || !urlIsGiven()) {
        ui->Text1->setFocus();
        return;
    }
    if (!TextCanBeStored(this, {ui->Text1, ui->Text2, ui->Combo1, ui->Combo2}) ||
        !(NormalizedUrl(ui->Text2->text()) == NormalizedUrl(m_entry.Url) ||
          AcceptSameUrl(this, tr("Edit URL"), m_state, m_sameUrl, ui->Text2->text())))
        return;
    handBack();
    accept();
}

bool Form3::urlIsGiven() {
    if (!ui->Text2->text().isEmpty())
        return true;
    Messages::exclamation(this, tr("URL Needed"), tr("The URL box cannot be left empty."));
    return false;
}

void Form3::handBack() {
    m_entry.AssociatedPassword = NoneIfEmpty(ui->Combo1->currentText());
    m_entry.AssociatedEmail = NoneIfEmpty(ui->Combo2->currentText());
    m_entry.Description = NoneIfEmpty(ui->Text1->text());
    if (m_hasComment)
        m_entry.Description += CommentMarker;
    m_entry.Url = ui->Text2->text();
}
