#pragma once

#include <Qt>

class QAbstractButton;
class QKeySequence;
class QWidget;

// The window flags of the program's dialogs: a caption with a close box, no minimise or
// maximise button, a fixed border.
constexpr Qt::WindowFlags DialogWindowFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Places a window in the middle of the screen it is shown on.
void CentreOnScreen(QWidget *window);

// Lets a key press a button while its window is active, leaving the caption without a mnemonic.
// The key is the button's tool tip, so that it can be found.
void SetButtonShortcut(QAbstractButton *button, const QKeySequence &key);
