#include "urls/form2.h"
#include "ui_form2.h"

#include "data/appstate.h"
#include "data/rowmodel.h"
#include "ui/dialogwindow.h"
#include "ui/messages.h"
#include "ui/storabletext.h"
#include "urls/urlentry.h"

#include <QRegularExpression>
#include <QShowEvent>

namespace {

const QRegularExpression AnyScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));

} // namespace

Form2::Form2(const AppState &state, const RowModel &page, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form2>())
    , m_state(state)
    , m_page(page) {
    ui->setupUi(this);
    ui->Frame1->setMinimumWidth(460);
    MakePasswordChoiceBox(ui->Combo1);
    KeepTypedText(ui->Combo2);
    connectSchemeOptions();
    connect(ui->Command1, &QPushButton::clicked, this, &Form2::addNow);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    FixSizeToScreen(this, sizeHint());
}

Form2::~Form2() = default;

void Form2::connectSchemeOptions() {
    const std::pair<QRadioButton *, QString> options[] = {
        {ui->Option8, QString()},
        {ui->Option1, QStringLiteral("http://")},
        {ui->Option3, QStringLiteral("https://")},
        {ui->Option2, QStringLiteral("ftp://")},
        {ui->Option7, QStringLiteral("gopher://")},
        {ui->Option5, QStringLiteral("telnet://")},
        {ui->Option4, QStringLiteral("news:")},
        {ui->Option6, QStringLiteral("wais://")},
    };
    for (const auto &[option, prefix] : options) {
        if (!prefix.isEmpty())
            m_schemePrefixes.append(prefix);
        connect(option, &QRadioButton::clicked, this, [this, prefix] { startUrlWith(prefix); });
    }
}

void Form2::showEvent(QShowEvent *event) {
    // A window restored by the system is not opened anew.
    if (!event->spontaneous()) {
        activate();
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void Form2::activate() {
    resetEntry();
    fillChoices();
    // Filling a list shows its first value; no value is offered as chosen.
    ui->Combo1->setEditText(QString());
    ui->Combo2->setEditText(QString());
    ui->Text1->setFocus();
}

void Form2::resetEntry() {
    ui->Text2->clear();
    ui->Text1->clear();
    ui->Combo1->setEditText(QString());
    ui->Combo2->setEditText(QString());
    ui->Option8->setChecked(true);
}

void Form2::fillChoices() {
    FillPasswordChoices(ui->Combo1, m_state);
    FillComboList(ui->Combo2, m_state.EmailChoices, m_state.EmailChoiceCount);
}

// Only the scheme of what is typed gives way to the option's.
void Form2::startUrlWith(const QString &prefix) {
    const QString typed = ui->Text2->text();
    ui->Text2->setText(prefix + typed.mid(schemeLength(typed)));
    ui->Text2->setFocus();
    ui->Text2->end(false);
}

// A URL starts with a scheme when it starts with one of the options' prefixes, in any case, or
// with any other name followed by "://". "localhost:8080" has none.
qsizetype Form2::schemeLength(const QString &url) const {
    for (const QString &prefix : m_schemePrefixes) {
        if (url.startsWith(prefix, Qt::CaseInsensitive))
            return prefix.size();
    }
    const QRegularExpressionMatch scheme = AnyScheme.match(url);
    return scheme.hasMatch() ? scheme.capturedLength() : 0;
}

void Form2::addNow() {
    if (RefuseAsterisks(this, ui->Text1->text()) || !entryIsAcceptable()) {
        ui->Text1->setFocus();
        return;
    }
    // A refusal here leaves the focus in the box to correct.
    if (!TextCanBeStored(this, {ui->Text1, ui->Text2, ui->Combo1, ui->Combo2}) ||
        !AcceptSameUrl(this, tr("Add URL"), m_state, m_sameUrl, ui->Text2->text()))
        return;
    appendEntry();
    resetEntry();
    ui->Text1->setFocus();
}

bool Form2::entryIsAcceptable() {
    if (ui->Text2->text().isEmpty()) {
        Messages::exclamation(this, tr("Incomplete Entry"),
                              tr("Please fill in the URL you would like to add."));
        return false;
    }
    if (m_page.rows() >= AppState::MaxRows) {
        Messages::exclamation(this, tr("Add URL"),
                              tr("Sorry, a page can hold at most %1 URLs. Please add "
                                 "this URL to another page.")
                                  .arg(AppState::MaxRows));
        return false;
    }
    return true;
}

void Form2::appendEntry() {
    UrlRecord entry;
    entry.Description = NoneIfEmpty(ui->Text1->text());
    entry.Url = ui->Text2->text();
    entry.AssociatedPassword = NoneIfEmpty(ui->Combo1->currentText());
    entry.AssociatedEmail = NoneIfEmpty(ui->Combo2->currentText());
    emit entryAdded(entry);
}
