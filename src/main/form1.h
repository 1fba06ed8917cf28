#pragma once

#include "data/appstate.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

namespace Ui {
class Form1;
}
class Form2;
class Form3;
class ListTable;
class QDialog;
class QSessionManager;
struct FileError;

// The main window: one page of URL entries as a four-column table, the page buttons and the
// commands that lead to every other window. Its construction is the program's start-up.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    enum Column { DescriptionColumn, UrlColumn, PasswordColumn, EmailColumn };

    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    AppState &state() { return m_state; }
    ListTable &table() { return *m_table; }

    // The page procedures.
    QString PageCaption(int n) const;
    bool ShowPage(int n);
    bool SaveCurrentPage();
    bool LeavePage();
    void UpdateRowButtons();

    // Reads every page name from the page-name file into PageNames and PageCount, writing the
    // "Untitled" record when the file holds none.
    bool loadPageNames();
    bool writePageName(int n);
    // Fills the table and RowComments from the page file of the given page; on a read failure
    // the table stays as it was.
    bool fillTableFromPage(int page);

    // Shows a dialog of the program modally over this window; this window's Activate follows.
    void runModal(QDialog *dialog);

    // The session ends under the program: saves as the answered close box does, without asking.
    void endSession();

signals:
    // Emitted before the session-end save, so that an open book window saves its table first.
    void sessionEnding();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void startUp();
    void setPageButtonCaption(int n);
    void setUntitledPage();
    bool readRows(int page, QList<QStringList> &rows, QStringList &comments);
    void showRows(const QList<QStringList> &rows, const QStringList &comments);
    void loadChoices(const QString &path, int recordSize,
                     Table<QString, AppState::MaxChoices> &choices, int &count,
                     QString (*value)(const QByteArray &));
    void noteUnloadedRecords(const QString &path, qint64 total, qint64 loaded, const QString &what);
    void warnFileError(const FileError &error);
    void showStartUpWarnings();

    void activate();
    void applyUrlEdit();
    void connectTable();
    void connectCommands();

    void updateDatabase();
    void exitProgram();
    bool saveForClosing();
    void commitData(QSessionManager &manager);

    std::unique_ptr<Ui::Form1> ui;
    AppState m_state;
    ListTable *m_table = nullptr;
    QStringList m_startUpWarnings;
    bool m_shown = false;
    bool m_ending = false;

    // URL entries: add, editurl, delete, comment and the three sorts.
    void connectUrlCommands();
    void openAddUrl();
    void openEditUrl();
    void deleteUrl();
    void openCommentEditor();
    void sortUrls(Column key);
    Form2 *m_form2 = nullptr;
    Form3 *m_form3 = nullptr;
};
