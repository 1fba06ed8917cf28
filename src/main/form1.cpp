#include "main/form1.h"
#include "ui_form1.h"

#include "data/recordfile.h"
#include "data/records.h"
#include "data/textutil.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "urls/browserlauncher.h"
#include "urls/urlentry.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

namespace {

const QString ExitTitle = QStringLiteral("Exit Linkfold");
const QString ExitQuestion = QStringLiteral("Are you sure you want to exit Linkfold?");

QStringList rowOf(const UrlRecord &record) {
    return {record.Description, record.Url, record.AssociatedPassword, record.AssociatedEmail};
}

} // namespace

Form1::Form1(QWidget *parent)
    : Form1(QDir::currentPath(), parent) {}

Form1::Form1(const QString &dataFolder, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::Form1>()) {
    ui->setupUi(this);
    // "delete" is a C++ keyword, so the form file cannot use it as the member's name.
    ui->delete_->setObjectName(QStringLiteral("delete"));
    m_table = new ListTable({ui->List1, ui->List2, ui->List3, ui->List4}, this);
    for (int c = 0; c < m_table->columnCount(); ++c)
        m_table->column(c)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    ui->Command9->setMinimumWidth(300);
    connectTable();
    connectCommands();
    startUp(dataFolder);
    UpdateRowButtons();
    setFixedSize(900, 540);
}

Form1::~Form1() = default;

void Form1::connectTable() {
    // The description column leads when the pointer moves over any of the first three lists.
    m_table->setMouseMoveLeader(UrlColumn, DescriptionColumn);
    m_table->setMouseMoveLeader(PasswordColumn, DescriptionColumn);
    connect(m_table, &ListTable::clicked, this, &Form1::UpdateRowButtons);
    connect(m_table, &ListTable::doubleClicked, this, [this](int column) {
        if (column == PasswordColumn)
            Messages::information(this, QStringLiteral("Passwords"),
                                  QStringLiteral("If you want to copy the password to the "
                                                 "clipboard, do it through the Passwords window."));
        else if (column == EmailColumn)
            Messages::information(this, QStringLiteral("E-Mail"),
                                  QStringLiteral("If you want to send e-mail to this person, do "
                                                 "it through the E-Mail Addresses window."));
    });
}

void Form1::connectCommands() {
    connect(ui->update, &QAction::triggered, this, &Form1::updateDatabase);
    connect(ui->exit5, &QAction::triggered, this, &Form1::exitProgram);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Form1::commitData);
    connectPageCommands();
    connectHelpCommands();
    connectPasswordCommands();
    connectLaunchCommands();
    connectAddressCommands();
    connectUrlCommands();
    connectBookmarkCommands();
}

// ---- Start-up ----

void Form1::startUp(const QString &dataFolder) {
    m_state = AppState{};
    m_state.WorkingDirectory = dataFolder;
    m_state.PageFilePaths(1) = m_state.dataFilePath(AppState::pageFileName(1));
    m_state.BrowserFilePath = m_state.dataFilePath(QStringLiteral("browser.lf"));
    m_state.PasswordFilePath = m_state.dataFilePath(QStringLiteral("passwords.lf"));
    m_state.AddressFilePath = m_state.dataFilePath(QStringLiteral("email.lf"));
    m_state.PageNameFilePath = m_state.dataFilePath(QStringLiteral("pageno.lf"));

    loadPageNames();
    setPageButtonCaption(1);
    for (int k = 1; k <= m_state.PageCount; ++k)
        m_state.PageFilePaths(k) = m_state.dataFilePath(AppState::pageFileName(k));
    m_state.CurrentPage = 1;

    fillTableFromPage(1);

    loadChoices(m_state.PasswordFilePath, PasswordRecord::Size, m_state.PasswordChoices,
                m_state.PasswordChoiceCount,
                [](const QByteArray &r) { return PasswordRecord::fromBytes(r).Password; });
    loadChoices(m_state.AddressFilePath, AddressRecord::Size, m_state.EmailChoices,
                m_state.EmailChoiceCount,
                [](const QByteArray &r) { return AddressRecord::fromBytes(r).Name; });
}

