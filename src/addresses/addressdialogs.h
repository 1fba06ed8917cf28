#pragma once

#include <QObject>

struct AppState;
class Form10;
class Form11;
class Form15;
class QWidget;

// The dialogs of the Email Addresses window. The window is made afresh at each opening, but
// its dialogs are created on first use and then only hidden and shown again for the rest of the
// run, keeping their state (the sort option) in between.
class AddressDialogs : public QObject {
    Q_OBJECT

public:
    // The dialogs are children of dialogParent, which outlives every Email Addresses window.
    AddressDialogs(AppState &state, QWidget *dialogParent);

    Form10 &form10();
    Form11 &form11();
    Form15 &form15();

private:
    AppState &m_state;
    QWidget *m_dialogParent;
    Form10 *m_form10 = nullptr;
    Form11 *m_form11 = nullptr;
    Form15 *m_form15 = nullptr;
};
