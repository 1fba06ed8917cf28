// SPDX-License-Identifier: MIT
#include "passwords/passworddialogs.h"

#include "passwords/form14.h"
#include "passwords/form7.h"
#include "passwords/form8.h"

// Makes each dialog at its first request and gives the same one afterwards. The owner deletes them
// as their Qt parent, and a QPointer turns null when its dialog is gone.
PasswordDialogs::PasswordDialogs(QWidget *owner)
    : QObject(owner)
    , m_owner(owner) {}

Form7 &PasswordDialogs::addDialog() {
    if (!m_addDialog)
        m_addDialog = new Form7(m_owner);
    return *m_addDialog;
}

Form8 &PasswordDialogs::editDialog() {
    if (!m_editDialog)
        m_editDialog = new Form8(m_owner);
    return *m_editDialog;
}

Form14 &PasswordDialogs::sortDialog() {
    if (!m_sortDialog)
        m_sortDialog = new Form14(m_owner);
    return *m_sortDialog;
}