bool Form1::loadPageNames() {
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    QList<QByteArray> records;
    const bool opened = file.ensureExists();
    const qint64 total = opened ? file.countRounded() : 0;
    if (!opened || !file.readRecords(qMin<qint64>(total, AppState::MaxPages), records)) {
        warnFileError(file.error());
        if (m_state.PageCount == 0)
            setUntitledPage();
        return false;
    }
    noteUnloadedRecords(UnloadedRecords::of(file, total, records.size()),
                        QStringLiteral("page names"));
    m_state.PageCount = int(records.size());
    for (int k = 1; k <= m_state.PageCount; ++k)
        m_state.PageNames(k) = PageNameRecord::fromBytes(records.at(k - 1)).PageName;
    if (m_state.PageCount > 0)
        return true;
    setUntitledPage();
    return writePageName(1);
}

void Form1::setUntitledPage() {
    m_state.PageCount = 1;
    m_state.PageNames(1) = FitToWidth(QStringLiteral("Untitled"), AppState::PageNameWidth);
}

bool Form1::writePageName(int n) {
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    if (!file.writeRecord(n, PageNameRecord{m_state.PageNames(n)}.toBytes())) {
        warnFileError(file.error());
        return false;
    }
    return true;
}

bool Form1::readRows(int page, QList<QStringList> &rows, QStringList &comments) {
    RecordFile file(m_state.PageFilePaths(page), UrlRecord::Size);
    QList<QByteArray> records;
    if (!file.ensureExists() ||
        !file.readRecords(qMin<qint64>(file.count(), AppState::MaxRows), records)) {
        warnFileError(file.error());
        return false;
    }
    noteUnloadedRecords(UnloadedRecords::of(file, file.count(), records.size()),
                        QStringLiteral("URLs"));
    rows.clear();
    comments.clear();
    for (const QByteArray &bytes : std::as_const(records)) {
        const UrlRecord record = UrlRecord::fromBytes(bytes);
        rows.append(rowOf(record));
        comments.append(TrimTrailingBlanks(record.Comment));
    }
    return true;
}

bool Form1::fillTableFromPage(int page) {
    QList<QStringList> rows;
    QStringList comments;
    if (!readRows(page, rows, comments))
        return false;
    showRows(rows, comments);
    return true;
}

void Form1::showRows(const QList<QStringList> &rows, const QStringList &comments) {
    m_table->setRows(rows);
    for (int k = 1; k <= rows.size(); ++k)
        m_state.RowComments(k) = comments.at(k - 1);
}

void Form1::loadChoices(const QString &path, int recordSize,
                        Table<QString, AppState::MaxChoices> &choices, int &count,
                        QString (*value)(const QByteArray &)) {
    RecordFile file(path, recordSize);
    QList<QByteArray> records;
    if (!file.ensureExists() ||
        !file.readRecords(qMin<qint64>(file.count(), AppState::MaxChoices), records)) {
        warnFileError(file.error());
    }
    count = 0;
    for (const QByteArray &record : std::as_const(records))
        choices(++count) = TrimTrailingBlanks(value(record));
}

void Form1::noteUnloadedRecords(const UnloadedRecords &unloaded, const QString &what) {
    if (NoteUnloadedRecords(m_state, unloaded))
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
    showOrKeepWarning(Messages::FileErrorTitle, Messages::fileErrorText(error));
}

void Form1::showStartUpWarnings() {
    for (const auto &[title, text] : std::exchange(m_startUpWarnings, {}))
        Messages::exclamation(this, title, text);
}

// ---- Page procedures ----

QString Form1::PageCaption(int n) const {
    return pageCaption(n, TrimTrailingBlanks(m_state.PageNames(n)));
}

QString Form1::pageCaption(int n, const QString &shownName) {
    return QStringLiteral("Page %1 - %2").arg(n).arg(shownName);
}

void Form1::setPageButtonCaption(int n) {
    showOnPageButton(PageCaption(n));
}

