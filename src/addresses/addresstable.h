// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class RowModel;

// The columns of the Email Addresses window's table: List1, List2 and List3.
enum AddressColumn { NameColumn, EmailAddressColumn, MailingDateColumn };

enum class AddressSortKey { Name, MailingDate };

// The order of the rows by name as the table holds it, trailing blanks included, or by the date
// key of their mailing date; rows with equal keys keep their order.
QList<int> AddressSortOrder(const RowModel &book, AddressSortKey key);
