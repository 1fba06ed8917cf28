// SPDX-License-Identifier: MIT
#include "addresses/addressentry.h"

#include "ui/messages.h"

#include <QCoreApplication>
#include <QLineEdit>

// Keeps an add or edit dialog open while a box is empty: Form10 and Form11 call it first on OK,
// and false makes them return with their entry untouched. The name box gets the focus even when
// only the address is missing.
bool AddressEntryComplete(QWidget *dialog, QLineEdit *name, QLineEdit *address) {
    if (!name->text().isEmpty() && !address->text().isEmpty())
        return true;
    Messages::exclamation(
        dialog, QCoreApplication::translate("AddressEntry", "Incomplete Entry"),
        QCoreApplication::translate("AddressEntry",
                                    "Please fill in the new name and corresponding e-mail "
                                    "address."));
    name->setFocus();
    return false;
}
