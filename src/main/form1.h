// SPDX-License-Identifier: MIT
#pragma once

#include "data/appstate.h"
#include "data/pagemodel.h"
#include "data/pagestore.h"
#include "data/recoveryfile.h"
#include "data/urlsameness.h"
#include "ui/recoverykeeper.h"

#include <QMainWindow>
#include <QStringList>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Form1;
} // namespace Ui

// A link dropped or pasted in: the URL with its title, if it came with one.
struct DroppedLink {
    QString url;
    QString title;
};

class QListView;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPushButton;
class AddressDialogs;
class Form12;
class HelpKeys;
class HelpWindow;
class BrowserLauncher;
struct BookmarkImport;
struct HeldAlready;
struct BrowserProfile;
namespace BookmarkFile {
struct Contents;
}
struct FoundUrl;
class Form2;
class Form3;
class Form20;
class Form24;
struct DuplicateGroup;
struct PageEntry;
class FolderLock;
class DataFolderWatcher;
namespace ConflictCopies {
struct Copy;
}
class Form22;
class Form23;
class LinkChecker;
class LinkResults;
struct LinkEntry;
struct LinkResult;
struct LinkResultRow;
class ListTable;
class QMimeData;
class RowDrag;
class PasswordDialogs;
class QDialog;
class QTimer;
class QSessionManager;
class SessionEnd;
class UndoStep;
struct FileError;
enum class BookOpening;

// The main window: one page of URL entries as a four-column table, the page buttons and the
// commands that lead to every other window. Its construction is the program's start-up.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // The data files lie in the working directory, or in the given folder.
    explicit Form1(QWidget *parent = nullptr);
    explicit Form1(const QString &dataFolder, QWidget *parent = nullptr);
    ~Form1() override;

    // Another Linkfold works on the data folder: this one has read and changed nothing of it, and
    // is not to be shown.
    bool folderInUse() const;
    // Says so in a message and on the error stream, then asks the other Linkfold to bring its
    // window to the front.
    void reportFolderInUse();

    AppState &state() { return m_state; }
    ListTable &table() { return *m_table; }
    // The rows of the page on screen.
    PageModel &page() { return m_page; }
    QUndoStack &undoStack() { return m_undo; }

    // The page procedures.
    QString PageCaption(int n) const;
    [[nodiscard]] bool ShowPage(int n);
    [[nodiscard]] bool SaveCurrentPage();
    [[nodiscard]] bool LeavePage();
    void UpdateRowButtons();

    // Leaves the current page and shows page n; on a failure the current page stays on screen.
    [[nodiscard]] bool goToPage(int n);
    // Goes to page n unless it is on screen.
    [[nodiscard]] bool bringOnScreen(int n);

    // Shows a dialog of the program modally over this window; this window's Activate follows.
    void runModal(QDialog *dialog);

    // The session ends under the program: saves as the answered close box does, without asking
    // and without stopping at a failure, then tells how it went by sessionEnded. Nothing of the
    // program may run after that: whoever ends the program ends it there.
    void endSession();

    BrowserLauncher &launcher() { return *m_launcher; }

