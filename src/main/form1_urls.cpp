// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/datafolderwatcher.h"
#include "main/form18.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/rowschange.h"
#include "urls/form2.h"
#include "urls/form3.h"
#include "urls/form4.h"
#include "urls/urlsearch.h"
#include "urls/urltable.h"

#include <memory>
#include <numeric>

using namespace UrlTable;
using PageChange = RowsChange<UrlRecord>;

namespace {

// How a step names the entry it changes: “BBC News”.
QString quoted(const UrlRecord &entry) {
    return QStringLiteral("\u201C%1\u201D").arg(ShownDescription(entry.Description));
}

// The last row of the page that is the entry, field for field as stored; -1 when none is.
int lastRowOf(const QList<UrlRecord> &rows, const UrlRecord &entry) {
    const QByteArray stored = entry.toBytes();
    // The search runs from the end because appendToPage adds at the end. With rows A, B, A the
    // result is 2, so undoing a copy of A takes away the added one and leaves the earlier A in
    // place.
    for (int k = int(rows.size()) - 1; k >= 0; --k) {
        if (rows.at(k).toBytes() == stored)
            return k;
    }
    return -1;
}

} // namespace

// A menu action and its button share one handler, and each goes through changing() before the page
// is touched. The handlers themselves do not repeat that check, so a new command that changes rows
// needs the same wrapper.
void Form1::connectUrlCommands() {
    connect(ui->add, &QAction::triggered, this, changing(&Form1::openAddUrl));
    connect(m_addUrlButton, &QPushButton::clicked, this, changing(&Form1::openAddUrl));
    connect(ui->editurl, &QAction::triggered, this, changing(&Form1::openEditUrl));
    connect(m_editUrlButton, &QPushButton::clicked, this, changing(&Form1::openEditUrl));
    connect(ui->delete_, &QAction::triggered, this, changing(&Form1::deleteUrl));
    connect(m_deleteUrlButton, &QPushButton::clicked, this, changing(&Form1::deleteUrl));
    connect(ui->moveurl, &QAction::triggered, this, changing([this] { transferUrl(true); }));
    connect(ui->copyurl, &QAction::triggered, this, changing([this] { transferUrl(false); }));
    connect(ui->comment, &QAction::triggered, this, changing(&Form1::openCommentEditor));
    connect(m_commentButton, &QPushButton::clicked, this, changing(&Form1::openCommentEditor));
    connect(ui->sortbydescription, &QAction::triggered, this,
            changing([this] { sortRows(PageColumns::Description, tr("Sort by Description")); }));
    connect(ui->sortbypasswords, &QAction::triggered, this,
            changing([this] { sortRows(PageColumns::Password, tr("Sort by Passwords")); }));
    connect(ui->sortbyemail, &QAction::triggered, this,
            changing([this] { sortRows(PageColumns::Email, tr("Sort by E-Mail Addresses")); }));
}

void Form1::openAddUrl() {
    runModal(&addUrlDialog());
}

// The dialog is made at first use and then kept, with this window as its parent. Its signal is
// connected only at that moment; connecting at every opening would add an entry several times.
Form2 &Form1::addUrlDialog() {
    if (!m_form2) {
        m_form2 = new Form2(m_state, m_page, this);
        connect(m_form2, &Form2::entryAdded, this, &Form1::addUrl);
        m_form2->setSameUrlLookup([this](const QString &url) { return findSameUrl(url); });
    }
    return *m_form2;
}

void Form1::addUrl(const UrlRecord &record) {
    // The row count is the index just past the last row, so with 3 rows the new entry becomes row
    // 3.
    changeRows(PageChange::inserted(m_page, *m_table, tr("Add URL %1").arg(quoted(record)),
                                    m_page.rows(), record, m_state.CurrentPage));
}

void Form1::openEditUrl() {
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr("Edit URL"),
                              tr("Please select a URL to which you would like to edit."));
        return;
    }
    if (!m_form3)
        m_form3 = new Form3(m_state, this);
    m_form3->setEntry(m_page.record(row));
    // Set at every opening, since it captures the row being edited. That row is skipped in the
    // search, or an unchanged URL would be found as its own duplicate.
    m_form3->setSameUrlLookup([this, row](const QString &url) { return findSameUrl(url, row); });
    runModal(m_form3);
    // The index was taken before the dialog ran, so it is compared with the row count again before
    // the page is read at it.
    if (m_form3->result() != QDialog::Accepted || row >= m_page.rows())
        return;
    // The step gets the record both before and after the edit, so it can go either way. Its text
    // quotes the old description, as the page still holds the old record here.
    changeRows(PageChange::replaced(
        m_page, *m_table, tr("Edit URL %1").arg(quoted(m_page.record(row))), {row},
        {m_page.record(row)}, {m_form3->entry()}, row, m_state.CurrentPage));
}

