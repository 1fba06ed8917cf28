#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form6;
}
class ListTable;
class PasswordDialogs;
struct AppState;
struct FileError;
class SessionEnd;

// "Passwords": the password book as a three-column table. It reads the password file when it
// opens and replaces the file whole when it closes, however it is closed.
class Form6 : public QDialog {
    Q_OBJECT

public:
    Form6(AppState &state, PasswordDialogs &dialogs, QWidget *parent = nullptr);
    ~Form6() override;

    // The window's Load: reads every whole record of the password file into the table. False,
    // after the data store's warning, when the file cannot be read.
    bool loadTable();

    ListTable &table() { return *m_table; }

    // Saves before closing; when the table cannot be saved the user may keep the window open.
    void done(int result) override;

    // The session ends under the program: saves the table without asking, then closes.
    void endSession(SessionEnd &end);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectCommands();
    void setShortcuts();
    void activate();
    void applyPasswordEdit();
    void updateButtons();
    void runDialog(QDialog *dialog);

    void copyPassword(const QString &copiedText);
    void copyLoginName();
    void editPassword();
    void addPassword();
    void deletePassword();
    void sortPasswords();
    void finish();
    bool writeTable(FileError &error) const;

    std::unique_ptr<Ui::Form6> ui;
    AppState &m_state;
    PasswordDialogs &m_dialogs;
    ListTable *m_table = nullptr;
    bool m_sessionEnded = false;
};
