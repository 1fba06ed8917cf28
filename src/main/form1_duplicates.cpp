// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/duplicateurls.h"
#include "main/form24.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/undostep.h"
#include "urls/urlsearch.h"

#include <QSet>

#include <algorithm>

namespace {

QList<int> pagesOf(const QList<PageEntry> &entries) {
    QList<int> pages;
    for (const PageEntry &entry : entries) {
        if (!pages.contains(entry.page))
            pages.append(entry.page);
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

// How many of the URLs have every entry among those chosen.
int wholeGroupsAmong(const QList<DuplicateGroup> &groups, const QList<PageEntry> &chosen) {
    QSet<std::pair<int, int>> places;
    for (const PageEntry &entry : chosen)
        places.insert({entry.page, entry.row});
    return int(
        std::count_if(groups.cbegin(), groups.cend(), [&places](const DuplicateGroup &group) {
            return std::all_of(group.entries.cbegin(), group.entries.cend(),
                               [&places](const PageEntry &entry) {
                                   return places.contains({entry.page, entry.row});
                               });
        }));
}

} // namespace

void Form1::connectDuplicateCommands() {
    connect(ui->findduplicates, &QAction::triggered, this, &Form1::openFindDuplicates);
}

void Form1::openFindDuplicates() {
    if (!LeavePage())
        return;
    if (!m_form24) {
        m_form24 = new Form24(this);
        connect(m_form24, &Form24::deleteRequested, this, &Form1::deleteDuplicates);
    }
    listDuplicates();
    runModal(m_form24);
    if (m_form24->result() != QDialog::Accepted)
        return;
    const PageEntry &chosen = m_form24->chosen();
    showFoundUrl({chosen.page, chosen.row, {}, {}, {}});
}

// The page on screen as its rows hold it, which is as its file does until a deletion here.
void Form1::listDuplicates() {
    QList<QList<UrlRecord>> pages;
    QStringList captions;
    for (int k = 1; k <= m_state.PageCount; ++k) {
        QList<UrlRecord> records;
        if (!readPageOrTable(k, records))
            records.clear(); // told; the page is left out
        pages.append(records);
        captions.append(PageCaption(k));
    }
    m_form24->setGroups(DuplicateUrlGroups(pages), captions);
}

void Form1::deleteDuplicates(QList<PageEntry> entries) {
    if (refusesChange() || !askDeleteDuplicates(entries))
        return;
    std::sort(entries.begin(), entries.end(), [](const PageEntry &a, const PageEntry &b) {
        return std::pair(a.page, a.row) < std::pair(b.page, b.row);
    });
    const QList<int> pages = pagesOf(entries);
    const QString text = entries.size() == 1 ? tr("Delete a Duplicate URL")
                                             : tr("Delete %1 Duplicate URLs").arg(entries.size());
    // A step of one page goes to it to be undone, where the entries are seen coming back.
    auto *step = new FunctionStep(
        text, [this, entries] { return restoreEntries(entries); },
        [this, entries] { return removeEntries(entries); }, pages.size() == 1 ? pages.first() : 0);
    // A failure has been told, and nothing changed: the list stays as it is.
    if (!PerformStep(m_undo, step))
        return;
    UpdateRowButtons();
    listDuplicates();
}

// Asked as Delete URL asks; taking away every entry of a URL is said in so many words.
bool Form1::askDeleteDuplicates(const QList<PageEntry> &entries) {
    if (entries.size() == 1)
        return Messages::askYesNoAbout(
            m_form24, tr("Delete URL"), tr("Are you sure you want to delete this URL?"),
            ShownDescription(entries.first().record.Description), QMessageBox::No);
    QString text = tr("Are you sure you want to delete these %1 URLs?").arg(entries.size());
    const int whole = wholeGroupsAmong(m_form24->groups(), entries);
    if (whole == 1)
        text += QStringLiteral("\n\n") +
                tr("Among them are all the entries of one URL: no page will hold it any more.");
    else if (whole > 1)
        text += QStringLiteral("\n\n") +
                tr("Among them are all the entries of %1 URLs: no page will hold those any more.")
                    .arg(whole);
    return Messages::askYesNo(m_form24, tr("Delete URLs"), text, QMessageBox::No);
}

bool Form1::removeEntries(const QList<PageEntry> &entries) {
    return changePagesOf(entries, [&entries](int page, QList<UrlRecord> rows) {
        for (int row : RowsOfEntries(rows, entries, page))
            rows.removeAt(row);
        return rows;
    });
}

// Each entry comes back at its row, the rows below it moving down as they moved up.
bool Form1::restoreEntries(const QList<PageEntry> &entries) {
    const bool shown = changePagesOf(entries, [&entries](int page, QList<UrlRecord> rows) {
        for (const PageEntry &entry : entries) {
            if (entry.page == page)
                rows.insert(std::min(entry.row - 1, int(rows.size())), entry.record);
        }
        return rows;
    });
    const auto onScreen =
        std::find_if(entries.cbegin(), entries.cend(),
                     [this](const PageEntry &e) { return e.page == m_state.CurrentPage; });
    if (shown && onScreen != entries.cend()) {
        const int row = std::min(onScreen->row - 1, m_page.rows() - 1);
        m_table->selectRow(row);
        m_table->showRow(row);
    }
    return shown;
}

bool Form1::changePagesOf(
    const QList<PageEntry> &entries,
    const std::function<QList<UrlRecord>(int page, QList<UrlRecord> rows)> &change) {
    QList<std::pair<int, QList<UrlRecord>>> written;
    const auto putBack = [this, &written] {
        for (const auto &[page, rows] : std::as_const(written))
            (void)writePageRecords(page, rows); // a failure has been told; nothing more can be done
        return false;
    };
    bool onScreen = false;
    for (int page : pagesOf(entries)) {
        if (page == m_state.CurrentPage) {
            onScreen = true;
            continue;
        }
        QList<UrlRecord> rows;
        if (!readPageRecords(page, rows) || !writePageRecords(page, change(page, rows)))
            return putBack();
        written.append({page, rows});
    }
    if (onScreen)
        m_page.setRecords(change(m_state.CurrentPage, m_page.records()));
    return true;
}
