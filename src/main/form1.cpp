// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/datafolderwatcher.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "data/textutil.h"
#include "help/appicon.h"
#include "links/linkresults.h"
#include "main/folderlock.h"
#include "ui/activationrepaint.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/sessionend.h"
#include "urls/browserlauncher.h"
#include "urls/urltable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <utility>

#include <unistd.h>

using namespace UrlTable;

namespace {

const char *const ExitTitle = QT_TRANSLATE_NOOP("Form1", "Exit Linkfold");
const char *const ExitQuestion =
    QT_TRANSLATE_NOOP("Form1", "Are you sure you want to exit Linkfold?");
constexpr int FocusRetryMs = 50;

} // namespace

Form1::Form1(QWidget *parent)
    : Form1(QDir::currentPath(), parent) {}

Form1::Form1(const QString &dataFolder, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::Form1>())
    , m_lock(std::make_unique<FolderLock>(dataFolder)) {
    // Read before the window is built: building it waits for the font list, which main() has
    // another thread read meanwhile.
    const QList<UrlRecord> firstPage = readStartUpData(dataFolder);
    ui->setupUi(this);
    setAcceptDrops(true);
    m_passwordsButton = ui->Command1;
    m_emailButton = ui->Command2;
    m_launchButton = ui->Command3;
    m_editUrlButton = ui->Command4;
    m_addUrlButton = ui->Command5;
    m_deleteUrlButton = ui->Command6;
    m_commentButton = ui->Command7;
    m_backButton = ui->Command8;
    m_pageButton = ui->Command9;
    m_nextButton = ui->Command10;
    m_descriptionList = ui->List1;
    m_urlList = ui->List2;
    m_passwordList = ui->List3;
    m_emailList = ui->List4;
    // "delete" is a C++ keyword, so the form file cannot use it as the member's name.
    ui->delete_->setObjectName(QStringLiteral("delete"));
    m_table =
        new ListTable({m_descriptionList, m_urlList, m_passwordList, m_emailList}, &m_page, this);
    for (int c = 0; c < m_table->columnCount(); ++c)
        m_table->column(c)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    SkipSameColourActivationRepaints(*m_table);
    m_pageButton->setMinimumWidth(300);
    connectTable();
    connectCommands();
    setPageButtonCaption(1);
    showRows(firstPage);
    UpdateRowButtons();
    FixSizeToScreen(this, QSize(900, 540));
    if (m_state.FolderReadOnly)
        setWindowTitle(tr("%1 (read-only)").arg(windowTitle()));
    connect(m_lock.get(), &FolderLock::showRequested, this, &Form1::comeToFront);
    if (!m_state.FolderReadOnly)
        watchDataFolder();
}

Form1::~Form1() = default;

void Form1::connectTable() {
    // The description column leads when the pointer moves over any of the first three lists.
    m_table->setMouseMoveLeader(UrlColumn, DescriptionColumn);
    m_table->setMouseMoveLeader(PasswordColumn, DescriptionColumn);
    connect(m_table, &ListTable::clicked, this, &Form1::UpdateRowButtons);
    m_table->setToolTips([this](int row) { return rowToolTip(row); });
    connect(m_table, &ListTable::rowsChanged, &m_recovery, &RecoveryKeeper::noteChange);
    connect(m_table, &ListTable::doubleClicked, this, [this](int column) {
        if (column == PasswordColumn)
            Messages::information(this, tr("Passwords"),
                                  tr("If you want to copy the password to the "
                                     "clipboard, do it through the Passwords window."));
        else if (column == EmailColumn)
            Messages::information(this, tr("E-Mail"),
                                  tr("If you want to send e-mail to this person, do "
                                     "it through the E-Mail Addresses window."));
    });
}

