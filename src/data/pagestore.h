// SPDX-License-Identifier: MIT
#pragma once

#include "data/appstate.h"
#include "data/recordfile.h"
#include "data/records.h"

#include <QList>
#include <QString>

#include <functional>

// A page that an import makes.
struct NewPage {
    QString name;
    QList<UrlRecord> rows;
};

// The pages on disk: the page files and the page-name file that AppState names, kept in step
// with PageNames, PageCount and CurrentPage. A failure leaves the state as it was where it can
// and its reason in error(); telling the user is the caller's part.
class PageStore {
public:
    explicit PageStore(AppState &state);

    // Every page name into PageNames and PageCount, with the path of every page's file; the
    // "Untitled" record is written when the file holds none.
    [[nodiscard]] bool loadPageNames();
    [[nodiscard]] bool readPageName(int n, QString &name);
    [[nodiscard]] bool writePageName(int n);
    // The first records of page n's file, as many as a page holds.
    [[nodiscard]] bool readPage(int n, QList<UrlRecord> &records);
    // Replaces page n's file whole, keeping a copy first when it holds records never loaded.
    [[nodiscard]] bool savePage(int n, const QList<UrlRecord> &records);

    // Writes the pages' files whole from number `first` on, then the page-name file whole with
    // their names, so that a process ended on the way leaves either none of them or all that
    // were written. `written` tells how many files were written before the first that failed;
    // they are counted, unless the names failed.
    [[nodiscard]] bool writeImportedPages(int first, const QList<NewPage> &pages, int &written);

    // Appends a page of the typed name and makes it current; its file comes with its first save.
    // A file of that number left by an import cut short is emptied first, never shown.
    [[nodiscard]] bool addPage(const QString &typedName);
    // Gives the current page the typed name, "Untitled" for an empty one.
    [[nodiscard]] bool renameCurrentPage(const QString &typedName);

    // Removes the current page and moves every later page down by one number, as one step: a
    // deletion cut short by a failure is undone, one cut short by the end of the process is
    // finished by finishInterruptedDeletion().
    enum class Deletion { Deleted, NothingChanged };
    [[nodiscard]] Deletion deleteCurrentPage();
    // Puts a page of this name and these rows at number `page`, moving every page from there on
    // up by one, as one step with the same journal as a deletion. The page on screen must have
    // been saved: its file may change its number.
    [[nodiscard]] bool insertPage(int page, const QString &name, const QList<UrlRecord> &rows);
    // Removes the pages from number `first` on, the last pages there are: the names first, then
    // their files. Removing them all leaves one empty "Untitled" page.
    [[nodiscard]] bool removePagesFrom(int first);
    // Start-up, before the names are read: finishes a deletion or an insertion that its journal
    // shows unfinished.
    [[nodiscard]] bool finishInterruptedDeletion();
    // The journal of a deletion, a file of Linkfold's own beside the page-name file. A journal
    // of the name earlier versions gave it (the page-name file's name and ".journal") is
    // finished too.
    QString journalPath() const;

    // "Page n - name", the name without its trailing blanks.
    QString caption(int n) const;
    static QString caption(int n, const QString &shownName);

    // Called after each write of the page-name file, whether it failed or not, so that a watch
    // of the file can tell this program's writes from others'.
    void setPageNamesWritten(std::function<void()> written) {
        m_pageNamesWritten = std::move(written);
    }

    const FileError &error() const { return m_error; }
    // The files found since the last call of which a load left something out, each told once.
    QList<UnloadedRecords> takeUnloaded();

private:
    bool fail(const FileError &error);
    void noteUnloaded(const UnloadedRecords &unloaded);
    void setUntitledPage();
    void setPageFilePath(int n);

    QString pagePath(int n) const;
    int writeImportedPageFiles(int first, const QList<NewPage> &pages);
    QString setAsidePath(int page) const;
    QString legacyJournalPath() const;
    QString legacySetAsidePath(int page) const;
    [[nodiscard]] bool adoptLegacySetAside(int page);
    [[nodiscard]] bool backUpBeforeDeletion(int page);
    [[nodiscard]] bool makePageFiles(int page, int count);
    [[nodiscard]] bool writeJournal(int page, int count, const QList<QByteArray> &names);
    [[nodiscard]] bool writePageNames(const QList<QByteArray> &names);
    [[nodiscard]] bool movePages(int page, int count, int from, int &done);
    int movesDone(int page, int count) const;
    [[nodiscard]] bool finishDeletion(int page, const QString &journalFile);
    void undoDeletion(int page, int count, int done);
    [[nodiscard]] bool movePagesUp(int page, int count, int from, int &done);
    int movesUpDone(int page, int count) const;
    [[nodiscard]] bool finishInsertion(const QList<QByteArray> &names, const QString &journalFile);
    void undoInsertion(int page, int count, int done);

    void tellPageNamesWritten() const;

    AppState &m_state;
    FileError m_error;
    std::function<void()> m_pageNamesWritten;
    QList<UnloadedRecords> m_unloaded;
};
