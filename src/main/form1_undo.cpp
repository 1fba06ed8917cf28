// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "ui/listtable.h"
#include "ui/undostep.h"

namespace {

// Far more than a session of sorting takes back, and a bound on what the steps keep.
constexpr int UndoLimit = 500;

} // namespace

void Form1::connectEditCommands() {
    m_undo.setUndoLimit(UndoLimit);
    ui->redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(ui->undo, &QAction::triggered, this, &Form1::undoStep);
    connect(ui->redo, &QAction::triggered, this, &Form1::redoStep);
    connect(&m_undo, &QUndoStack::indexChanged, this, &Form1::updateEditCommands);
    updateEditCommands();
}

void Form1::updateEditCommands() {
    ui->undo->setEnabled(m_undo.canUndo());
    ui->undo->setText(m_undo.canUndo() ? tr("&Undo %1").arg(m_undo.undoText()) : tr("&Undo"));
    ui->redo->setEnabled(m_undo.canRedo());
    ui->redo->setText(m_undo.canRedo() ? tr("&Redo %1").arg(m_undo.redoText()) : tr("&Redo"));
}

bool Form1::showPageOf(const UndoStep *step) {
    return !step || step->page() == 0 || bringOnScreen(step->page());
}

void Form1::undoStep() {
    if (m_watcher)
        forgetStepsOfPagesChangedOutside();
    if (showPageOf(StepToUndo(m_undo)))
        (void)UndoLast(m_undo); // a failure has been shown; the step stays to be undone
    UpdateRowButtons();
}

void Form1::redoStep() {
    if (m_watcher)
        forgetStepsOfPagesChangedOutside();
    if (showPageOf(StepToRedo(m_undo)))
        (void)RedoNext(m_undo); // a failure has been shown; the step stays to be redone
    UpdateRowButtons();
}

void Form1::changeRows(UndoStep *step) {
    (void)PerformStep(m_undo, step); // a change of rows on screen does not fail
    UpdateRowButtons();
}
