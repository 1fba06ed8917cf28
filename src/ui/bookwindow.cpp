// SPDX-License-Identifier: MIT
#include "ui/bookwindow.h"

#include "ui/activationrepaint.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/outsidechanges.h"
#include "ui/sessionend.h"
#include "ui/undostep.h"

#include <QAction>
#include <QFileInfo>
#include <QShowEvent>
#include <QWindow>

BookWindow::BookWindow(const QString &title, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , m_title(title) {
    addEditCommands();
}

void BookWindow::addEditCommands() {
    auto *undo = new QAction(tr("Undo"), this);
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto *redo = new QAction(tr("Redo"), this);
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {undo, redo})
        action->setShortcutContext(Qt::WindowShortcut);
    addActions({undo, redo});
    connect(undo, &QAction::triggered, this, &BookWindow::undoStep);
    connect(redo, &QAction::triggered, this, &BookWindow::redoStep);
}

void BookWindow::changeRows(UndoStep *step) {
    (void)PerformStep(m_undo, step); // a change of rows in the window does not fail
    activate();
}

void BookWindow::undoStep() {
    (void)UndoLast(m_undo); // nothing to undo, or a change of rows, which does not fail
    activate();
}

void BookWindow::redoStep() {
    (void)RedoNext(m_undo); // nothing to redo, or a change of rows, which does not fail
    activate();
}

bool BookWindow::refusesChange() {
    if (m_readOnlyFolder.isEmpty())
        return false;
    Messages::readOnlyFolder(this, m_readOnlyFolder);
    return true;
}

void BookWindow::setTable(ListTable *table) {
    m_table = table;
    SkipSameColourActivationRepaints(*m_table);
    m_table->setToolTips([table](int row) { return table->fieldsText(row); });
    connect(m_table, &ListTable::rowsChanged, &m_recovery, &RecoveryKeeper::noteChange);
}

// In a folder that cannot be written every change was refused: the file holds the table.
void BookWindow::done(int result) {
    FileError error;
    if (!m_sessionEnded && m_readOnlyFolder.isEmpty()) {
        checkOutsideChange();
        if (writeBook(error)) {
            m_recovery.saved();
        } else {
            Messages::fileError(this, error);
            if (!Messages::askCloseWithoutSaving(this, m_title))
                return;
            m_recovery.discard();
        }
    }
    QDialog::done(result);
}

// Nobody is there to answer a message when the session ends; what could not be saved stays in
// the recovery file for the next start.
void BookWindow::endSession(SessionEnd &end) {
    FileError error;
    if (m_readOnlyFolder.isEmpty()) {
        checkOutsideChange(false);
        if (writeBook(error)) {
            m_recovery.saved();
        } else {
            end.fileError(error);
            m_recovery.flush();
        }
    }
    m_sessionEnded = true;
    QDialog::done(Rejected);
}

void BookWindow::checkOutsideChange(bool canAsk) {
    if (m_path.isEmpty() || !m_readOnlyFolder.isEmpty() || FileStamp::of(m_path) == m_stamp)
        return;
    QList<QByteArray> theirs;
    if (!m_readFile(theirs))
        return; // looked at again before the book is written
    m_stamp = FileStamp::of(m_path);
    if (theirs == m_recovery.savedRecords())
        return;
    if (!m_recovery.hasChanges()) {
        showKeepingSelection(theirs);
        m_recovery.fileNowHolds(theirs);
        return;
    }
    const OutsideChanges::Answer answer =
        canAsk ? OutsideChanges::ask(this, QFileInfo(m_path).fileName())
               : OutsideChanges::Answer::KeepBoth;
    ConflictCopies::Merge merge;
    showKeepingSelection(OutsideChanges::settle(answer, m_recovery.current(), theirs,
                                                AppState::MaxBookRows, m_key, merge));
    m_recovery.fileNowHolds(theirs);
    if (canAsk)
        OutsideChanges::reportLeftOut(this, merge, QFileInfo(m_path).fileName(), m_describe);
}

// The entry selected stays selected where it is found again. The steps that Undo would take
// back refer to rows as they were, so they go.
void BookWindow::showKeepingSelection(const QList<QByteArray> &records) {
    m_undo.clear();
    const int selected = m_table->selectedRow();
    const QList<QByteArray> before = m_recovery.current();
    const QString key = selected >= 0 ? m_key(before.at(selected)) : QString();
    m_show(records);
    for (int row = 0; selected >= 0 && row < records.size(); ++row) {
        if (m_key(records.at(row)) == key) {
            m_table->selectRow(row);
            break;
        }
    }
    activate();
}

void BookWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

// The dialogs belong to the window that opens the book, so each is put over this one as it
// shows; making its native window any earlier would keep it from becoming the active window.
void BookWindow::runDialog(QDialog *dialog) {
    dialog->installEventFilter(this);
    dialog->exec();
    dialog->removeEventFilter(this);
    activate();
}

bool BookWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show) {
        if (QWindow *shown = static_cast<QWidget *>(watched)->windowHandle())
            shown->setTransientParent(windowHandle());
    }
    return QDialog::eventFilter(watched, event);
}
