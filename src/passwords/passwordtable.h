#pragma once

class ListTable;

// The password book's table as its window shows it: login name, password and expiry date.
namespace PasswordTable {

enum Column { LoginNameColumn, PasswordColumn, ExpiryDateColumn };

enum class SortKey { LoginName, Password, ExpiryDate };

// Puts the rows in ascending order of the key, each row moved whole; rows with equal keys keep
// their order. Login names and passwords are compared as they stand, trailing blanks included.
void Sort(ListTable &table, SortKey key);

} // namespace PasswordTable
