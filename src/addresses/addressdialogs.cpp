#include "addresses/addressdialogs.h"

#include "addresses/form10.h"
#include "addresses/form11.h"
#include "addresses/form15.h"

AddressDialogs::AddressDialogs(AppState &state, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_state(state)
    , m_dialogParent(dialogParent) {}

Form10 &AddressDialogs::form10() {
    if (!m_form10)
        m_form10 = new Form10(m_dialogParent);
    return *m_form10;
}

Form11 &AddressDialogs::form11() {
    if (!m_form11)
        m_form11 = new Form11(m_state, m_dialogParent);
    return *m_form11;
}

Form15 &AddressDialogs::form15() {
    if (!m_form15)
        m_form15 = new Form15(m_dialogParent);
    return *m_form15;
}
