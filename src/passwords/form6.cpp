// SPDX-License-Identifier: MIT
#include "passwords/form6.h"
#include "ui_form6.h"

#include "data/appstate.h"
#include "data/records.h"
#include "data/textutil.h"
#include "passwords/form14.h"
#include "passwords/form7.h"
#include "passwords/form8.h"
#include "passwords/passworddialogs.h"
#include "passwords/passwordtable.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/rowschange.h"

using namespace PasswordTable;
using BookChange = RowsChange<PasswordRecord>;

namespace {

// Only marked for translation here; the text is translated by tr() where it is used, so the
// context must stay "Form6".
const char *const CopyPasswordTitle = QT_TRANSLATE_NOOP("Form6", "Copy Password To Clipboard");

} // namespace

// The order of steps matters. The table has to exist before showPasswordsAsChosen() and
// connectCommands() use it, and the size is fixed last, after the button row may have been split.
Form6::Form6(AppState &state, PasswordDialogs &dialogs, QWidget *parent)
    : BookWindow(tr("Passwords"), parent)
    , ui(std::make_unique<Ui::Form6>())
    , m_state(state)
    , m_dialogs(dialogs) {
    ui->setupUi(this);
    m_copyPasswordButton = ui->Command1;
    m_copyLoginButton = ui->Command2;
    m_editButton = ui->Command3;
    m_deleteButton = ui->Command4;
    m_addButton = ui->Command5;
    m_sortButton = ui->Command6;
    m_doneButton = ui->Command7;
    m_loginList = ui->List1;
    m_passwordList = ui->List2;
    m_expiryList = ui->List4;
    // The position of a list here is its column number, so the order must agree with
    // LoginNameColumn and PasswordColumn used elsewhere in this class.
    setTable(new ListTable({m_loginList, m_passwordList, m_expiryList}, &m_book, this));
    // Set before the toggled signal is connected, so nothing reacts to it and the display is
    // adjusted by the direct call that follows.
    ui->showpasswords->setChecked(m_state.PasswordsShown);
    showPasswordsAsChosen();
    connectCommands();
    setShortcuts();
    // Measured with all seven buttons in one row, the widest arrangement; splitting them lowers
    // the width the window needs.
    if (minimumSizeHint().width() > ScreenRoom(this).width())
        splitButtonRow();
    FixSizeToScreen(this, sizeHint());
}

Form6::~Form6() = default;

void Form6::connectCommands() {
    connect(&table(), &ListTable::clicked, this, &Form6::updateButtons);
    connect(&table(), &ListTable::doubleClicked, this, [this](int column) {
        // A double click on a login name does nothing; one on the password or the expiry date
        // copies the password.
        if (column != LoginNameColumn)
            copyPassword(tr("The selected password has been copied to the clipboard."));
    });
    connect(m_copyPasswordButton, &QPushButton::clicked, this,
            [this] { copyPassword(tr("The password has been copied to the clipboard.")); });
    connect(m_copyLoginButton, &QPushButton::clicked, this, &Form6::copyLoginName);
    // The four commands that can alter the book are wrapped in changing(); copying and Done are
    // connected directly.
    connect(m_editButton, &QPushButton::clicked, this, changing(&Form6::editPassword));
    connect(m_deleteButton, &QPushButton::clicked, this, changing(&Form6::deletePassword));
    connect(m_addButton, &QPushButton::clicked, this, changing(&Form6::addPassword));
    connect(m_sortButton, &QPushButton::clicked, this, changing(&Form6::sortPasswords));
    connect(m_doneButton, &QPushButton::clicked, this, &Form6::finish);
    connect(ui->showpasswords, &QCheckBox::toggled, this, [this](bool shown) {
        // Kept in the shared state, from which the Add and Edit dialogs also take whether to show
        // the password.
        m_state.PasswordsShown = shown;
        showPasswordsAsChosen();
    });
}

void Form6::showPasswordsAsChosen() {
    table().setTextHidden(PasswordColumn, !m_state.PasswordsShown);
}

// On a narrow screen the seven buttons take two rows: the clipboard buttons above the others.
void Form6::splitButtonRow() {
    auto *secondRow = new QHBoxLayout;
    secondRow->setSpacing(ui->buttonLayout->spacing());
    for (QPushButton *button :
         {m_addButton, m_editButton, m_deleteButton, m_sortButton, m_doneButton}) {
        // removeWidget() takes the button out of the layout without deleting or hiding it, so it
        // can go straight into the other row. The two clipboard buttons stay behind, and the list
        // above sets the order from left to right.
        ui->buttonLayout->removeWidget(button);
        secondRow->addWidget(button);
    }
    ui->mainLayout->addLayout(secondRow);
}

void Form6::setShortcuts() {
    SetButtonShortcut(m_copyLoginButton, Qt::ALT | Qt::Key_L);
    SetButtonShortcut(m_copyPasswordButton, Qt::ALT | Qt::Key_P);
    SetButtonShortcut(m_addButton, Qt::ALT | Qt::Key_A);
    SetButtonShortcut(m_editButton, Qt::ALT | Qt::Key_E);
    SetButtonShortcut(m_deleteButton, Qt::ALT | Qt::Key_D);
    SetButtonShortcut(m_sortButton, Qt::ALT | Qt::Key_S);
    SetButtonShortcut(m_doneButton, Qt::ALT | Qt::Key_O);
}