signals:
    // Emitted before the session-end save, so that an open book window saves its table first.
    void sessionEnding(SessionEnd &end);
    // The session-end save is done; the exit status is non-zero when something was not saved.
    void sessionEnded(int exitStatus);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    [[nodiscard]] QList<UrlRecord> readStartUpData(const QString &dataFolder);
    // Whether the folder can be written and read; false when nothing is to be read from it.
    bool checkFolderAccess(const QString &dataFolder);
    QString folderInUseText() const;
    void comeToFront();
    // The open dialog or book, or else this window, raised and given the focus.
    void activateFrontWindow();
    // True, after the read-only message, when the data folder cannot be written.
    bool refusesChange();
    // A command that would change the data, refused in a folder that cannot be written.
    auto changing(void (Form1::*command)()) {
        return [this, command] {
            if (!refusesChange())
                (this->*command)();
        };
    }
    template <typename Command> auto changing(Command command) {
        return [this, command] {
            if (!refusesChange())
                command();
        };
    }
    // In a folder that cannot be written: true when the page file holds the table, so that
    // there is nothing to save.
    [[nodiscard]] bool pageUnchangedOnDisk();
    void removeUnfinishedSaves();
    QStringList ownFilePaths() const;
    void setPageButtonCaption(int n);
    void showOnPageButton(const QString &caption);
    // Reads every page name from the page-name file into PageNames and PageCount, writing the
    // "Untitled" record when the file holds none.
    [[nodiscard]] bool loadPageNames();
    [[nodiscard]] bool writePageName(int n);
    // Fills the table from the page file of the given page; on a read failure
    // the table stays as it was.
    [[nodiscard]] bool fillTableFromPage(int page);
    // Shows the rows of the current page's file.
    void showRows(const QList<UrlRecord> &records);
    void fillRows(const QList<UrlRecord> &records);
    // PasswordChoices and EmailChoices from the books' files.
    void loadBookChoices();
    // Returns the records read.
    QList<QByteArray> loadChoices(const QString &path, int recordSize,
                                  Table<QString, AppState::MaxChoices> &choices, int &count,
                                  QString (*value)(const QByteArray &));
    // Tells what the page store found: the records it left unloaded, and its error when `done`
    // is false. Returns `done`.
    bool reported(bool done);
    void noteUnloadedRecords(const UnloadedRecords &unloaded);
    void warnFileError(const FileError &error);
    void showOrKeepWarning(const QString &title, const QString &text);
    void showStartUpWarnings();

    void activate();
    void connectTable();
    QString rowToolTip(int row) const;
    void connectCommands();

    void updateDatabase();
    void exitProgram();
    [[nodiscard]] bool saveForClosing();
    // After a failed save: whether the user gives the unsaved changes up and closes.
    bool closeWithoutSaving();
    void saveForSessionEnd(SessionEnd &end);
    QList<UrlRecord> tableRecords() const;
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
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_passwordsButton = nullptr;
    QPushButton *m_emailButton = nullptr;
    QPushButton *m_launchButton = nullptr;
    QPushButton *m_editUrlButton = nullptr;
    QPushButton *m_addUrlButton = nullptr;
    QPushButton *m_deleteUrlButton = nullptr;
    QPushButton *m_commentButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_pageButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QListView *m_descriptionList = nullptr;
    QListView *m_urlList = nullptr;
    QListView *m_passwordList = nullptr;
    QListView *m_emailList = nullptr;
    std::unique_ptr<FolderLock> m_lock;
    AppState m_state;
    PageStore m_pages{m_state};
    PageModel m_page;
    ListTable *m_table = nullptr;

    // Undo and Redo: every change of the pages is a step on the stack, for the whole run.
    void connectEditCommands();
    void updateEditCommands();
    void undoStep();
    void redoStep();
    // Shows the page a step changed, leaving the one on screen as NEXT does.
    [[nodiscard]] bool showPageOf(const UndoStep *step);
    // Makes a change of the rows of the page on screen as a step.
    void changeRows(UndoStep *step);
    QUndoStack m_undo;
    QList<std::pair<QString, QString>> m_startUpWarnings;
    bool m_shown = false;
    bool m_painted = false;
    bool m_ending = false;

    // Recovery files: the unsaved changes of the page on screen are kept in its recovery file,
    // and start-up offers to restore what a crash left in one.
    void trackPage();
    QList<QByteArray> pageRecords() const;
    void findRecoveredChanges(bool pageNamesRead);
    void offerRecoveredChanges();
    void restorePage(int n, RecoveryFile &copy);
    struct RecoveredChanges {
        RecoveryFile copy;
        int page; // 0 for a book
    };
    QList<RecoveredChanges> m_recovered;
    RecoveryKeeper m_recovery;

    // Changes from outside: a file-sync service bringing another machine's files, and the
    // conflict copies it makes.
    [[nodiscard]] bool openBesideOtherHost();
    // Tells the failure; false.
    bool failed(const FileError &error);
    void watchDataFolder();
    void checkOutsideChanges();
    void forgetStepsOfPagesChangedOutside();
    void reloadPageNamesChangedOutside();
    void reloadChoicesChangedOutside();
    void settlePageChangedOutside(bool canAsk);
    void showRowsKeepingSelection(const QList<UrlRecord> &records);
    void fillRowsKeepingSelection(const QList<UrlRecord> &records);
    void offerConflictCopies();
    QString mergeTarget(const ConflictCopies::Copy &copy) const;
    int pageOfFile(const QString &fileName) const;
    [[nodiscard]] bool mergeConflictCopy(const ConflictCopies::Copy &copy);
    [[nodiscard]] bool mergeIntoPage(int page, const QList<QByteArray> &theirs);
    [[nodiscard]] bool mergePageNames(const QString &copyPath);
    std::unique_ptr<DataFolderWatcher> m_watcher;
    // Looks again while a dialog is open, however many changes came meanwhile.
    QTimer *m_outsideRetry = nullptr;
    QStringList m_declinedCopies;
    bool m_checkingOutside = false;

    // BACK, NEXT, the page picker, Add New Page, Rename Page, Delete Page and Clear Page.
    void connectPageCommands();
    void goBack();
    void goNext();
    void openPagePicker();
    void addNewPage();
    void openRenameDialog();
    void createPage(const QString &typedName);
    [[nodiscard]] bool addPageNamed(const QString &typedName);
    void renameCurrentPage(const QString &typedName);
    [[nodiscard]] bool renamePage(const QString &typedName);
    void deletePage();
    [[nodiscard]] bool removeCurrentPage();
    [[nodiscard]] bool putPageBack(int n, const QString &name, const QList<UrlRecord> &rows);
    void clearPage();

    class Form16 *m_form16 = nullptr;
    class Form17 *m_form17 = nullptr;
    class Form18 *m_form18 = nullptr;

    // Command1 "Passwords" and passwords2 "My Passwords...": the password book.
    void connectPasswordCommands();
    void openPasswords(BookOpening opening);
    // The Associated Password column and showpasswords follow PasswordsShown.
    void showPasswordsAsChosen();
    // A copied password does not outlive the program on the clipboard.
    void clearCopiedPassword();
    PasswordDialogs *m_passwordDialogs = nullptr;

    // Launching URLs: launch, Command3, double-clicks on List1 and List2; changebrowser4.
    void connectLaunchCommands();
    void launchSelectedUrl(const QString &noSelectionTitle);
    std::unique_ptr<BrowserLauncher> m_launcher;

    // E-Mail (Command2, email2): the Email Addresses window and its dialogs.
    void connectAddressCommands();
    void openAddresses(BookOpening opening);
    AddressDialogs &addressDialogs();
    AddressDialogs *m_addressDialogs = nullptr;

    // URL entries: add, editurl, delete, comment and the three sorts.
    void connectUrlCommands();
    void openAddUrl();
    Form2 &addUrlDialog();
    void connectLinkPaste();
    void bringInLinks(const QList<DroppedLink> &links);
    [[nodiscard]] QList<DroppedLink> acceptableLinks(const QList<DroppedLink> &links);
    void appendLinks(const QList<DroppedLink> &links);
    void addUrl(const UrlRecord &record);
    void openEditUrl();
    // An entry of the same URL on any page, but for the row `skippedRow` of the page on screen.
    std::optional<UrlPlace> findSameUrl(const QString &url, int skippedRow = -1);
    void deleteUrl();
    // Move URL to Page (moveurl) and Copy URL to Page (copyurl): the whole entry goes to the
    // end of the page chosen. The page it goes to is written before it leaves this one, so that
    // an end of the process in between leaves it on both.
    void transferUrl(bool move);
    int choosePageFor(const QString &title, bool move);
    void transferRow(int row, int target, bool move, const QString &title);
    [[nodiscard]] bool appendToPage(int page, const UrlRecord &entry, const QString &title);
    [[nodiscard]] bool removeFromPage(int page, const UrlRecord &entry);
    [[nodiscard]] bool putBackShownRow(int row, const UrlRecord &entry);
    void refuseFullPage(const QString &title, int page);
    void openCommentEditor();
    // The menu of a row (a right-click, the menu key, Shift+F10) and the keys of a selected row:
    // Delete, F2 and Insert.
    void connectRowMenu();
    void openRowMenu(QListView *list, QPoint at);
    void copyUrlToClipboard();
    void sortRows(PageColumns::Column column, const QString &text);
    // Row `row` becomes row `to`, as one step; nothing happens when it is there already.
    void reorderRow(int row, int to);
    // Rows dragged within the lists reorder the page, dropped onto BACK, NEXT or the page button
    // they move to that page, and dropped outside Linkfold they give the other program the link;
    // moveurlup and moveurldown move the selected row by one.
    void connectRowDrag();
    void putRowLink(int row, QMimeData &data) const;
    void dropRowOn(int row, QWidget *site);
    void moveSelectedRow(int by, const QString &title);
    RowDrag *m_rowDrag = nullptr;
    Form2 *m_form2 = nullptr;
    Form3 *m_form3 = nullptr;

    // Bookmark files and Find: importbookmarks, exportbookmarks, find.
    void connectBookmarkCommands();
    QString chooseBookmarkFile(bool forSaving);
    void importBookmarks();
    // Imports the folders of a bookmark file or of a browser's profile into new pages.
    void importBookmarkContents(const BookmarkFile::Contents &contents);
    bool reusesFreshPage() const;
    [[nodiscard]] bool writeImport(int first, const QList<NewPage> &pages, int &written);
    [[nodiscard]] bool removeImport(int first);
    // What an import leaves out as Linkfold's already.
    HeldAlready heldAlready();
    [[nodiscard]] bool choosePages(BookmarkImport &import, int first, QList<NewPage> &pages);
    void exportBookmarks();
    bool isOwnDataFile(const QString &path) const;
    void openFind();
    QList<FoundUrl> findUrls(const QString &text);
    void showFoundUrl(const FoundUrl &found);
    Form20 *m_form20 = nullptr;

    // Find Duplicates: findduplicates lists the entries of every page that share a URL; its
    // window goes to one of them or deletes those chosen, as one step.
    void connectDuplicateCommands();
    void openFindDuplicates();
    void listDuplicates();
    void deleteDuplicates(QList<PageEntry> entries);
    bool askDeleteDuplicates(const QList<PageEntry> &entries);
    [[nodiscard]] bool removeEntries(const QList<PageEntry> &entries);
    [[nodiscard]] bool restoreEntries(const QList<PageEntry> &entries);
    // Gives every page of the entries the rows `change` makes of its rows: the page on screen in
    // its rows, the others in their files. When a file cannot be written, those written before
    // it get their rows back and the page on screen stays as it was.
    [[nodiscard]] bool
    changePagesOf(const QList<PageEntry> &entries,
                  const std::function<QList<UrlRecord>(int page, QList<UrlRecord> rows)> &change);
    Form24 *m_form24 = nullptr;

    // Import from Browser: importfrombrowser lists the profiles found on this machine each time
    // it opens.
    void connectBrowserImportCommands();
    void listBrowserProfiles();
    void importFromBrowser(const BrowserProfile &profile);

    // Check Links: checklinks, its progress window Form22 and its results window Form23.
    void connectLinkCommands();
    void openCheckLinks();
    LinkResults &linkResults();
    void checkChosenLinks();
    void startLinkCheck(const QStringList &urls);
    void linkChecked(const QString &url, const LinkResult &result);
    void linkCheckFinished();
    void saveLinkResults();
    void showLinkResults();
    Form23 *linkResultsWindow();
    QList<LinkEntry> linkEntries(bool allPages);
    QList<LinkResultRow> linkResultRows();
    [[nodiscard]] bool readPageOrTable(int n, QList<UrlRecord> &records);
    int locateLinkEntry(const LinkEntry &entry, const QList<UrlRecord> &records) const;
    void goToLinkEntry(const LinkEntry &entry);
    void replaceLinkUrls(const QList<LinkResultRow> &rows);
    [[nodiscard]] bool replaceLinkUrl(const LinkResultRow &row);
    void deleteLinkEntry(const LinkEntry &entry);
    int findLinkEntry(const LinkEntry &entry, QList<UrlRecord> &records);
    LinkChecker *m_linkChecker = nullptr;
    std::unique_ptr<LinkResults> m_linkResults;
    bool m_linkCheckAllPages = false;
    Form22 *m_form22 = nullptr;
    Form23 *m_form23 = nullptr;

    // Removes a row of the page on screen with its comment, as Delete URL does.
    void removeTableRow(int row);
    // A row of page `page` given another URL, or removed, as a step; `records` are the page's
    // rows, which the change is made in when the page is not on screen.
    [[nodiscard]] bool replaceUrlOnPage(int page, QList<UrlRecord> &records, int row,
                                        const QString &url);
    [[nodiscard]] bool removeRowOnPage(int page, QList<UrlRecord> &records, int row);
    [[nodiscard]] bool changeRowsOnPage(UndoStep *step, int page, QList<UrlRecord> &records);

    // The one way in which the commands above read and write pages other than the one shown.
    [[nodiscard]] bool readPageRecords(int n, QList<UrlRecord> &records);
    // The file written is noted as this program's own, so that it is not taken for a change
    // from outside.
    [[nodiscard]] bool writePageRecords(int n, const QList<UrlRecord> &records);
};
