#include "addresses/form9.h"
#include "ui_form9.h"

#include "addresses/addressdialogs.h"
#include "addresses/addresstable.h"
#include "addresses/form10.h"
#include "addresses/form11.h"
#include "addresses/form15.h"
#include "addresses/mailingdate.h"
#include "data/appstate.h"
#include "data/records.h"
#include "data/textutil.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "urls/browserlauncher.h"

#include <QDate>

namespace {

const char *const DeleteTitle = QT_TRANSLATE_NOOP("Form9", "Delete E-Mail Address");

} // namespace

Form9::Form9(AppState &state, AddressDialogs &dialogs, BrowserLauncher &launcher, QWidget *parent)
    : BookWindow(tr("Email Addresses"), parent)
    , ui(std::make_unique<Ui::Form9>())
    , m_state(state)
    , m_dialogs(dialogs)
    , m_launcher(launcher) {
    ui->setupUi(this);
    setTable(new ListTable({ui->List1, ui->List2, ui->List3}, this));
    for (int c = 0; c < table().columnCount(); ++c)
        table().column(c)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    connectCommands();
    setShortcuts();
    FixSizeToScreen(this, QSize(800, 440));
}

Form9::~Form9() = default;

void Form9::connectCommands() {
    connect(&table(), &ListTable::clicked, this, &Form9::updateButtons);
    connect(&table(), &ListTable::doubleClicked, this, changing(&Form9::sendMail));
    connect(ui->Command1, &QPushButton::clicked, this, changing(&Form9::sendMail));
    connect(ui->Command2, &QPushButton::clicked, this, changing(&Form9::addAddress));
    connect(ui->Command3, &QPushButton::clicked, this, changing(&Form9::editAddress));
    connect(ui->Command4, &QPushButton::clicked, this, changing(&Form9::deleteAddress));
    connect(ui->Command6, &QPushButton::clicked, this, changing(&Form9::sortAddresses));
    connect(ui->Command5, &QPushButton::clicked, this, &Form9::finish);
}

void Form9::setShortcuts() {
    SetButtonShortcut(ui->Command1, Qt::ALT | Qt::Key_M);
    SetButtonShortcut(ui->Command2, Qt::ALT | Qt::Key_A);
    SetButtonShortcut(ui->Command3, Qt::ALT | Qt::Key_E);
    SetButtonShortcut(ui->Command4, Qt::ALT | Qt::Key_D);
    SetButtonShortcut(ui->Command6, Qt::ALT | Qt::Key_S);
    SetButtonShortcut(ui->Command5, Qt::ALT | Qt::Key_O);
}

// ---- Loading, saving and Activate ----

bool Form9::load(BookOpening opening) {
    m_state.AddressEditAccepted = false;
    return loadBook<AddressRecord>(m_state, m_state.AddressFilePath, tr("addresses"),
                                   opening);
}

bool Form9::writeBook(FileError &error) const {
    return WriteBook<AddressRecord>(m_state, m_state.AddressFilePath, table(), error);
}

void Form9::activate() {
    if (m_state.AddressEditAccepted)
        applyAddressEdit();
    updateButtons();
}

void Form9::applyAddressEdit() {
    const int row = table().selectedRow();
    if (row >= 0) {
        table().setText(row, NameColumn, m_state.AddressEditName);
        table().setText(row, EmailAddressColumn, m_state.AddressEditEmail);
        table().setText(row, MailingDateColumn, m_state.AddressEditMailingDate);
    }
    m_state.AddressEditAccepted = false;
}

void Form9::updateButtons() {
    const bool selected = table().selectedRow() >= 0;
    for (QPushButton *button : {ui->Command1, ui->Command3, ui->Command4})
        button->setEnabled(selected);
}

// ---- Commands ----

void Form9::addAddress() {
    Form10 &form10 = m_dialogs.addDialog();
    form10.setAddressTable(&table());
    runDialog(&form10);
    form10.setAddressTable(nullptr);
}

void Form9::editAddress() {
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr("Edit E-Mail Address"),
                              tr("Please select the e-mail address you would like "
                                 "to edit."));
        return;
    }
    m_state.AddressEditName = table().text(row, NameColumn);
    m_state.AddressEditEmail = table().text(row, EmailAddressColumn);
    Form11 &form11 = m_dialogs.editDialog();
    CentreOnScreen(&form11);
    runDialog(&form11);
}

void Form9::deleteAddress() {
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr(DeleteTitle),
                              tr("Please select the e-mail address you would like "
                                 "to delete."));
        return;
    }
    if (!Messages::askYesNo(this, tr(DeleteTitle),
                            tr("Are you sure you want to delete this E-Mail "
                               "address?"),
                            QMessageBox::No))
        return;
    table().removeRow(row);
    updateButtons();
}

void Form9::sortAddresses() {
    Form15 &form15 = m_dialogs.sortDialog();
    form15.setAddressTable(&table());
    runDialog(&form15);
    form15.setAddressTable(nullptr);
}

void Form9::finish() {
    refillEmailChoices();
    accept();
}

// The association list holds the first names of a longer book.
void Form9::refillEmailChoices() {
    m_state.EmailChoiceCount = 0;
    const int count = qMin(table().rowCount(), AppState::MaxChoices);
    for (int row = 0; row < count; ++row)
        m_state.EmailChoices(++m_state.EmailChoiceCount) =
            TrimTrailingBlanks(table().text(row, NameColumn));
}

// ---- Sending mail ----

void Form9::sendMail() {
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr("Send E-mail"),
                              tr("Please select who you would like to send e-mail "
                                 "to."));
        return;
    }
    const QString argument =
        QStringLiteral("mailto:") + TrimTrailingBlanks(table().text(row, EmailAddressColumn));
    if (m_launcher.LaunchInBrowser(argument) == BrowserLauncher::Result::Started)
        table().setText(row, MailingDateColumn, MailingDateText(QDate::currentDate()));
}
