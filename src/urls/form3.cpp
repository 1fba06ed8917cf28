#include "urls/form3.h"
#include "ui_form3.h"

#include "data/appstate.h"
#include "data/textutil.h"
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

Form3::Form3(AppState &state, QWidget *parent)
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
    m_state.EditRowUrl = TrimTrailingBlanks(m_state.EditRowUrl);
    ui->Text1->setText(m_state.EditRowDescription);
    ui->Text2->setText(m_state.EditRowUrl);
    ui->Text1->setFocus();
    fillAssociations();
}

void Form3::takeDescription() {
    QString description = TrimTrailingBlanks(m_state.EditRowDescription);
    m_state.EditRowHasComment = false;
    if (description == EmptyMarker) {
        description.clear();
    } else if (description.endsWith(CommentMarker)) {
        description.chop(1);
        m_state.EditRowHasComment = true;
    }
    m_state.EditRowDescription = description;
}

void Form3::fillAssociations() {
    FillPasswordChoices(ui->Combo1, m_state);
    FillComboList(ui->Combo2, m_state.EmailChoices, m_state.EmailChoiceCount);
    ui->Combo1->setEditText(associationShown(m_state.EditRowPassword));
    ui->Combo2->setEditText(associationShown(m_state.EditRowEmail));
}

void Form3::ok() {
    if (RefuseAsterisks(this, ui->Text1->text()) || !urlIsGiven()) {
        ui->Text1->setFocus();
        return;
    }
    if (!TextCanBeStored(this, {ui->Text1, ui->Text2, ui->Combo1, ui->Combo2}))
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
    m_state.EditedPassword = ui->Combo1->currentText();
    m_state.EditedEmail = ui->Combo2->currentText();
    m_state.EditedDescription = NoneIfEmpty(ui->Text1->text());
    if (m_state.EditRowHasComment)
        m_state.EditedDescription += CommentMarker;
    m_state.EditedUrl = ui->Text2->text();
    m_state.UrlEditAccepted = true;
}
