#include "passwords/passworddialogs.h"

#include "passwords/form14.h"
#include "passwords/form7.h"
#include "passwords/form8.h"

PasswordDialogs::PasswordDialogs(QWidget *owner, AppState &state)
    : QObject(owner)
    , m_owner(owner)
    , m_state(state) {}

PasswordDialogs::~PasswordDialogs() {
    delete m_form7;
    delete m_form8;
    delete m_form14;
}

Form7 &PasswordDialogs::addDialog() {
    if (!m_form7)
        m_form7 = new Form7(m_owner);
    return *m_form7;
}

Form8 &PasswordDialogs::editDialog() {
    if (!m_form8)
        m_form8 = new Form8(m_state, m_owner);
    return *m_form8;
}

Form14 &PasswordDialogs::sortDialog() {
    if (!m_form14)
        m_form14 = new Form14(m_owner);
    return *m_form14;
}
