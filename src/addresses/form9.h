// SPDX-License-Identifier: MIT
#pragma once

#include "data/rowmodel.h"
#include "ui/bookwindow.h"

#include <memory>

namespace Ui {
class Form9;
}
class QListView;
class QPushButton;
struct AppState;
class AddressDialogs;
class BrowserLauncher;

// "Email Addresses": the address book. Made afresh at each opening: it reads the whole book
// from the address file, holds it in its three lists while open and writes it back whole
// however it is closed. It sends mail by starting the browser with a "mailto:" address.
class Form9 : public BookWindow {
    Q_OBJECT

public:
    Form9(AppState &state, AddressDialogs &dialogs, BrowserLauncher &launcher,
          QWidget *parent = nullptr);
    ~Form9() override;

    [[nodiscard]] bool load(BookOpening opening = BookOpening::FromFile);

private:
    bool writeBook(FileError &error) const override;
    void connectCommands();
    void setShortcuts();
    void activate() override;
    void updateButtons();

    void addAddress();
    void editAddress();
    void deleteAddress();
    void sortAddresses();
    void finish();
    void refillEmailChoices();
    void sendMail();

    std::unique_ptr<Ui::Form9> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_doneButton = nullptr;
    QPushButton *m_sortButton = nullptr;
    QListView *m_nameList = nullptr;
    QListView *m_addressList = nullptr;
    QListView *m_mailingDateList = nullptr;
    AppState &m_state;
    AddressDialogs &m_dialogs;
    BrowserLauncher &m_launcher;
    AddressModel m_book;
};
