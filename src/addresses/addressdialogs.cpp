// SPDX-License-Identifier: MIT
#include "addresses/addressdialogs.h"

#include "addresses/form10.h"
#include "addresses/form11.h"
#include "addresses/form15.h"

// Makes each dialog at its first request and returns that same one afterwards; the owner is Qt
// parent to this object and the dialogs, and deletes them all.
AddressDialogs::AddressDialogs(QWidget *owner)
    : QObject(owner)
    , m_owner(owner) {}

Form10 &AddressDialogs::addDialog() {
    // The QPointer turns null if the dialog is deleted, so the next call makes a new one.
    if (!m_addDialog)
        m_addDialog = new Form10(m_owner);
    return *m_addDialog;
}

Form11 &AddressDialogs::editDialog() {
    if (!m_editDialog)
        m_editDialog = new Form11(m_owner);
    return *m_editDialog;
}

Form15 &AddressDialogs::sortDialog() {
    if (!m_sortDialog)
        m_sortDialog = new Form15(m_owner);
    return *m_sortDialog;
}
