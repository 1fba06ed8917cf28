// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/textutil.h"
#include "main/form16.h"
#include "main/form18.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/rowschange.h"
#include "ui/undostep.h"

#include <utility>

namespace {

QString quotedName(const QString &name) {
    return QStringLiteral("\u201C%1\u201D").arg(TrimTrailingBlanks(name));
}

} // namespace

void Form1::connectPageCommands() {
    connect(m_backButton, &QPushButton::clicked, this, &Form1::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &Form1::goNext);
    connect(m_pageButton, &QPushButton::clicked, this, &Form1::openPagePicker);
    connect(ui->newpage, &QAction::triggered, this, changing(&Form1::addNewPage));
    connect(ui->renamepage, &QAction::triggered, this, changing(&Form1::openRenameDialog));
    connect(ui->deletepage, &QAction::triggered, this, changing(&Form1::deletePage));
    connect(ui->clearpage, &QAction::triggered, this, changing(&Form1::clearPage));
}

// ---- Navigation ----

void Form1::goBack() {
    if (m_state.CurrentPage < 2)
        return;
    (void)goToPage(m_state.CurrentPage - 1); // a failure has been shown; the page stays
}

void Form1::goNext() {
    if (m_state.CurrentPage >= m_state.PageCount)
        return;
    (void)goToPage(m_state.CurrentPage + 1); // a failure has been shown; the page stays
}

bool Form1::goToPage(int n) {
    if (!LeavePage() || !ShowPage(n))
        return false;
    UpdateRowButtons();
    return true;
}

bool Form1::bringOnScreen(int n) {
    return n == m_state.CurrentPage || goToPage(n);
}

// The picker lists the names as stored, so they are read again each time it opens.
void Form1::openPagePicker() {
    if (!m_form18) {
        m_form18 = new Form18(this);
        connect(m_form18, &Form18::pageChosen, this, [this](int n) {
            if (goToPage(n))
                m_form18->accept();
        });
    }
    // On a read failure, already reported, the picker lists the names known so far.
    (void)loadPageNames();
    QStringList captions;
    for (int k = 1; k <= m_state.PageCount; ++k)
        captions.append(PageCaption(k));
    m_form18->setPages(captions);
    runModal(m_form18);
}

// ---- Adding and renaming ----

void Form1::addNewPage() {
    if (!LeavePage())
        return;
    if (m_state.PageCount >= AppState::MaxPages) {
        Messages::exclamation(this, tr("Add New Page"),
                              tr("Linkfold holds at most %1 pages. Delete a page "
                                 "before you add a new one.")
                                  .arg(AppState::MaxPages));
        return;
    }
    if (!m_form16) {
        m_form16 = new Form16(this);
        connect(m_form16, &Form16::nameChosen, this, &Form1::createPage);
    }
    runModal(m_form16);
}

// On a failed write the warning is shown and the dialog stays for another try or Cancel.
void Form1::createPage(const QString &typedName) {
    const int n = m_state.PageCount + 1;
    auto *step = new FunctionStep(
        tr("Add New Page %1").arg(quotedName(typedName)),
        [this, n] { return bringOnScreen(n) && removeCurrentPage(); },
        // The page on screen has been left before the dialog opened.
        [this, typedName, again = false]() mutable {
            return (!std::exchange(again, true) || LeavePage()) && addPageNamed(typedName);
        });
    if (PerformStep(m_undo, step))
        m_form16->accept();
}

bool Form1::addPageNamed(const QString &typedName) {
    if (!reported(m_pages.addPage(typedName)))
        return false;
    setPageButtonCaption(m_state.CurrentPage);
    // The new page's file is created at its first save.
    m_table->clear();
    trackPage();
    return true;
}

void Form1::openRenameDialog() {
    if (!m_form17) {
        m_form17 = new Form17(this);
        connect(m_form17, &Form17::nameChosen, this, &Form1::renameCurrentPage);
    }
    runModal(m_form17);
}

void Form1::renameCurrentPage(const QString &typedName) {
    const int n = m_state.CurrentPage;
    const QString previous = m_state.PageNames(n);
    auto *step = new FunctionStep(
        tr("Rename Page %1").arg(quotedName(previous)),
        [this, n, previous] { return bringOnScreen(n) && renamePage(previous); },
        [this, n, typedName] { return bringOnScreen(n) && renamePage(typedName); });
    if (PerformStep(m_undo, step))
        m_form17->accept();
}

bool Form1::renamePage(const QString &typedName) {
    if (!reported(m_pages.renameCurrentPage(typedName)))
        return false;
    // A name of blanks only is stored as typed but shown as "Untitled" until the page is shown
    // again.
    const int n = m_state.CurrentPage;
    QString shown = TrimTrailingBlanks(m_state.PageNames(n));
    if (shown.isEmpty())
        shown = QStringLiteral("Untitled");
    showOnPageButton(PageStore::caption(n, shown));
    return true;
}

// ---- Deleting ----

void Form1::deletePage() {
    if (m_state.PageCount == 1) {
        Messages::exclamation(this, tr("Cannot Delete Page"),
                              tr("You need at least one page to work with!"));
        return;
    }
    if (!Messages::askYesNo(this, tr("Delete Page"),
                            tr("Are you sure you want to delete this page? If you do "
                               "so, all the URLs on this page will be lost."),
                            QMessageBox::No))
        return;
    const int n = m_state.CurrentPage;
    const QString name = m_state.PageNames(n);
    const QList<UrlRecord> rows = m_page.records();
    (void)PerformStep(m_undo, new FunctionStep(
                                  tr("Delete Page %1").arg(quotedName(name)),
                                  [this, n, name, rows] { return putPageBack(n, name, rows); },
                                  [this, n] { return bringOnScreen(n) && removeCurrentPage(); }));
}

// The rows on screen belong to the deleted page and are not saved. Their recovery file goes
// first: once the later pages have moved down, it would stand for the next page's changes.
bool Form1::removeCurrentPage() {
    m_recovery.discard();
    if (!reported(m_pages.deleteCurrentPage() == PageStore::Deletion::Deleted)) {
        m_recovery.noteChange();
        return false;
    }
    m_table->clear();
    trackPage();
    // On a read failure, already reported, the page shows empty.
    (void)fillTableFromPage(m_state.CurrentPage);
    setPageButtonCaption(m_state.CurrentPage);
    return true;
}

// The page on screen is saved first: its file may move up a number.
bool Form1::putPageBack(int n, const QString &name, const QList<UrlRecord> &rows) {
    if (!LeavePage() || !reported(m_pages.insertPage(n, name, rows)))
        return false;
    // On a read failure, already reported, the page on screen stays.
    (void)ShowPage(n);
    return true;
}

// ---- Clearing ----

void Form1::clearPage() {
    if (!Messages::askYesNo(this, tr("Clear Page"),
                            tr("Are you sure you want to clear this page? If you do "
                               "so, all the URLs on this page will lost."),
                            QMessageBox::No))
        return;
    // The row buttons stay as they were.
    (void)PerformStep(
        m_undo, RowsChange<UrlRecord>::reset(
                    m_page, *m_table,
                    tr("Clear Page %1").arg(quotedName(m_state.PageNames(m_state.CurrentPage))),
                    m_page.records(), {}, m_state.CurrentPage));
}
