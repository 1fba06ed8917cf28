// SPDX-License-Identifier: MIT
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
#include "ui/rowschange.h"
#include "urls/browserlauncher.h"

#include <QDate>

using BookChange = RowsChange<AddressRecord>;

namespace {

// Only marked for translation here; deleteAddress() translates it at run time with tr(), which
// looks in the same context, Form9.
const char *const DeleteTitle = QT_TRANSLATE_NOOP("Form9", "Delete E-Mail Address");

} // namespace

// The state, the dialogs and the launcher are kept by reference and have to outlive the window. In
// the body setupUi() comes first because it creates the controls, and the table has to be set
// before connectCommands() connects its signals.
Form9::Form9(AppState &state, AddressDialogs &dialogs, BrowserLauncher &launcher, QWidget *parent)
    : BookWindow(tr("Email Addresses"), parent)
    , ui(std::make_unique<Ui::Form9>())
    , m_state(state)
    , m_dialogs(dialogs)
    , m_launcher(launcher) {
    ui->setupUi(this);
    m_sendButton = ui->Command1;
    m_addButton = ui->Command2;
    m_editButton = ui->Command3;
    m_deleteButton = ui->Command4;
    m_doneButton = ui->Command5;
    m_sortButton = ui->Command6;
    m_nameList = ui->List1;
    m_addressList = ui->List2;
    m_mailingDateList = ui->List3;
    // The order of the lists fixes the column numbers and has to match AddressColumn, by which the
    // cells are read and written later.
    setTable(new ListTable({m_nameList, m_addressList, m_mailingDateList}, &m_book, this));
    // Ignored makes the layout disregard the lists' own width hints, so long names or addresses do
    // not push the columns apart.
    for (int c = 0; c < table().columnCount(); ++c)
        table().column(c)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    connectCommands();
    setShortcuts();
    FixSizeToScreen(this, QSize(800, 440));
}

Form9::~Form9() = default;

void Form9::connectCommands() {
    connect(&table(), &ListTable::clicked, this, &Form9::updateButtons);
    // A double click does the same as the send button. The commands that can alter rows are
    // wrapped in changing(), while updateButtons() and finish() are connected directly.
    connect(&table(), &ListTable::doubleClicked, this, changing(&Form9::sendMail));
    connect(m_sendButton, &QPushButton::clicked, this, changing(&Form9::sendMail));
    connect(m_addButton, &QPushButton::clicked, this, changing(&Form9::addAddress));
    connect(m_editButton, &QPushButton::clicked, this, changing(&Form9::editAddress));
    connect(m_deleteButton, &QPushButton::clicked, this, changing(&Form9::deleteAddress));
    connect(m_sortButton, &QPushButton::clicked, this, changing(&Form9::sortAddresses));
    connect(m_doneButton, &QPushButton::clicked, this, &Form9::finish);
}

// The letters have to stay distinct: Qt treats a key shared by two buttons as ambiguous and clicks
// neither.
void Form9::setShortcuts() {
    SetButtonShortcut(m_sendButton, Qt::ALT | Qt::Key_M);
    SetButtonShortcut(m_addButton, Qt::ALT | Qt::Key_A);
    SetButtonShortcut(m_editButton, Qt::ALT | Qt::Key_E);
    SetButtonShortcut(m_deleteButton, Qt::ALT | Qt::Key_D);
    SetButtonShortcut(m_sortButton, Qt::ALT | Qt::Key_S);
    SetButtonShortcut(m_doneButton, Qt::ALT | Qt::Key_O);
}

// ---- Loading, saving and Activate ----

bool Form9::load(BookOpening opening) {
    return loadBook<AddressRecord>(m_state, m_state.AddressFilePath, tr("addresses"), opening,
                                   m_book);
}

// Writes the same model to the same path that load() reads, so the two have to be changed
// together.
bool Form9::writeBook(FileError &error) const {
    return WriteBook<AddressRecord>(m_state, m_state.AddressFilePath, m_book, error);
}

void Form9::activate() {
    updateButtons();
}

void Form9::updateButtons() {
    // selectedRow() is negative without a selection. Add, Sort and Done are not touched, since
    // they need no row.
    const bool selected = table().selectedRow() >= 0;
    for (QPushButton *button : {m_sendButton, m_editButton, m_deleteButton})
        button->setEnabled(selected);
}

// ---- Commands ----

void Form9::addAddress() {
    Form10 &form10 = m_dialogs.addDialog();
    runDialog(&form10);
    // The insert position is the row count, one past the last index: in a book of three rows the
    // new entry gets index 3.
    if (form10.result() == QDialog::Accepted)
        changeRows(BookChange::inserted(m_book, table(), tr("Add E-Mail Address"), m_book.rows(),
                                        form10.entry()));
}

void Form9::editAddress() {
    const int row = table().selectedRow();
    // In this class the buttons are refreshed only by a click in the table and by activate(), so
    // the command checks the selection itself instead of relying on the button being disabled.
    if (row < 0) {
        Messages::exclamation(this, tr("Edit E-Mail Address"),
                              tr("Please select the e-mail address you would like "
                                 "to edit."));
        return;
    }
    Form11 &form11 = m_dialogs.editDialog();
    // The dialog works on its own copy, so the book keeps the old record until changeRows() is
    // called, and Cancel needs no undoing.
    form11.setEntry(m_book.record(row));
    CentreOnScreen(&form11);
    runDialog(&form11);
    // The change is given the record before and after the edit; the old one can still be read from
    // the book here because nothing has been replaced yet.
    if (form11.result() == QDialog::Accepted)
        changeRows(BookChange::replaced(m_book, table(), tr("Edit E-Mail Address"), {row},
                                        {m_book.record(row)}, {form11.entry()}, row));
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
    // The record is passed along with the row number, read while the row is still in the book.
    changeRows(BookChange::removed(m_book, table(), tr(DeleteTitle), row, m_book.record(row)));
}

void Form9::sortAddresses() {
    Form15 &form15 = m_dialogs.sortDialog();
    runDialog(&form15);
    // key() is empty when OK was pressed with no option chosen, so it is tested before it is
    // dereferenced. AddressSortOrder() only works out the order; the rows move through
    // changeRows().
    if (form15.result() == QDialog::Accepted && form15.key())
        changeRows(BookChange::reordered(m_book, table(), tr("Sort Addresses"),
                                         AddressSortOrder(m_book, *form15.key())));
}

// The choices are taken from the rows as they stand when Done is pressed, before accept() ends the
// dialog.
void Form9::finish() {
    refillEmailChoices();
    accept();
}

// The association list holds the first names of a longer book.
void Form9::refillEmailChoices() {
    // The count is raised before it is used as the index, so choices are numbered from 1: row 0
    // goes to EmailChoices(1) and row 1 to EmailChoices(2). Choices beyond the new count are not
    // cleared here, so readers have to go by EmailChoiceCount.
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
    // Blanks kept at the end of the stored address would otherwise become part of the mailto:
    // argument.
    const QString argument =
        QStringLiteral("mailto:") + TrimTrailingBlanks(table().text(row, EmailAddressColumn));
    // The row is dated once the browser has started; whether a mail is then really sent is not
    // known here. The date goes straight into the table, not through changeRows() as in the other
    // commands.
    if (m_launcher.LaunchInBrowser(argument) == BrowserLauncher::Result::Started)
        table().setText(row, MailingDateColumn, MailingDateText(QDate::currentDate()));
}
