#include "main/form1.h"
#include "ui_form1.h"

#include "data/recordfile.h"
#include "data/records.h"
#include "data/textutil.h"
#include "main/form16.h"
#include "main/form17.h"
#include "main/form18.h"
#include "ui/listtable.h"
#include "ui/messages.h"

namespace {

const QString Untitled = QStringLiteral("Untitled");

} // namespace

void Form1::connectPageCommands() {
    connect(ui->Command8, &QPushButton::clicked, this, &Form1::goBack);
    connect(ui->Command10, &QPushButton::clicked, this, &Form1::goNext);
    connect(ui->Command9, &QPushButton::clicked, this, &Form1::openPagePicker);
    connect(ui->newpage, &QAction::triggered, this, &Form1::addNewPage);
    connect(ui->renamepage, &QAction::triggered, this, &Form1::openRenameDialog);
    connect(ui->deletepage, &QAction::triggered, this, &Form1::deletePage);
    connect(ui->clearpage, &QAction::triggered, this, &Form1::clearPage);
}

void Form1::setPageFilePath(int n) {
    m_state.PageFilePaths(n) = m_state.dataFilePath(AppState::pageFileName(n));
}

// ---- Navigation ----

void Form1::goBack() {
    if (m_state.CurrentPage < 2)
        return;
    goToPage(m_state.CurrentPage - 1);
}

void Form1::goNext() {
    if (m_state.CurrentPage >= m_state.PageCount)
        return;
    goToPage(m_state.CurrentPage + 1);
}

bool Form1::goToPage(int n) {
    if (!LeavePage() || !ShowPage(n))
        return false;
    UpdateRowButtons();
    return true;
}

void Form1::openPagePicker() {
    if (!m_form18)
        m_form18 = new Form18(this);
    runModal(m_form18);
}

// ---- Adding and renaming ----

void Form1::addNewPage() {
    if (!LeavePage())
        return;
    if (m_state.PageCount >= AppState::MaxPages) {
        Messages::exclamation(this, QStringLiteral("Add New Page"),
                              QStringLiteral("Linkfold holds at most %1 pages. Delete a page "
                                             "before you add a new one.")
                                  .arg(AppState::MaxPages));
        return;
    }
    if (!m_form16)
        m_form16 = new Form16(this);
    runModal(m_form16);
}

bool Form1::createPage(const QString &typedName) {
    const int n = m_state.PageCount + 1;
    m_state.PageNames(n) = FitToWidth(typedName, AppState::PageNameWidth);
    if (!writePageName(n))
        return false;
    m_state.PageCount = n;
    m_state.CurrentPage = n;
    setPageButtonCaption(n);
    setPageFilePath(n);
    // The new page's file is created at its first save.
    m_table->clear();
    return true;
}

void Form1::openRenameDialog() {
    if (!m_form17)
        m_form17 = new Form17(this);
    runModal(m_form17);
}

bool Form1::renameCurrentPage(const QString &typedName) {
    const int n = m_state.CurrentPage;
    const QString previous = m_state.PageNames(n);
    m_state.PageNames(n) =
        FitToWidth(typedName.isEmpty() ? Untitled : typedName, AppState::PageNameWidth);
    if (!writePageName(n)) {
        m_state.PageNames(n) = previous;
        return false;
    }
    // A name of blanks only is stored as typed but shown as "Untitled" until the page is shown
    // again.
    QString shown = TrimTrailingBlanks(m_state.PageNames(n));
    if (shown.isEmpty())
        shown = Untitled;
    showOnPageButton(pageCaption(n, shown));
    return true;
}

// ---- Deleting ----

void Form1::deletePage() {
    if (m_state.PageCount == 1) {
        Messages::exclamation(this, QStringLiteral("Cannot Delete Page"),
                              QStringLiteral("You need at least one page to work with!"));
        return;
    }
    if (Messages::askYesNo(this, QStringLiteral("Delete Page"),
                           QStringLiteral("Are you sure you want to delete this page? If you do "
                                          "so, all the URLs on this page will be lost."),
                           QMessageBox::No))
        removeCurrentPage();
}

// The rows on screen belong to the deleted page and are not saved. The names are written first,
// so that a page-name file that cannot be written stops the deletion before any page file moves;
// after a later failure the names are written again as the page files then stand.
void Form1::removeCurrentPage() {
    const int page = m_state.CurrentPage;
    const int count = m_state.PageCount;
    if (!backUpBeforeDeletion(page) || !writePageNames(count, page))
        return;
    int moved = 0;
    if (!closePageGap(page, count, moved) || !removePageFile(count)) {
        abandonDeletion(page, count, moved > 0);
        return;
    }
    showPageAfterDeletion(page, count);
}

bool Form1::backUpBeforeDeletion(int page) {
    FileError error;
    if (BackUpUnloadedRecords(m_state, m_state.PageNameFilePath, error) &&
        BackUpUnloadedRecords(m_state, m_state.PageFilePaths(page), error))
        return true;
    warnFileError(error);
    return false;
}

// Replaces the page-name file whole with the names of pages 1 ... count, leaving out page
// `skipped` (0 for none).
bool Form1::writePageNames(int count, int skipped) {
    QList<QByteArray> records;
    for (int k = 1; k <= count; ++k) {
        if (k != skipped)
            records.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    }
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    if (!file.replaceWhole(records)) {
        warnFileError(file.error());
        return false;
    }
    return true;
}

// Moves every page after the given one down by one number, its name along with its file, so
// that PageNames describes the page files on disk after each step.
bool Form1::closePageGap(int page, int count, int &moved) {
    for (int k = page + 1; k <= count; ++k) {
        RecordFile file(m_state.PageFilePaths(k), UrlRecord::Size);
        if (!file.copyOver(m_state.PageFilePaths(k - 1))) {
            warnFileError(file.error());
            return false;
        }
        m_state.PageNames(k - 1) = m_state.PageNames(k);
        ++moved;
    }
    return true;
}

bool Form1::removePageFile(int n) {
    RecordFile file(m_state.PageFilePaths(n), UrlRecord::Size);
    if (!file.remove()) {
        warnFileError(file.error());
        return false;
    }
    return true;
}

// The page count stays; the page-name file names the page files as they now stand, and when a
// later page has taken the current page's number, the table shows it.
void Form1::abandonDeletion(int page, int count, bool pagesMoved) {
    writePageNames(count, 0);
    if (!pagesMoved)
        return;
    fillTableFromPage(page);
    setPageButtonCaption(page);
}

void Form1::showPageAfterDeletion(int page, int count) {
    m_table->clear();
    if (page == count)
        --m_state.CurrentPage;
    --m_state.PageCount;
    fillTableFromPage(m_state.CurrentPage);
    setPageButtonCaption(m_state.CurrentPage);
}

// ---- Clearing ----

void Form1::clearPage() {
    if (!Messages::askYesNo(this, QStringLiteral("Clear Page"),
                            QStringLiteral("Are you sure you want to clear this page? If you do "
                                           "so, all the URLs on this page will lost."),
                            QMessageBox::No))
        return;
    for (int k = 1; k <= m_table->rowCount(); ++k)
        m_state.RowComments(k).clear();
    m_table->clear();
}
