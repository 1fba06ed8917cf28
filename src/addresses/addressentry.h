// SPDX-License-Identifier: MIT
#pragma once

class QLineEdit;
class QWidget;

// Whether both boxes of an address dialog hold text (blanks count); otherwise says so and puts
// the focus in the name box.
bool AddressEntryComplete(QWidget *dialog, QLineEdit *name, QLineEdit *address);
