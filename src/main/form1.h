#pragma once

#include "data/appstate.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

namespace Ui {
class Form1;
}
class AddressDialogs;
class Form12;
class HelpKeys;
class HelpWindow;
class BrowserLauncher;
struct BookmarkImport;
struct FoundUrl;
class Form2;
class Form3;
class Form20;
class ListTable;
class PasswordDialogs;
class QDialog;
class QSessionManager;
struct FileError;
struct UnloadedRecords;
struct UrlRecord;

// The main window: one page of URL entries as a four-column table, the page buttons and the
// commands that lead to every other window. Its construction is the program's start-up.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    enum Column { DescriptionColumn, UrlColumn, PasswordColumn, EmailColumn };

    // The data files lie in the working directory, or in the given folder.
    explicit Form1(QWidget *parent = nullptr);
    explicit Form1(const QString &dataFolder, QWidget *parent = nullptr);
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
    void startUp(const QString &dataFolder);
    static QString pageCaption(int n, const QString &shownName);
    void setPageButtonCaption(int n);
    void showOnPageButton(const QString &caption);
    void setUntitledPage();
    bool readRows(int page, QList<QStringList> &rows, QStringList &comments);
    void showRows(const QList<QStringList> &rows, const QStringList &comments);
    void loadChoices(const QString &path, int recordSize,
                     Table<QString, AppState::MaxChoices> &choices, int &count,
                     QString (*value)(const QByteArray &));
    void noteUnloadedRecords(const UnloadedRecords &unloaded, const QString &what);
    void warnFileError(const FileError &error);
    void showOrKeepWarning(const QString &title, const QString &text);
    void showStartUpWarnings();

    void activate();
    void applyUrlEdit();
    void connectTable();
    void connectCommands();

    void updateDatabase();
    void exitProgram();
    bool saveForClosing();
    void commitData(QSessionManager &manager);

    // Help: contents, about and the help key.
    void connectHelpCommands();
    HelpWindow *helpWindow();
    void contents();
    void about();
    HelpWindow *m_helpWindow = nullptr;
    Form12 *m_form12 = nullptr;
    HelpKeys *m_helpKeys = nullptr;

    std::unique_ptr<Ui::Form1> ui;
    AppState m_state;
    ListTable *m_table = nullptr;
    QList<std::pair<QString, QString>> m_startUpWarnings;
    bool m_shown = false;
    bool m_ending = false;

    // BACK, NEXT, the page picker, Add New Page, Rename Page, Delete Page and Clear Page.
public:
    // Leaves the current page and shows page n; on a failure the current page stays on screen.
    bool goToPage(int n);
    void setPageFilePath(int n);
    // Appends a page of the typed name and makes it current (Add New Page's OK).
    bool createPage(const QString &typedName);
    // Gives the current page the typed name, "Untitled" for an empty one (Rename Page's OK).
    bool renameCurrentPage(const QString &typedName);

private:
    void connectPageCommands();
    void goBack();
    void goNext();
    void openPagePicker();
    void addNewPage();
    void openRenameDialog();
    void deletePage();
    void removeCurrentPage();
    bool backUpBeforeDeletion(int page);
    bool writePageNames(int count, int skipped);
    bool closePageGap(int page, int count, int &moved);
    bool removePageFile(int n);
    void abandonDeletion(int page, int count, bool pagesMoved);
    void showPageAfterDeletion(int page, int count);
    void clearPage();

    class Form16 *m_form16 = nullptr;
    class Form17 *m_form17 = nullptr;
    class Form18 *m_form18 = nullptr;

    // Command1 "Passwords" and passwords2 "My Passwords...": the password book.
    void connectPasswordCommands();
    void openPasswords();
    // A copied password does not outlive the program on the clipboard.
    void clearCopiedPassword();
    PasswordDialogs *m_passwordDialogs = nullptr;

    // Launching URLs: launch, Command3, double-clicks on List1 and List2; changebrowser4.
public:
    BrowserLauncher &launcher() { return *m_launcher; }

private:
    void connectLaunchCommands();
    void launchSelectedUrl(const QString &noSelectionTitle);
    std::unique_ptr<BrowserLauncher> m_launcher;

    // E-Mail (Command2, email2): the Email Addresses window and its dialogs.
    void connectAddressCommands();
    void openAddresses();
    AddressDialogs &addressDialogs();
    AddressDialogs *m_addressDialogs = nullptr;

    // URL entries: add, editurl, delete, comment and the three sorts.
    void connectUrlCommands();
    void openAddUrl();
    void openEditUrl();
    void deleteUrl();
    void openCommentEditor();
    void sortUrls(Column key);
    Form2 *m_form2 = nullptr;
    Form3 *m_form3 = nullptr;

    // Bookmark files and Find: importbookmarks, exportbookmarks, find.
    void connectBookmarkCommands();
    QString chooseBookmarkFile(bool forSaving);
    void importBookmarks();
    bool readBookmarkFile(const QString &path, QByteArray &bytes);
    bool reusesFreshPage() const;
    int writeImportedPages(int first, const BookmarkImport &import);
    void exportBookmarks();
    void openFind();
    QList<FoundUrl> findUrls(const QString &text);
    void showFoundUrl(const FoundUrl &found);
    Form20 *m_form20 = nullptr;

    // The one way in which the commands above read and write pages other than the one shown.
    bool readPageRecords(int n, QList<UrlRecord> &records);
    bool writeImportedPage(int n, const QString &name, const QList<UrlRecord> &rows);
};
