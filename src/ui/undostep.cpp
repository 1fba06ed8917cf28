// SPDX-License-Identifier: MIT
#include "ui/undostep.h"

#include <QUndoStack>

#include <memory>

// Makes, undoes and redoes changes that can fail, keeping the stack's index in line with the data.
// The step's own function runs first, and the stack moves only after it returns true.
UndoStep::UndoStep(const QString &text, int page)
    : m_page(page) {
    setText(text);
}

FunctionStep::FunctionStep(const QString &text, std::function<bool()> revert,
                           std::function<bool()> reapply, int page)
    : UndoStep(text, page)
    , m_revert(std::move(revert))
    , m_reapply(std::move(reapply)) {}

bool PerformStep(QUndoStack &stack, UndoStep *step) {
    // Owns the step until the stack takes it: a step that fails is deleted on return.
    std::unique_ptr<UndoStep> owned(step);
    if (!step->reapply())
        return false;
    stack.push(owned.release());
    return true;
}

UndoStep *StepToUndo(const QUndoStack &stack) {
    if (!stack.canUndo())
        return nullptr;
    // The cast holds only while every command pushed is an UndoStep. With index 2 of three steps,
    // command 1 is undone next and command 2 redone next.
    return static_cast<UndoStep *>(const_cast<QUndoCommand *>(stack.command(stack.index() - 1)));
}

UndoStep *StepToRedo(const QUndoStack &stack) {
    if (!stack.canRedo())
        return nullptr;
    return static_cast<UndoStep *>(const_cast<QUndoCommand *>(stack.command(stack.index())));
}

bool UndoLast(QUndoStack &stack) {
    UndoStep *step = StepToUndo(stack);
    if (!step || !step->revert())
        return false;
    stack.undo();
    return true;
}

bool RedoNext(QUndoStack &stack) {
    UndoStep *step = StepToRedo(stack);
    if (!step || !step->reapply())
        return false;
    stack.redo();
    return true;
}