// A button reads "&" as the mark of its shortcut letter; a page name is shown as it is.
void Form1::showOnPageButton(const QString &caption) {
    QString text = caption;
    ui->Command9->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

bool Form1::ShowPage(int n) {
    RecordFile names(m_state.PageNameFilePath, PageNameRecord::Size);
    QByteArray name;
    QList<QStringList> rows;
    QStringList comments;
    if (!names.readRecord(n, name)) {
        warnFileError(names.error());
        return false;
    }
    if (!readRows(n, rows, comments))
        return false;
    m_state.CurrentPage = n;
    m_state.PageNames(n) = PageNameRecord::fromBytes(name).PageName;
    setPageButtonCaption(n);
    showRows(rows, comments);
    return true;
}

bool Form1::SaveCurrentPage() {
    const QString &path = m_state.PageFilePaths(m_state.CurrentPage);
    FileError error;
    if (!BackUpUnloadedRecords(m_state, path, error)) {
        warnFileError(error);
        return false;
    }
    QList<QByteArray> records;
    for (int k = 1; k <= m_table->rowCount(); ++k) {
        UrlRecord record;
        record.Description = m_table->text(k - 1, DescriptionColumn);
        record.Url = m_table->text(k - 1, UrlColumn);
        record.Comment = m_state.RowComments(k);
        record.AssociatedPassword = m_table->text(k - 1, PasswordColumn);
        record.AssociatedEmail = m_table->text(k - 1, EmailColumn);
        records.append(record.toBytes());
    }
    RecordFile file(path, UrlRecord::Size);
    if (!file.replaceWhole(records)) {
        warnFileError(file.error());
        return false;
    }
    return true;
}

bool Form1::LeavePage() {
    return SaveCurrentPage() && writePageName(m_state.CurrentPage);
}

void Form1::UpdateRowButtons() {
    const bool selected = m_table->selectedRow() >= 0;
    for (QPushButton *button : {ui->Command3, ui->Command4, ui->Command6, ui->Command7})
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
    if (!m_startUpWarnings.isEmpty())
        QTimer::singleShot(0, this, &Form1::showStartUpWarnings);
}

void Form1::activate() {
    if (m_state.UrlEditAccepted)
        applyUrlEdit();
    UpdateRowButtons();
}

void Form1::applyUrlEdit() {
    const int row = m_table->selectedRow();
    if (row >= 0) {
        m_table->setText(row, DescriptionColumn, m_state.EditedDescription);
        m_table->setText(row, UrlColumn, m_state.EditedUrl);
        m_table->setText(row, PasswordColumn, NoneIfEmpty(m_state.EditedPassword));
        m_table->setText(row, EmailColumn, NoneIfEmpty(m_state.EditedEmail));
    }
    m_state.UrlEditAccepted = false;
}

// ---- Saving and exit ----

void Form1::updateDatabase() {
    if (SaveCurrentPage())
        Messages::information(this, QStringLiteral("Update Database"),
                              QStringLiteral("The database has been updated."));
}

void Form1::exitProgram() {
    m_state.ExitConfirmed = true;
    if (Messages::askYesNo(this, ExitTitle, ExitQuestion, QMessageBox::Yes) &&
        (SaveCurrentPage() || Messages::askCloseWithoutSaving(this, ExitTitle))) {
        close();
        return;
    }
    m_state.ExitConfirmed = false;
}

bool Form1::saveForClosing() {
    bool saved = SaveCurrentPage();
    for (int k = 1; saved && k <= m_state.PageCount; ++k)
        saved = writePageName(k);
    return saved;
}

void Form1::closeEvent(QCloseEvent *event) {
    if (m_state.ExitConfirmed || m_ending ||
        (Messages::askYesNo(this, ExitTitle, ExitQuestion, QMessageBox::Yes) &&
         (saveForClosing() || Messages::askCloseWithoutSaving(this, ExitTitle)))) {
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
    emit sessionEnding();
    saveForClosing();
    clearCopiedPassword();
    QCoreApplication::exit(0);
}

void Form1::commitData(QSessionManager &manager) {
    if (!manager.allowsInteraction()) {
        endSession();
        return;
    }
    if (!Messages::askYesNo(this, ExitTitle, ExitQuestion, QMessageBox::Yes)) {
        manager.cancel();
        return;
    }
    emit sessionEnding();
    if (!(saveForClosing() || Messages::askCloseWithoutSaving(this, ExitTitle))) {
        manager.cancel();
        return;
    }
    m_ending = true;
    clearCopiedPassword();
    manager.release();
}
