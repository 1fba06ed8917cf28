// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/ownfiles.h"
#include "data/textutil.h"
#include "links/linkchecker.h"
#include "links/linkresults.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "urls/form22.h"
#include "urls/form23.h"
#include "urls/urlsearch.h"
#include "urls/urltable.h"

#include <QSet>

using namespace UrlTable;

namespace {

const char *const ResultsTitle = QT_TRANSLATE_NOOP("Form1", "Link Check Results");

void showWindow(QWidget *window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void Form1::connectLinkCommands() {
    // The check keeps its results in the data folder, and its window edits and deletes entries.
    connect(ui->checklinks, &QAction::triggered, this, changing(&Form1::openCheckLinks));
}

void Form1::openCheckLinks() {
    if (!m_form22) {
        m_form22 = new Form22(this);
        connect(m_form22, &Form22::checkRequested, this, &Form1::checkChosenLinks);
        connect(m_form22, &Form22::lastResultsRequested, this, [this] {
            m_linkCheckAllPages = true;
            m_form22->hide();
            showLinkResults();
        });
        connect(m_form22, &Form22::cancelRequested, this, [this] { m_linkChecker->cancel(); });
    }
    showWindow(m_form22);
}

// Read at the first use; a file that cannot be read is told of and replaced by the next check.
LinkResults &Form1::linkResults() {
    if (!m_linkResults) {
        m_linkResults = std::make_unique<LinkResults>();
        FileError error;
        if (!m_linkResults->load(m_state.dataFilePath(OwnFiles::linkResultsName()), error))
            Messages::fileError(this, error);
    }
    return *m_linkResults;
}

void Form1::checkChosenLinks() {
    m_linkCheckAllPages = m_form22->allPages();
    const bool onlyUnchecked = m_form22->onlyUnchecked();
    QStringList urls;
    QSet<QString> taken;
    for (const LinkEntry &entry : linkEntries(m_linkCheckAllPages)) {
        const QString url = LinkResults::key(entry.url);
        if (!LinkChecker::isCheckable(url) || taken.contains(url) ||
            (onlyUnchecked && !linkResults().result(url).needsCheck()))
            continue;
        taken.insert(url);
        urls.append(url);
    }
    startLinkCheck(urls);
}

// Only the results are written while the check runs: the pages are read, never saved.
void Form1::startLinkCheck(const QStringList &urls) {
    if (!m_linkChecker) {
        m_linkChecker = new LinkChecker(LinkCheckLimits{}, this);
        connect(m_linkChecker, &LinkChecker::checked, this, &Form1::linkChecked);
        connect(m_linkChecker, &LinkChecker::finished, this, &Form1::linkCheckFinished);
    }
    (void)linkResults();
    openCheckLinks();
    m_form22->checkStarted(int(urls.size()));
    if (m_form23)
        m_form23->setChecking(true);
    m_linkChecker->start(urls);
}

void Form1::linkChecked(const QString &url, const LinkResult &result) {
    linkResults().set(url, result);
    m_form22->showProgress(m_linkChecker->done(), m_linkChecker->total(), m_linkChecker->broken());
}

void Form1::linkCheckFinished() {
    m_form22->checkEnded();
    m_form22->hide();
    saveLinkResults();
    showLinkResults();
}

void Form1::saveLinkResults() {
    FileError error;
    if (!linkResults().save(m_state.dataFilePath(OwnFiles::linkResultsName()), error))
        Messages::fileError(this, error);
}

Form23 *Form1::linkResultsWindow() {
    if (!m_form23) {
        m_form23 = new Form23(this);
        connect(m_form23, &Form23::goToRequested, this, &Form1::goToLinkEntry);
        connect(m_form23, &Form23::replaceRequested, this, &Form1::replaceLinkUrls);
        connect(m_form23, &Form23::deleteRequested, this, &Form1::deleteLinkEntry);
        connect(m_form23, &Form23::checkAgainRequested, this, &Form1::startLinkCheck);
    }
    return m_form23;
}

void Form1::showLinkResults() {
    Form23 *window = linkResultsWindow();
    window->setRows(linkResultRows());
    window->setChecking(m_linkChecker && m_linkChecker->isRunning());
    showWindow(window);
}

// The entries as they are now: an entry whose URL was edited since its check has no result.
QList<LinkResultRow> Form1::linkResultRows() {
    QList<LinkResultRow> rows;
    for (const LinkEntry &entry : linkEntries(m_linkCheckAllPages)) {
        LinkResultRow row{entry, {}};
        if (LinkChecker::isCheckable(entry.url))
            row.result = linkResults().result(entry.url);
        rows.append(row);
    }
    return rows;
}

QList<LinkEntry> Form1::linkEntries(bool allPages) {
    QList<LinkEntry> entries;
    const int first = allPages ? 1 : m_state.CurrentPage;
    const int last = allPages ? m_state.PageCount : m_state.CurrentPage;
    for (int page = first; page <= last; ++page) {
        QList<UrlRecord> records;
        if (!readPageOrTable(page, records))
            continue;
        for (int row = 1; row <= records.size(); ++row) {
            const UrlRecord &record = records.at(row - 1);
            entries.append({page, row, PageCaption(page), ShownDescription(record.Description),
                            TrimTrailingBlanks(record.Url)});
        }
    }
    return entries;
}

// The page on screen is read from the table, which may hold changes not yet saved.
bool Form1::readPageOrTable(int n, QList<UrlRecord> &records) {
    if (n == m_state.CurrentPage) {
        records = tableRecords();
        return true;
    }
    return readPageRecords(n, records);
}

// The row may have moved since the list was made: it is found by its URL, at its old place
// first. -1 when the page holds the URL no more.
int Form1::locateLinkEntry(const LinkEntry &entry, const QList<UrlRecord> &records) const {
    const auto holds = [&](int row) {
        return LinkResults::key(records.at(row).Url) == LinkResults::key(entry.url);
    };
    if (entry.row >= 1 && entry.row <= records.size() && holds(entry.row - 1))
        return entry.row - 1;
    for (int row = 0; row < records.size(); ++row)
        if (holds(row))
            return row;
    return -1;
}

// Reads the entry's page and finds its row there; -1, told, when the entry is gone.
int Form1::findLinkEntry(const LinkEntry &entry, QList<UrlRecord> &records) {
    if (entry.page > m_state.PageCount || !readPageOrTable(entry.page, records))
        return -1;
    const int row = locateLinkEntry(entry, records);
    if (row < 0)
        Messages::exclamation(m_form23, tr(ResultsTitle), tr("This URL is no longer on its page."));
    return row;
}

void Form1::goToLinkEntry(const LinkEntry &entry) {
    QList<UrlRecord> records;
    const int row = findLinkEntry(entry, records);
    if (row < 0)
        return;
    showFoundUrl({entry.page, row + 1, entry.pageCaption, entry.description, entry.url});
    activateWindow();
}

void Form1::replaceLinkUrls(const QList<LinkResultRow> &rows) {
    for (const LinkResultRow &row : rows)
        if (!replaceLinkUrl(row))
            break;
    saveLinkResults();
    showLinkResults();
}

// As an edit would: the page on screen changes in its table, any other in its file. The new URL
// answered at the end of its redirects, so it takes the old one's result as checked.
bool Form1::replaceLinkUrl(const LinkResultRow &row) {
    const QString newUrl = row.result.newUrl.toString(QUrl::FullyEncoded);
    if (newUrl.size() > UrlRecord::UrlWidth) {
        Messages::exclamation(m_form23, tr(ResultsTitle),
                              tr("The new URL is longer than the %1 characters an "
                                 "entry holds:\n%2")
                                  .arg(UrlRecord::UrlWidth)
                                  .arg(newUrl));
        return true;
    }
    QList<UrlRecord> records;
    const int index = findLinkEntry(row.entry, records);
    if (index < 0)
        return true;
    if (!replaceUrlOnPage(row.entry.page, records, index, newUrl))
        return false;
    LinkResult answered = row.result;
    answered.status = LinkResult::Status::Ok;
    answered.newUrl.clear();
    linkResults().set(newUrl, answered);
    return true;
}

void Form1::deleteLinkEntry(const LinkEntry &entry) {
    QList<UrlRecord> records;
    const int row = findLinkEntry(entry, records);
    if (row < 0)
        return;
    if (!Messages::askYesNo(m_form23, tr("Delete URL"),
                            tr("Are you sure you want to delete this URL?"), QMessageBox::No))
        return;
    if (!removeRowOnPage(entry.page, records, row))
        return;
    showLinkResults();
}
