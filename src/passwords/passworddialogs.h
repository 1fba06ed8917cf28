#pragma once

#include "ui/passwordclipboard.h"

#include <QObject>
#include <QPointer>

class Form7;
class Form8;
class Form14;
class QWidget;
struct AppState;

// The Add, Edit and Sort dialogs of the password book and its clipboard copies. The Passwords
// window is made afresh at each opening, but these are kept for the run, so they belong to the
// window that opens the book.
class PasswordDialogs : public QObject {
    Q_OBJECT

public:
    PasswordDialogs(QWidget *owner, AppState &state);
    ~PasswordDialogs() override;

    Form7 &addDialog();
    Form8 &editDialog();
    Form14 &sortDialog();
    PasswordClipboard &clipboard() { return m_clipboard; }

private:
    QWidget *m_owner;
    AppState &m_state;
    QPointer<Form7> m_form7;
    QPointer<Form8> m_form8;
    QPointer<Form14> m_form14;
    PasswordClipboard m_clipboard;
};