// The entry whole: its description and URL, and the first lines of its comment.
QString Form1::rowToolTip(int row) const {
    constexpr int CommentLines = 3;
    QStringList lines{m_table->shownText(row, DescriptionColumn),
                      m_table->shownText(row, UrlColumn)};
    const QStringList comment = m_page.comment(row).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines += comment.mid(0, CommentLines);
    if (comment.size() > CommentLines)
        lines.append(QStringLiteral("\u2026"));
    return lines.join(QLatin1Char('\n'));
}

void Form1::connectCommands() {
    connect(ui->update, &QAction::triggered, this, &Form1::updateDatabase);
    connect(ui->exit5, &QAction::triggered, this, &Form1::exitProgram);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Form1::commitData);
    connectEditCommands();
    connectPageCommands();
    connectHelpCommands();
    connectPasswordCommands();
    connectLaunchCommands();
    connectAddressCommands();
    connectUrlCommands();
    connectRowMenu();
    connectRowDrag();
    connectLinkPaste();
    connectBookmarkCommands();
    connectDuplicateCommands();
    connectBrowserImportCommands();
    connectLinkCommands();
}

// ---- Start-up ----

// The state, the first page's rows and both books' choices, with whatever warnings they bring;
// nothing is shown yet.
QList<UrlRecord> Form1::readStartUpData(const QString &dataFolder) {
    m_state = AppState{};
    m_state.WorkingDirectory = dataFolder;
    m_state.BrowserFilePath = m_state.dataFilePath(QStringLiteral("browser.lf"));
    m_state.PasswordFilePath = m_state.dataFilePath(QStringLiteral("passwords.lf"));
    m_state.AddressFilePath = m_state.dataFilePath(QStringLiteral("email.lf"));
    m_state.PageNameFilePath = m_state.dataFilePath(QStringLiteral("pageno.lf"));

    if (m_lock->state() == FolderLock::State::HeldOnOtherHost)
        (void)openBesideOtherHost();
    // Nothing of a folder that another Linkfold works on, or that cannot be read, is read, and
    // nothing is written there.
    if (folderInUse() || !checkFolderAccess(dataFolder)) {
        m_state.FolderReadOnly = true;
        m_state.PageCount = 1;
        m_state.PageNames(1) = FitToWidth(QStringLiteral("Untitled"), AppState::PageNameWidth);
        m_state.PageFilePaths(1) = m_state.dataFilePath(AppState::pageFileName(1));
        m_state.CurrentPage = 1;
        return {};
    }
    if (!m_state.FolderReadOnly) {
        removeUnfinishedSaves();
        reported(m_pages.finishInterruptedDeletion());
    }
    // A file that cannot be read has been reported; the program starts with what it has. Changes
    // kept from a crash wait for a folder in which they can be saved.
    const bool pageNamesRead = loadPageNames();
    if (!m_state.FolderReadOnly)
        findRecoveredChanges(pageNamesRead);
    m_state.CurrentPage = 1;
    QList<UrlRecord> firstPage;
    if (!reported(m_pages.readPage(1, firstPage)))
        firstPage.clear();

    loadBookChoices();
    return firstPage;
}

void Form1::loadBookChoices() {
    const QList<QByteArray> passwords =
        loadChoices(m_state.PasswordFilePath, PasswordRecord::Size, m_state.PasswordChoices,
                    m_state.PasswordChoiceCount,
                    [](const QByteArray &r) { return PasswordRecord::fromBytes(r).Password; });
    for (int k = 1; k <= m_state.PasswordChoiceCount; ++k)
        m_state.PasswordChoiceLogins(k) =
            TrimTrailingBlanks(PasswordRecord::fromBytes(passwords.at(k - 1)).LoginName);
    loadChoices(m_state.AddressFilePath, AddressRecord::Size, m_state.EmailChoices,
                m_state.EmailChoiceCount,
                [](const QByteArray &r) { return AddressRecord::fromBytes(r).Name; });
}

