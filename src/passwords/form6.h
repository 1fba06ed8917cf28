// SPDX-License-Identifier: MIT
#pragma once

#include "data/rowmodel.h"
#include "ui/bookwindow.h"

#include <memory>

namespace Ui {
class Form6;
}
class QListView;
class QPushButton;
class PasswordDialogs;
struct AppState;

// "Passwords": the password book as a three-column table. It reads the password file when it
// opens and replaces the file whole when it closes, however it is closed.
class Form6 : public BookWindow {
    Q_OBJECT

public:
    Form6(AppState &state, PasswordDialogs &dialogs, QWidget *parent = nullptr);
    ~Form6() override;

    [[nodiscard]] bool load(BookOpening opening = BookOpening::FromFile);

private:
    bool writeBook(FileError &error) const override;
    void connectCommands();
    void setShortcuts();
    void splitButtonRow();
    void activate() override;
    void updateButtons();
    void showPasswordsAsChosen();

    void copyPassword(const QString &copiedText);
    void copyLoginName();
    void editPassword();
    void addPassword();
    void deletePassword();
    void sortPasswords();
    void finish();

    std::unique_ptr<Ui::Form6> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_copyPasswordButton = nullptr;
    QPushButton *m_copyLoginButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_sortButton = nullptr;
    QPushButton *m_doneButton = nullptr;
    QListView *m_loginList = nullptr;
    QListView *m_passwordList = nullptr;
    QListView *m_expiryList = nullptr;
    AppState &m_state;
    PasswordDialogs &m_dialogs;
    PasswordModel m_book;
};
