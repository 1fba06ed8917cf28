// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUndoCommand>

#include <functional>

class QUndoStack;

// A change that can be undone. It is made, undone and made again through undoLast() and
// redoNext(), which move the stack only when the step succeeded: a change of files can fail, and
// a failed undo must leave the stack where the data are. The stack's own undo() and redo() do
// nothing, so that pushing a change that is already made does not make it again.
class UndoStep : public QUndoCommand {
public:
    // `page` is the number of the page whose rows the change is made in, 0 when the change goes
    // to no page on screen.
    explicit UndoStep(const QString &text, int page = 0);

    int page() const { return m_page; }

    [[nodiscard]] virtual bool revert() = 0;
    [[nodiscard]] virtual bool reapply() = 0;

    void undo() final {}
    void redo() final {}

private:
    int m_page;
};

// A step made of two functions, for changes that are not rows of a table.
class FunctionStep : public UndoStep {
public:
    FunctionStep(const QString &text, std::function<bool()> revert, std::function<bool()> reapply,
                 int page = 0);

    bool revert() override { return m_revert(); }
    bool reapply() override { return m_reapply(); }

private:
    std::function<bool()> m_revert;
    std::function<bool()> m_reapply;
};

// Makes the change and keeps it on the stack; false, with nothing kept, when it failed.
bool PerformStep(QUndoStack &stack, UndoStep *step);
// The step to be undone or redone next, null when there is none.
UndoStep *StepToUndo(const QUndoStack &stack);
UndoStep *StepToRedo(const QUndoStack &stack);
bool UndoLast(QUndoStack &stack);
bool RedoNext(QUndoStack &stack);