// A folder in which no lock file can be made is read-only to this user: a read-only medium, or
// another user's folder. One that cannot even be listed is not read at all.
bool Form1::checkFolderAccess(const QString &dataFolder) {
    m_state.FolderReadOnly = m_lock->state() == FolderLock::State::NotWritable;
    if (::access(QFile::encodeName(dataFolder).constData(), R_OK | X_OK) != 0) {
        showOrKeepWarning(Messages::unreadableFolderTitle(),
                          Messages::unreadableFolderText(dataFolder, qt_error_string(errno)));
        return false;
    }
    if (m_state.FolderReadOnly)
        showOrKeepWarning(Messages::readOnlyFolderTitle(),
                          Messages::readOnlyFolderText(dataFolder));
    return true;
}

bool Form1::folderInUse() const {
    return m_lock->state() == FolderLock::State::HeldElsewhere ||
           m_lock->state() == FolderLock::State::HeldOnOtherHost;
}

QString Form1::folderInUseText() const {
    const qint64 pid = m_lock->holderPid();
    const QString host = m_lock->holderHost();
    return tr("Linkfold is already running on the data folder \"%1\" (process %2 on %3). Only "
              "one Linkfold at a time can work on a folder: use the one that is running.")
        .arg(QDir::toNativeSeparators(m_lock->folder()),
             pid > 0 ? QString::number(pid) : tr("unknown"),
             host.isEmpty() ? tr("an unknown host") : host);
}

// A folder held on another host was not opened here by the user's own answer.
void Form1::reportFolderInUse() {
    if (m_lock->state() == FolderLock::State::HeldOnOtherHost)
        return;
    const QString text = folderInUseText();
    std::fprintf(stderr, "linkfold: %s\n", qPrintable(text));
    std::fflush(stderr);
    Messages::exclamation(this, tr("Linkfold Is Already Running"), text);
    // Once the message is gone from the screen, so that nothing takes the focus back from the
    // window brought to the front.
    QGuiApplication::sync();
    (void)m_lock->askHolderToShow(); // the message has told where the data is in use
}

// A later start on the folder asks for this window; an open dialog or book stays above it.
void Form1::comeToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateFrontWindow();
    // X grants the focus only to a request made after the last change of focus, as the other
    // start's message had; the first request's reply brings the program a time that is.
    QTimer::singleShot(FocusRetryMs, this, &Form1::activateFrontWindow);
}

void Form1::activateFrontWindow() {
    raise();
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *front = modal ? modal : this;
    front->raise();
    front->activateWindow();
}

bool Form1::refusesChange() {
    if (!m_state.FolderReadOnly)
        return false;
    Messages::readOnlyFolder(this, m_state.WorkingDirectory);
    return true;
}

// What a save that was killed half-way left beside a data file; the file itself is whole.
void Form1::removeUnfinishedSaves() {
    RemoveUnfinishedSaves(m_state.WorkingDirectory);
}

// Every file Linkfold writes in its data folder.
QStringList Form1::ownFilePaths() const {
    QStringList paths{m_state.BrowserFilePath, m_state.PasswordFilePath, m_state.AddressFilePath,
                      m_state.PageNameFilePath, m_pages.journalPath()};
    for (int k = 1; k <= AppState::MaxPages; ++k)
        paths.append(m_state.dataFilePath(AppState::pageFileName(k)));
    // The copies kept of files that were not loaded whole.
    for (const QString &path : QStringList(paths))
        paths.append(path + QStringLiteral(".bak"));
    return paths;
}

bool Form1::loadPageNames() {
    return reported(m_pages.loadPageNames());
}

// Every change of a page name is refused in a folder that cannot be written.
bool Form1::writePageName(int n) {
    return m_state.FolderReadOnly || reported(m_pages.writePageName(n));
}

bool Form1::fillTableFromPage(int page) {
    QList<UrlRecord> records;
    if (!reported(m_pages.readPage(page, records)))
        return false;
    showRows(records);
    return true;
}

void Form1::showRows(const QList<UrlRecord> &records) {
    fillRows(records);
    trackPage();
}

void Form1::fillRows(const QList<UrlRecord> &records) {
    m_page.setShownRecords(records);
}

