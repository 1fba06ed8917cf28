// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class Form10;
class Form11;
class Form15;
class QWidget;

// The Add, Edit and Sort dialogs of the address book. The Email Addresses window is made afresh
// at each opening, but these are kept for the run, keeping their state (the sort option) in
// between: they are created on first use as children of the owner, which outlives every Email
// Addresses window.
class AddressDialogs : public QObject {
    Q_OBJECT

public:
    explicit AddressDialogs(QWidget *owner);

    Form10 &addDialog();
    Form11 &editDialog();
    Form15 &sortDialog();

private:
    QWidget *m_owner;
    QPointer<Form10> m_addDialog;
    QPointer<Form11> m_editDialog;
    QPointer<Form15> m_sortDialog;
};
