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

using namespace PasswordTable;

namespace {

const char *const CopyPasswordTitle = QT_TRANSLATE_NOOP("Form6", "Copy Password To Clipboard");

} // namespace

Form6::Form6(AppState &state, PasswordDialogs &dialogs, QWidget *parent)
    : BookWindow(tr("Passwords"), parent)
    , ui(std::make_unique<Ui::Form6>())
    , m_state(state)
    , m_dialogs(dialogs) {
    ui->setupUi(this);
    setTable(new ListTable({ui->List1, ui->List2, ui->List4}, this));
    ui->showpasswords->setChecked(m_state.PasswordsShown);
    showPasswordsAsChosen();
    connectCommands();
    setShortcuts();
    if (minimumSizeHint().width() > ScreenRoom(this).width())
        splitButtonRow();
    FixSizeToScreen(this, sizeHint());
}

Form6::~Form6() = default;

void Form6::connectCommands() {
    connect(&table(), &ListTable::clicked, this, &Form6::updateButtons);
    connect(&table(), &ListTable::doubleClicked, this, [this](int column) {
        if (column != LoginNameColumn)
            copyPassword(tr("The selected password has been copied to the clipboard."));
    });
    connect(ui->Command1, &QPushButton::clicked, this,
            [this] { copyPassword(tr("The password has been copied to the clipboard.")); });
    connect(ui->Command2, &QPushButton::clicked, this, &Form6::copyLoginName);
    connect(ui->Command3, &QPushButton::clicked, this, changing(&Form6::editPassword));
    connect(ui->Command4, &QPushButton::clicked, this, changing(&Form6::deletePassword));
    connect(ui->Command5, &QPushButton::clicked, this, changing(&Form6::addPassword));
    connect(ui->Command6, &QPushButton::clicked, this, changing(&Form6::sortPasswords));
    connect(ui->Command7, &QPushButton::clicked, this, &Form6::finish);
    connect(ui->showpasswords, &QCheckBox::toggled, this, [this](bool shown) {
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
         {ui->Command5, ui->Command3, ui->Command4, ui->Command6, ui->Command7}) {
        ui->buttonLayout->removeWidget(button);
        secondRow->addWidget(button);
    }
    ui->mainLayout->addLayout(secondRow);
}

void Form6::setShortcuts() {
    SetButtonShortcut(ui->Command2, Qt::ALT | Qt::Key_L);
    SetButtonShortcut(ui->Command1, Qt::ALT | Qt::Key_P);
    SetButtonShortcut(ui->Command5, Qt::ALT | Qt::Key_A);
    SetButtonShortcut(ui->Command3, Qt::ALT | Qt::Key_E);
    SetButtonShortcut(ui->Command4, Qt::ALT | Qt::Key_D);
    SetButtonShortcut(ui->Command6, Qt::ALT | Qt::Key_S);
    SetButtonShortcut(ui->Command7, Qt::ALT | Qt::Key_O);
}

// ---- Loading, saving and Activate ----

bool Form6::load(BookOpening opening) {
    m_state.PasswordEditAccepted = false;
    return loadBook<PasswordRecord>(m_state, m_state.PasswordFilePath, tr("passwords"),
                                    opening);
}

bool Form6::writeBook(FileError &error) const {
    return WriteBook<PasswordRecord>(m_state, m_state.PasswordFilePath, table(), error);
}

void Form6::activate() {
    if (m_state.PasswordEditAccepted)
        applyPasswordEdit();
    updateButtons();
}

void Form6::applyPasswordEdit() {
    const int row = table().selectedRow();
    if (row >= 0) {
        const QString &login = m_state.PasswordEditLogin;
        table().setText(row, LoginNameColumn, login.isEmpty() ? EmptyMarker : login);
        table().setText(row, PasswordColumn, m_state.PasswordEditPassword);
        table().setText(row, ExpiryDateColumn, m_state.PasswordEditExpiry);
    }
    m_state.PasswordEditAccepted = false;
}

void Form6::updateButtons() {
    const bool selected = table().selectedRow() >= 0;
    for (QPushButton *button : {ui->Command1, ui->Command2, ui->Command3, ui->Command4})
        button->setEnabled(selected);
}

// ---- Commands ----

void Form6::copyPassword(const QString &copiedText) {
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr(CopyPasswordTitle),
                              tr("Please select the password you would like to copy "
                                 "to the clipboard."));
        return;
    }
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
    m_state.PasswordEditLogin = table().text(row, LoginNameColumn);
    m_state.PasswordEditPassword = table().text(row, PasswordColumn);
    m_state.PasswordEditExpiry = table().text(row, ExpiryDateColumn);
    Form8 &form8 = m_dialogs.editDialog();
    CentreOnScreen(&form8);
    runDialog(&form8);
}

void Form6::addPassword() {
    Form7 &form7 = m_dialogs.addDialog();
    form7.setTable(&table());
    form7.setPasswordShown(m_state.PasswordsShown);
    runDialog(&form7);
}

void Form6::deletePassword() {
    const QString title = tr("Delete Password");
    const int row = table().selectedRow();
    if (row < 0) {
        Messages::exclamation(this, title,
                              tr("Please select the password you would like to delete."));
        return;
    }
    if (!Messages::askYesNo(this, title, tr("Are you sure you want to delete this password?"),
                            QMessageBox::No))
        return;
    table().removeRow(row);
    updateButtons();
}

void Form6::sortPasswords() {
    Form14 &form14 = m_dialogs.sortDialog();
    form14.setTable(&table());
    runDialog(&form14);
}

// Done: the association list takes the passwords of the first rows, as many as it holds.
void Form6::finish() {
    const int count = qMin(table().rowCount(), int(AppState::MaxChoices));
    m_state.PasswordChoiceCount = 0;
    for (int row = 0; row < count; ++row) {
        m_state.PasswordChoices(++m_state.PasswordChoiceCount) =
            TrimTrailingBlanks(table().text(row, PasswordColumn));
        m_state.PasswordChoiceLogins(m_state.PasswordChoiceCount) =
            TrimTrailingBlanks(table().text(row, LoginNameColumn));
    }
    accept();
}