// ---- Loading, saving and Activate ----

bool Form6::load(BookOpening opening) {
    // Reads from the same path that writeBook() writes to, so the two must change together.
    return loadBook<PasswordRecord>(m_state, m_state.PasswordFilePath, tr("passwords"), opening,
                                    m_book);
}

bool Form6::writeBook(FileError &error) const {
    return WriteBook<PasswordRecord>(m_state, m_state.PasswordFilePath, m_book, error);
}

void Form6::activate() {
    updateButtons();
}

void Form6::updateButtons() {
    // These four buttons act on one row and need a selection. Add, Sort and Done work without one
    // and are not touched here.
    const bool selected = table().selectedRow() >= 0;
    for (QPushButton *button :
         {m_copyPasswordButton, m_copyLoginButton, m_editButton, m_deleteButton})
        button->setEnabled(selected);
}

// ---- Commands ----

void Form6::copyPassword(const QString &copiedText) {
    // Called both by the button and by a double click, which differ only in the closing message
    // they pass in.
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr(CopyPasswordTitle),
                              tr("Please select the password you would like to copy "
                                 "to the clipboard."));
        return;
    }
    // Trailing blanks are cut so that padding does not get pasted along with the password.
    m_dialogs.clipboard().copyPassword(TrimTrailingBlanks(table().text(row, PasswordColumn)));
    Messages::information(this, tr(CopyPasswordTitle), copiedText);
}

void Form6::copyLoginName() {
    const QString title = tr("Copy Login Name To Clipboard");
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, title,
                              tr("Please select the login name you would like to "
                                 "copy to the clipboard."));
        return;
    }
    m_dialogs.clipboard().copyLoginName(TrimTrailingBlanks(table().text(row, LoginNameColumn)));
    Messages::information(this, title, tr("The login name has been copied to the clipboard."));
}

void Form6::editPassword() {
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr("Edit Password"),
                              tr("Please select the password you would like to edit."));
        return;
    }
    Form8 &form8 = m_dialogs.editDialog();
    // The dialog object is obtained from m_dialogs and not created here, so its entry and password
    // display are set again before each run.
    form8.setEntry(m_book.record(row));
    form8.setPasswordShown(m_state.PasswordsShown);
    CentreOnScreen(&form8);
    runDialog(&form8);
    // The change receives the record before and after the edit. m_book still holds the old one at
    // this point, as the book is altered through changeRows() and not by writing to it here.
    if (form8.result() == QDialog::Accepted)
        changeRows(BookChange::replaced(m_book, table(), tr("Edit Password"), {row},
                                        {m_book.record(row)}, {form8.entry()}, row));
}

void Form6::addPassword() {
    Form7 &form7 = m_dialogs.addDialog();
    form7.setPasswordShown(m_state.PasswordsShown);
    runDialog(&form7);
    // m_book.rows() is the position after the last row: with 4 rows, numbered 0 to 3, the new one
    // is inserted at 4.
    if (form7.result() == QDialog::Accepted)
        changeRows(BookChange::inserted(m_book, table(), tr("Add Password"), m_book.rows(),
                                        form7.entry()));
}

void Form6::deletePassword() {
    const QString title = tr("Delete Password");
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, title,
                              tr("Please select the password you would like to delete."));
        return;
    }
    // Asked before anything is touched, so answering no leaves the book as it was.
    if (!Messages::askYesNo(this, title, tr("Are you sure you want to delete this password?"),
                            QMessageBox::No))
        return;
    // The record is passed along with its row number, because the number alone no longer leads to
    // it once the row is gone.
    changeRows(
        BookChange::removed(m_book, table(), tr("Delete Password"), row, m_book.record(row)));
}

void Form6::sortPasswords() {
    Form14 &form14 = m_dialogs.sortDialog();
    runDialog(&form14);
    // SortOrder() works out the new order from the chosen key, and the change then applies it to
    // the book and the table together.
    if (form14.result() == QDialog::Accepted)
        changeRows(BookChange::reordered(m_book, table(), tr("Sort Passwords"),
                                         SortOrder(m_book, form14.key())));
}

// Done: the association list takes the passwords of the first rows, as many as it holds.
void Form6::finish() {
    // With fewer rows than MaxChoices all are taken; with more, the rows after the limit are left
    // out, so the current sort order decides which passwords get in.
    const int count = qMin(table().rowCount(), int(AppState::MaxChoices));
    // Starting from zero replaces the earlier list instead of adding to it.
    m_state.PasswordChoiceCount = 0;
    for (int row = 0; row < count; ++row) {
        // The count is raised before it is used as an index, so row 0 goes to choice 1. The login
        // below uses the count already raised, which keeps both at the same number; swapping the
        // two statements would part them.
        m_state.PasswordChoices(++m_state.PasswordChoiceCount) =
            TrimTrailingBlanks(table().text(row, PasswordColumn));
        m_state.PasswordChoiceLogins(m_state.PasswordChoiceCount) =
            TrimTrailingBlanks(table().text(row, LoginNameColumn));
    }
    accept();
}