std::optional<UrlPlace> Form1::findSameUrl(const QString &url, int skippedRow) {
    // The rows on screen are passed along with the page number, because they may hold changes that
    // the page's file does not have yet.
    return FindSameUrl(m_pages, m_state, m_page.records(), m_state.CurrentPage, url, skippedRow);
}

void Form1::deleteUrl() {
    const QString title = tr("Delete URL");
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(this, title, tr("Please select a URL you would like to delete."));
        return;
    }
    if (!Messages::askYesNoAbout(this, title, tr("Are you sure you want to delete this URL?"),
                                 ShownDescription(m_page.record(row).Description), QMessageBox::No))
        return;
    removeTableRow(row);
}

void Form1::transferUrl(bool move) {
    const QString title = move ? tr("Move URL to Page") : tr("Copy URL to Page");
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(this, title,
                              move ? tr("Please select a URL you would like to move.")
                                   : tr("Please select a URL you would like to copy."));
        return;
    }
    // The picker and transferRow are shared with rows dropped on the page button, so both ways
    // obey the same limits and make the same undo steps.
    const int target = choosePageFor(title, move);
    if (target > 0)
        transferRow(row, target, move, title);
}

// The page picker as a chooser of the page an entry goes to; 0 when none is chosen.
int Form1::choosePageFor(const QString &title, bool move) {
    // On a read failure, already reported, the picker lists the names known so far.
    (void)loadPageNames();
    QStringList captions;
    for (int k = 1; k <= m_state.PageCount; ++k)
        captions.append(PageCaption(k));
    Form18 picker(this);
    picker.setWindowTitle(title);
    picker.setPages(captions);
    picker.markCurrentPage(m_state.CurrentPage, !move);
    // Stays 0 when the picker is closed without a choice, which the callers take as a cancel. Page
    // numbers start at 1, so 0 cannot be a page.
    int chosen = 0;
    connect(&picker, &Form18::pageChosen, &picker, [&picker, &chosen](int n) {
        chosen = n;
        picker.accept();
    });
    runModal(&picker);
    return chosen;
}

// Within the current page the entry is added as a new last row, an ordinary change of rows. For
// another page the step is a pair of functions working on that page's file. A move's step carries
// the current page's number, so showPageOf brings that page on screen before undo or redo uses the
// row index. A copy's step carries 0, as it touches no row on screen and can be undone from any
// page.
void Form1::transferRow(int row, int target, bool move, const QString &title) {
    // A copy, not a reference: the step's functions keep the entry after its row has left the
    // page.
    const UrlRecord entry = m_page.record(row);
    const QString text = (move ? tr("Move URL %1") : tr("Copy URL %1")).arg(quoted(entry));
    if (target == m_state.CurrentPage) {
        if (m_page.rows() >= AppState::MaxRows)
            refuseFullPage(title, target);
        else
            changeRows(PageChange::inserted(m_page, *m_table, text, m_page.rows(), entry, target));
        return;
    }
    // For a move the entry is put back and saved first, and only then taken from the target. The
    // && stops at the first failure, so the entry may end up on both pages but is not lost from
    // both.
    const auto revert = [this, row, target, move, entry] {
        return (!move || putBackShownRow(row, entry)) && removeFromPage(target, entry);
    };
    // The target is written first and the row leaves the screen only after that succeeds, so a
    // full or unwritable target leaves the current page as it was.
    const auto reapply = [this, row, target, move, entry, title] {
        if (!appendToPage(target, entry, title))
            return false;
        if (move)
            m_page.remove(row);
        return true;
    };
    // A failure has been told; nothing changed.
    (void)PerformStep(m_undo,
                      new FunctionStep(text, revert, reapply, move ? m_state.CurrentPage : 0));
    UpdateRowButtons();
}

bool Form1::appendToPage(int page, const UrlRecord &entry, const QString &title) {
    QList<UrlRecord> rows;
    if (!reported(m_pages.readPage(page, rows)))
        return false;
    // The count comes from the file just read, so the limit is tested again at each redo, when the
    // target may have filled up since the first time.
    if (rows.size() >= AppState::MaxRows) {
        refuseFullPage(title, page);
        return false;
    }
    rows.append(entry);
    return writePageRecords(page, rows);
}

// The entry leaves the page it was copied or moved to; gone already, nothing is to be done.
bool Form1::removeFromPage(int page, const UrlRecord &entry) {
    QList<UrlRecord> rows;
    if (!reported(m_pages.readPage(page, rows)))
        return false;
    const int row = lastRowOf(rows, entry);
    if (row < 0)
        return true;
    rows.removeAt(row);
    return writePageRecords(page, rows);
}

// A moved entry comes back to the page on screen, which is saved with it before it leaves the
// other page.
bool Form1::putBackShownRow(int row, const UrlRecord &entry) {
    // The row must be in the page before the save, which writes the page as it stands. If the save
    // fails the row is taken out again, so the page matches the step, which stays on the stack to
    // be undone later.
    m_page.insert(row, entry);
    if (!SaveCurrentPage()) {
        m_page.remove(row);
        return false;
    }
    m_table->selectRow(row);
    m_table->showRow(row);
    return true;
}

