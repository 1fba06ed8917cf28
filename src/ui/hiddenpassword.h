// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLineEdit;

// A password on screen is read over a shoulder: while passwords are not shown, each stands as
// the same row of bullets, whatever its length, and a screen reader says so.
inline const QString HiddenPasswordText = QString(8, QChar(0x2022));
QString HiddenPasswordName();

// Gives a password box a checkable eye button (objectName "showpassword") that shows or hides
// what the box holds; the box starts shown or hidden as the button says.
void AddRevealButton(QLineEdit *box, bool shown);
// Shows or hides a password box that has the button, and checks the button to match.
void SetPasswordShown(QLineEdit *box, bool shown);
