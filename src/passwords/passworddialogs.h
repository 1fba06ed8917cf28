// SPDX-License-Identifier: MIT
#pragma once

#include "ui/passwordclipboard.h"

#include <QObject>
#include <QPointer>

class Form7;
class Form8;
class Form14;
class QWidget;

// The Add, Edit and Sort dialogs of the password book and its clipboard copies. The Passwords
// window is made afresh at each opening, but these are kept for the run, keeping their state
// (the sort option) in between: they are created on first use as children of the owner, which
// outlives every Passwords window.
class PasswordDialogs : public QObject {
    Q_OBJECT

public:
    explicit PasswordDialogs(QWidget *owner);

    Form7 &addDialog();
    Form8 &editDialog();
    Form14 &sortDialog();
    PasswordClipboard &clipboard() { return m_clipboard; }

private:
    QWidget *m_owner;
    QPointer<Form7> m_addDialog;
    QPointer<Form8> m_editDialog;
    QPointer<Form14> m_sortDialog;
    PasswordClipboard m_clipboard;
};