QList<QByteArray> Form1::loadChoices(const QString &path, int recordSize,
                                     Table<QString, AppState::MaxChoices> &choices, int &count,
                                     QString (*value)(const QByteArray &)) {
    RecordFile file(path, recordSize);
    QList<QByteArray> records;
    if (!file.openForReading(!m_state.FolderReadOnly) ||
        !file.readRecords(qMin<qint64>(file.count(), AppState::MaxChoices), records)) {
        warnFileError(file.error());
    }
    count = 0;
    for (const QByteArray &record : std::as_const(records))
        choices(++count) = TrimTrailingBlanks(value(record));
    return records;
}

bool Form1::reported(bool done) {
    for (const UnloadedRecords &unloaded : m_pages.takeUnloaded())
        noteUnloadedRecords(unloaded);
    if (!done)
        warnFileError(m_pages.error());
    return done;
}

void Form1::noteUnloadedRecords(const UnloadedRecords &unloaded) {
    const QString what = unloaded.path == m_state.PageNameFilePath ? tr("page names") : tr("URLs");
    showOrKeepWarning(Messages::unloadedRecordsTitle(unloaded),
                      Messages::unloadedRecordsText(unloaded, what));
}

// Messages of the start-up wait until the window shows.
void Form1::showOrKeepWarning(const QString &title, const QString &text) {
    if (m_shown)
        Messages::exclamation(this, title, text);
    else
        m_startUpWarnings.append({title, text});
}

void Form1::warnFileError(const FileError &error) {
    showOrKeepWarning(Messages::fileErrorTitle(), Messages::fileErrorText(error));
}

void Form1::showStartUpWarnings() {
    for (const auto &[title, text] : std::exchange(m_startUpWarnings, {}))
        Messages::exclamation(this, title, text);
    offerRecoveredChanges();
}

// ---- Page procedures ----

QString Form1::PageCaption(int n) const {
    return m_pages.caption(n);
}

void Form1::setPageButtonCaption(int n) {
    showOnPageButton(PageCaption(n));
}

// A button reads "&" as the mark of its shortcut letter; a page name is shown as it is.
void Form1::showOnPageButton(const QString &caption) {
    QString text = caption;
    m_pageButton->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

bool Form1::ShowPage(int n) {
    QString name;
    QList<UrlRecord> records;
    if (!reported(m_pages.readPageName(n, name) && m_pages.readPage(n, records)))
        return false;
    m_state.CurrentPage = n;
    m_state.PageNames(n) = name;
    setPageButtonCaption(n);
    showRows(records);
    return true;
}

QList<UrlRecord> Form1::tableRecords() const {
    return m_page.records();
}

bool Form1::SaveCurrentPage() {
    if (m_state.FolderReadOnly)
        return pageUnchangedOnDisk();
    settlePageChangedOutside(true);
    if (!reported(m_page.save(m_pages, m_state.CurrentPage)))
        return false;
    m_recovery.saved();
    if (m_watcher)
        m_watcher->note(m_state.PageFilePaths(m_state.CurrentPage));
    return true;
}

bool Form1::pageUnchangedOnDisk() {
    const auto bytesOf = [](const QList<UrlRecord> &records) {
        QList<QByteArray> bytes;
        for (const UrlRecord &record : records)
            bytes.append(record.toBytes());
        return bytes;
    };
    QList<UrlRecord> stored;
    if (reported(m_pages.readPage(m_state.CurrentPage, stored)) &&
        bytesOf(stored) == bytesOf(tableRecords()))
        return true;
    Messages::readOnlyFolder(this, m_state.WorkingDirectory);
    return false;
}

bool Form1::LeavePage() {
    return SaveCurrentPage() && writePageName(m_state.CurrentPage);
}

void Form1::UpdateRowButtons() {
    const bool selected = m_table->selectedRow() >= 0;
    for (QPushButton *button :
         {m_launchButton, m_editUrlButton, m_deleteUrlButton, m_commentButton})
        button->setEnabled(selected);
}

// ---- Activate ----

void Form1::runModal(QDialog *dialog) {
    dialog->exec();
    activate();
}

void Form1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    activate();
    if (!m_startUpWarnings.isEmpty() || !m_recovered.isEmpty())
        QTimer::singleShot(0, this, &Form1::showStartUpWarnings);
    QTimer::singleShot(0, this, &Form1::checkOutsideChanges);
}

