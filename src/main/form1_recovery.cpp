// SPDX-License-Identifier: MIT
#include "main/form1.h"

#include "data/datafolderwatcher.h"
#include "data/textutil.h"
#include "ui/bookwindow.h"
#include "ui/listtable.h"
#include "ui/messages.h"

namespace {

const char *const RestoreTitle = QT_TRANSLATE_NOOP("Form1", "Restore Unsaved Changes");

} // namespace

// ---- Keeping the page's changes ----

void Form1::trackPage() {
    const QString path = m_state.PageFilePaths(m_state.CurrentPage);
    m_recovery.track(RecoveryFile(path, UrlRecord::Size), [this] { return pageRecords(); });
    if (m_watcher)
        m_watcher->note(path);
}

QList<QByteArray> Form1::pageRecords() const {
    QList<QByteArray> records;
    for (const UrlRecord &record : tableRecords())
        records.append(record.toBytes());
    return records;
}

// ---- Restoring at start-up ----

// A recovery file that its data file was saved after is left over from a save that the end of
// the process cut short, and goes at once, as does one of a page that no longer exists. The
// others wait until the window shows.
void Form1::findRecoveredChanges(bool pageNamesRead) {
    QList<RecoveredChanges> found;
    for (int k = 1; k <= AppState::MaxPages; ++k)
        found.append(
            {RecoveryFile(m_state.dataFilePath(AppState::pageFileName(k)), UrlRecord::Size), k});
    found.append({RecoveryFile(m_state.PasswordFilePath, PasswordRecord::Size), 0});
    found.append({RecoveryFile(m_state.AddressFilePath, AddressRecord::Size), 0});
    for (RecoveredChanges &changes : found) {
        const RecoveryFile::Standing standing = changes.copy.standing();
        const bool pageKnown = changes.page <= m_state.PageCount;
        if (standing == RecoveryFile::Standing::Missing || (!pageKnown && !pageNamesRead))
            continue;
        if (standing == RecoveryFile::Standing::Fresh && pageKnown)
            m_recovered.append(changes);
        else
            (void)changes.copy.remove(); // a copy that stays is found again at the next start
    }
}

void Form1::offerRecoveredChanges() {
    for (RecoveredChanges &changes : std::exchange(m_recovered, {})) {
        const bool passwords = changes.copy.dataFilePath() == m_state.PasswordFilePath;
        QString what;
        if (changes.page > 0)
            what = tr("page “%1”").arg(TrimTrailingBlanks(m_state.PageNames(changes.page)));
        else
            what = passwords ? tr("the password book") : tr("the address book");
        if (!Messages::askYesNo(this, tr(RestoreTitle),
                                tr("Linkfold did not end normally. Restore the changes "
                                   "made to %1 since it was last saved?")
                                    .arg(what),
                                QMessageBox::Yes)) {
            (void)changes.copy.remove(); // a copy that stays is offered again at the next start
        } else if (changes.page > 0) {
            restorePage(changes.page, changes.copy);
        } else if (passwords) {
            openPasswords(BookOpening::WithRecoveredChanges);
        } else {
            openAddresses(BookOpening::WithRecoveredChanges);
        }
    }
}

// The page is shown with the changes, unsaved as they were; the page on screen is left first
// when it holds changes of its own.
void Form1::restorePage(int n, RecoveryFile &copy) {
    QList<QByteArray> bytes;
    if (!copy.read(AppState::MaxRows, bytes)) {
        warnFileError(copy.error());
        return;
    }
    if (n != m_state.CurrentPage && !(m_recovery.hasChanges() ? goToPage(n) : ShowPage(n)))
        return;
    QList<UrlRecord> records;
    for (const QByteArray &record : std::as_const(bytes))
        records.append(UrlRecord::fromBytes(record));
    fillRows(records);
    UpdateRowButtons();
}
