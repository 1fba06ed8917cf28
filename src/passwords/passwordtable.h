// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class RowModel;

// The password book's table as its window shows it: login name, password and expiry date.
namespace PasswordTable {

enum Column { LoginNameColumn, PasswordColumn, ExpiryDateColumn };

enum class SortKey { LoginName, Password, ExpiryDate };

// The order that puts the rows in ascending order of the key; rows with equal keys keep their
// order. Login names and passwords are compared as they stand, trailing blanks included.
QList<int> SortOrder(const RowModel &book, SortKey key);

} // namespace PasswordTable
