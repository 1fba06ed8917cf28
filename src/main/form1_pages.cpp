#include "main/form1.h"
#include "ui_form1.h"

#include "data/textutil.h"
#include "main/form16.h"
#include "main/form17.h"
#include "main/form18.h"
#include "ui/listtable.h"
#include "ui/messages.h"

void Form1::connectPageCommands() {
    connect(ui->Command8, &QPushButton::clicked, this, &Form1::goBack);
    connect(ui->Command10, &QPushButton::clicked, this, &Form1::goNext);
    connect(ui->Command9, &QPushButton::clicked, this, &Form1::openPagePicker);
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
    if (!reported(m_pages.addPage(typedName)))
        return;
    setPageButtonCaption(m_state.CurrentPage);
    // The new page's file is created at its first save.
    m_table->clear();
    trackPage();
    m_form16->accept();
}

void Form1::openRenameDialog() {
    if (!m_form17) {
        m_form17 = new Form17(this);
        connect(m_form17, &Form17::nameChosen, this, &Form1::renameCurrentPage);
    }
    runModal(m_form17);
}

void Form1::renameCurrentPage(const QString &typedName) {
    if (!reported(m_pages.renameCurrentPage(typedName)))
        return;
    // A name of blanks only is stored as typed but shown as "Untitled" until the page is shown
    // again.
    const int n = m_state.CurrentPage;
    QString shown = TrimTrailingBlanks(m_state.PageNames(n));
    if (shown.isEmpty())
        shown = QStringLiteral("Untitled");
    showOnPageButton(PageStore::caption(n, shown));
    m_form17->accept();
}

// ---- Deleting ----

void Form1::deletePage() {
    if (m_state.PageCount == 1) {
        Messages::exclamation(this, tr("Cannot Delete Page"),
                              tr("You need at least one page to work with!"));
        return;
    }
    if (Messages::askYesNo(this, tr("Delete Page"),
                           tr("Are you sure you want to delete this page? If you do "
                              "so, all the URLs on this page will be lost."),
                           QMessageBox::No))
        removeCurrentPage();
}

// The rows on screen belong to the deleted page and are not saved. Their recovery file goes
// first: once the later pages have moved down, it would stand for the next page's changes.
void Form1::removeCurrentPage() {
    m_recovery.discard();
    if (!reported(m_pages.deleteCurrentPage() == PageStore::Deletion::Deleted)) {
        m_recovery.noteChange();
        return;
    }
    m_table->clear();
    trackPage();
    // On a read failure, already reported, the page shows empty.
    (void)fillTableFromPage(m_state.CurrentPage);
    setPageButtonCaption(m_state.CurrentPage);
}

// ---- Clearing ----

void Form1::clearPage() {
    if (!Messages::askYesNo(this, tr("Clear Page"),
                            tr("Are you sure you want to clear this page? If you do "
                               "so, all the URLs on this page will lost."),
                            QMessageBox::No))
        return;
    for (int k = 1; k <= m_table->rowCount(); ++k)
        m_state.RowComments(k).clear();
    m_table->clear();
}
