// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QAbstractButton;
class QKeySequence;
class QSize;
class QWidget;

// The window flags of the program's dialogs: a caption with a close box, no minimise or
// maximise button, a fixed border.
constexpr Qt::WindowFlags DialogWindowFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A window of a fixed size keeps its designed size where that fits the available area of its
// screen, with room for a window frame. On a smaller screen it takes the room there is: its
// lists and wide buttons give up their designed sizes, down to what their contents need.
void FixSizeToScreen(QWidget *window, const QSize &designed);
// A window the user may resize starts within the room of its screen: on a small screen its
// lists and wide buttons give up their designed minimum sizes.
void FitToScreen(QWidget *window);

// The room the available area of the window's screen leaves for the window within its frame.
QSize ScreenRoom(const QWidget *window);

// Places a window in the middle of the screen it is shown on.
void CentreOnScreen(QWidget *window);

// Lets a key press a button while its window is active, leaving the caption without a mnemonic.
// The key is the button's tool tip, so that it can be found.
void SetButtonShortcut(QAbstractButton *button, const QKeySequence &key);
