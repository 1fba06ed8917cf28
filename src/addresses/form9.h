#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form9;
}
struct AppState;
class AddressDialogs;
class BrowserLauncher;
class ListTable;
struct FileError;
class SessionEnd;

// "Email Addresses": the address book. Made afresh at each opening: it reads the whole book
// from the address file, holds it in its three lists while open and writes it back whole
// however it is closed. It sends mail by starting the browser with a "mailto:" address.
class Form9 : public QDialog {
    Q_OBJECT

public:
    Form9(AppState &state, AddressDialogs &dialogs, BrowserLauncher &launcher,
          QWidget *parent = nullptr);
    ~Form9() override;

    // Reads the book. On a failure it says so; the window must then not be shown, so that the
    // file is not replaced by an empty book.
    bool load();
    // Replaces the address file whole with the rows of the table.
    bool save();
    // The session ends under the program: saves without asking anything.
    void saveForSessionEnd(SessionEnd &end);

    ListTable &table() { return *m_table; }

    // Closing, by Done, the close box or Escape: saves first, and stays open when the save
    // failed and the user does not want to close without it.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool writeBook(FileError &error) const;
    void connectCommands();
    void setShortcuts();
    void runDialog(QDialog *dialog);
    void activate();
    void applyAddressEdit();
    void updateButtons();

    void addAddress();
    void editAddress();
    void deleteAddress();
    void sortAddresses();
    void finish();
    void refillEmailChoices();
    void sendMail();

    std::unique_ptr<Ui::Form9> ui;
    AppState &m_state;
    AddressDialogs &m_dialogs;
    BrowserLauncher &m_launcher;
    ListTable *m_table = nullptr;
    bool m_shown = false;
};