// The window's contents are painted before the frame icon's pictures are read.
void Form1::paintEvent(QPaintEvent *event) {
    QMainWindow::paintEvent(event);
    if (std::exchange(m_painted, true))
        return;
    QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(LinkfoldFrameIcon()); });
}

void Form1::activate() {
    showPasswordsAsChosen();
    m_recovery.noteChange();
    UpdateRowButtons();
}

// ---- Saving and exit ----

void Form1::updateDatabase() {
    if (SaveCurrentPage())
        Messages::information(this, tr("Update Database"), tr("The database has been updated."));
}

void Form1::exitProgram() {
    m_state.ExitConfirmed = true;
    if (Messages::askYesNo(this, tr(ExitTitle), tr(ExitQuestion), QMessageBox::Yes) &&
        (SaveCurrentPage() || closeWithoutSaving())) {
        close();
        return;
    }
    m_state.ExitConfirmed = false;
}

bool Form1::closeWithoutSaving() {
    if (!Messages::askCloseWithoutSaving(this, tr(ExitTitle)))
        return false;
    m_recovery.discard();
    return true;
}

bool Form1::saveForClosing() {
    if (folderInUse())
        return true;
    reloadPageNamesChangedOutside();
    bool saved = SaveCurrentPage();
    for (int k = 1; saved && k <= m_state.PageCount; ++k)
        saved = writePageName(k);
    return saved;
}

void Form1::closeEvent(QCloseEvent *event) {
    if (m_state.ExitConfirmed || m_ending || folderInUse() ||
        (Messages::askYesNo(this, tr(ExitTitle), tr(ExitQuestion), QMessageBox::Yes) &&
         (saveForClosing() || closeWithoutSaving()))) {
        clearCopiedPassword();
        event->accept();
        return;
    }
    event->ignore();
}

void Form1::endSession() {
    if (m_ending)
        return;
    m_ending = true;
    SessionEnd end;
    emit sessionEnding(end);
    saveForSessionEnd(end);
    clearCopiedPassword();
    m_lock->release();
    emit sessionEnded(end.exitStatus());
}

// What the answered close box saves, each file tried whatever became of the one before. A page
// that could not be saved stays in its recovery file for the next start. Nothing is written in a
// folder that cannot be written, where every change was refused.
void Form1::saveForSessionEnd(SessionEnd &end) {
    if (m_state.FolderReadOnly)
        return;
    reloadPageNamesChangedOutside();
    settlePageChangedOutside(false);
    if (m_page.save(m_pages, m_state.CurrentPage)) {
        m_recovery.saved();
    } else {
        end.fileError(m_pages.error());
        m_recovery.flush();
    }
    for (int k = 1; k <= m_state.PageCount; ++k) {
        if (!m_pages.writePageName(k)) {
            end.fileError(m_pages.error());
            return;
        }
    }
}

void Form1::commitData(QSessionManager &manager) {
    if (!manager.allowsInteraction()) {
        endSession();
        return;
    }
    if (!Messages::askYesNo(this, tr(ExitTitle), tr(ExitQuestion), QMessageBox::Yes)) {
        manager.cancel();
        return;
    }
    // The open book says on the error stream what it could not save.
    SessionEnd end;
    emit sessionEnding(end);
    if (!((saveForClosing() && !end.failed()) || closeWithoutSaving())) {
        manager.cancel();
        return;
    }
    m_ending = true;
    clearCopiedPassword();
    manager.release();
}