void Form1::refuseFullPage(const QString &title, int page) {
    Messages::exclamation(this, title,
                          tr("Sorry, a page can hold at most %1 URLs, and %2 holds as many. "
                             "Please choose another page.")
                              .arg(AppState::MaxRows)
                              .arg(PageCaption(page)));
}

void Form1::removeTableRow(int row) {
    // The step keeps the record and its row index, so undo can put the entry back in its old
    // place.
    changeRows(PageChange::removed(m_page, *m_table,
                                   tr("Delete URL %1").arg(quoted(m_page.record(row))), row,
                                   m_page.record(row), m_state.CurrentPage));
}

bool Form1::replaceUrlOnPage(int page, QList<UrlRecord> &records, int row, const QString &url) {
    UrlRecord replaced = records.at(row);
    replaced.Url = url;
    // Built before the caller's list is changed, because the step needs the old record as its
    // state before. The list is then updated for changeRowsOnPage to save, and the caller's copy
    // stays in line with the page.
    auto *step = PageChange::replaced(m_page, *m_table, tr("Replace URL %1").arg(quoted(replaced)),
                                      {row}, {records.at(row)}, {replaced}, row, page);
    records[row] = replaced;
    return changeRowsOnPage(step, page, records);
}

bool Form1::removeRowOnPage(int page, QList<UrlRecord> &records, int row) {
    // The record must be taken before removeAt: afterwards the same index would name the next
    // entry, or lie past the end for the last row.
    auto *step =
        PageChange::removed(m_page, *m_table, tr("Delete URL %1").arg(quoted(records.at(row))), row,
                            records.at(row), page);
    records.removeAt(row);
    return changeRowsOnPage(step, page, records);
}

// The page on screen changes in its rows; any other in its file, saved with `records`, which
// hold the change already.
bool Form1::changeRowsOnPage(UndoStep *step, int page, QList<UrlRecord> &records) {
    if (page == m_state.CurrentPage) {
        changeRows(step);
        return true;
    }
    // Owned here until the file is written, so a failed write deletes the step and Undo offers
    // nothing that did not happen.
    std::unique_ptr<UndoStep> owned(step);
    if (!writePageRecords(page, records))
        return false;
    // QUndoStack::push calls redo at once, so the step must be told beforehand that its change is
    // already in the file. The cast holds because both callers build the step as a PageChange.
    static_cast<PageChange *>(step)->madeInFile();
    // The stack takes ownership of the step, hence release.
    m_undo.push(owned.release());
    return true;
}

void Form1::openCommentEditor() {
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(
            this, tr("Insert Comment"),
            tr("Please select a URL to which you would like to attach a comment."));
        return;
    }
    Form4 editor(m_page.record(row).Description, m_page.comment(row), this);
    runModal(&editor);
    if (editor.result() != QDialog::Accepted)
        return;
    // The markers of every row are brought up to date, so any row may change.
    const QList<UrlRecord> commented = WithComment(m_page.records(), row, editor.comment());
    QList<int> rows;
    QList<UrlRecord> before;
    QList<UrlRecord> after;
    for (int k = 0; k < commented.size(); ++k) {
        // Only rows that differ go into the step, plus the commented row itself, so the lists are
        // never empty. If row 2 gets the comment and the marker in row 4 changes with it, rows is
        // {2, 4}, and before and after hold their records in the same order.
        if (commented.at(k).Description != m_page.record(k).Description ||
            commented.at(k).Comment != m_page.comment(k) || k == row) {
            rows.append(k);
            before.append(m_page.record(k));
            after.append(commented.at(k));
        }
    }
    changeRows(PageChange::replaced(m_page, *m_table,
                                    tr("Comment %1").arg(quoted(m_page.record(row))), rows, before,
                                    after, row, m_state.CurrentPage));
}

void Form1::sortRows(PageColumns::Column column, const QString &text) {
    // Sorting is handed over as an order of rows, the same kind of step as a dragged row, so one
    // Undo takes back the whole sort.
    changeRows(PageChange::reordered(m_page, *m_table, text, m_page.sortOrder(column),
                                     m_state.CurrentPage));
}

void Form1::reorderRow(int row, int to) {
    // Staying in place makes no step, so Undo gets no entry without effect. The range checks also
    // cover a queued drop that arrives after the page has become shorter.
    if (to == row || row < 0 || row >= m_page.rows() || to < 0 || to >= m_page.rows())
        return;
    QList<int> order(m_page.rows());
    std::iota(order.begin(), order.end(), 0);
    // Each place in the list names the old row that comes to stand there. With four rows, moving
    // row 0 to 2 turns 0, 1, 2, 3 into 1, 2, 0, 3, so the target is the row's final index, counted
    // after it was taken out.
    order.move(row, to);
    changeRows(PageChange::reordered(m_page, *m_table,
                                     tr("Move %1").arg(quoted(m_page.record(row))), order,
                                     m_state.CurrentPage));
}
