// SPDX-License-Identifier: MIT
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

#include <utility>

namespace {

// Collects a URL with its description, password and e-mail address and hands them on as one record
// through entryAdded(); the dialog itself writes nothing to the page. Each opening runs
// activate(), which empties the boxes, refills the choices and puts in any preset. addNow() runs
// the checks, emits the record and clears the boxes, leaving the window open for another entry.
// The scheme options rewrite only the start of the URL box.
const QRegularExpression AnyScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));

} // namespace

Form2::Form2(const AppState &state, const RowModel &page, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form2>())
    , m_state(state)
    , m_page(page) {
    ui->setupUi(this);
    m_passwordBox = ui->Combo1;
    m_emailBox = ui->Combo2;
    m_addNowButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_entryFrame = ui->Frame1;
    m_httpOption = ui->Option1;
    m_ftpOption = ui->Option2;
    m_httpsOption = ui->Option3;
    m_newsOption = ui->Option4;
    m_telnetOption = ui->Option5;
    m_waisOption = ui->Option6;
    m_gopherOption = ui->Option7;
    m_noSchemeOption = ui->Option8;
    m_descriptionBox = ui->Text1;
    m_urlBox = ui->Text2;
    m_entryFrame->setMinimumWidth(460);
    MakePasswordChoiceBox(m_passwordBox);
    KeepTypedText(m_emailBox);
    connectSchemeOptions();
    connect(m_addNowButton, &QPushButton::clicked, this, &Form2::addNow);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    FixSizeToScreen(this, sizeHint());
}

Form2::~Form2() = default;

void Form2::connectSchemeOptions() {
    const std::pair<QRadioButton *, QString> options[] = {
        {m_noSchemeOption, QString()},
        {m_httpOption, QStringLiteral("http://")},
        {m_httpsOption, QStringLiteral("https://")},
        {m_ftpOption, QStringLiteral("ftp://")},
        {m_gopherOption, QStringLiteral("gopher://")},
        {m_telnetOption, QStringLiteral("telnet://")},
        {m_newsOption, QStringLiteral("news:")},
        {m_waisOption, QStringLiteral("wais://")},
    };
    for (const auto &[option, prefix] : options) {
        // The empty prefix stays out of the list: every URL starts with an empty string, so
        // schemeLength() would stop at it and return 0.
        if (!prefix.isEmpty())
            m_schemePrefixes.append(prefix);
        // clicked, unlike toggled, is not emitted by setChecked(), so resetEntry() can select an
        // option without rewriting the URL or moving the focus.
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

// Kept aside rather than put in the boxes, because activate() clears those on opening. It has to
// be called before the window is shown.
void Form2::presetEntry(const QString &url, const QString &description) {
    m_presetUrl = url;
    m_presetDescription = description;
}

void Form2::activate() {
    resetEntry();
    fillChoices();
    // Filling a list shows its first value; no value is offered as chosen.
    m_passwordBox->setEditText(QString());
    m_emailBox->setEditText(QString());
    // The exchange empties the preset, so it serves one opening only.
    m_urlBox->setText(std::exchange(m_presetUrl, QString()));
    m_descriptionBox->setText(std::exchange(m_presetDescription, QString()));
    m_descriptionBox->setFocus();
}

void Form2::resetEntry() {
    m_urlBox->clear();
    m_descriptionBox->clear();
    m_passwordBox->setEditText(QString());
    m_emailBox->setEditText(QString());
    m_noSchemeOption->setChecked(true);
}

void Form2::fillChoices() {
    FillPasswordChoices(m_passwordBox, m_state);
    FillComboList(m_emailBox, m_state.EmailChoices, m_state.EmailChoiceCount);
}

// Only the scheme of what is typed gives way to the option's.
void Form2::startUrlWith(const QString &prefix) {
    const QString typed = m_urlBox->text();
    m_urlBox->setText(prefix + typed.mid(schemeLength(typed)));
    m_urlBox->setFocus();
    m_urlBox->end(false);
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
    // RefuseAsterisks() returns true for a refusal, the reverse of the checks after it. The first
    // failure ends the method with the typed text kept.
    if (RefuseAsterisks(this, m_descriptionBox->text()) || !entryIsAcceptable()) {
        m_descriptionBox->setFocus();
        return;
    }
    // A refusal here leaves the focus in the box to correct.
    if (!TextCanBeStored(this, {m_descriptionBox, m_urlBox, m_passwordBox, m_emailBox}) ||
        !AcceptSameUrl(this, tr("Add URL"), m_state, m_sameUrl, m_urlBox->text()))
        return;
    // The record is built from the boxes, so this must come before resetEntry().
    appendEntry();
    resetEntry();
    m_descriptionBox->setFocus();
}

bool Form2::entryIsAcceptable() {
    if (m_urlBox->text().isEmpty()) {
        Messages::exclamation(this, tr("Incomplete Entry"),
                              tr("Please fill in the URL you would like to add."));
        return false;
    }
    // Read from the page at each add, since the window stays open across several.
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
    entry.Description = NoneIfEmpty(m_descriptionBox->text());
    // Taken as typed: entryIsAcceptable() has already refused an empty URL.
    entry.Url = m_urlBox->text();
    entry.AssociatedPassword = NoneIfEmpty(m_passwordBox->currentText());
    entry.AssociatedEmail = NoneIfEmpty(m_emailBox->currentText());
    emit entryAdded(entry);
}
