#pragma once

class ListTable;

// The columns of the Email Addresses window's table: List1, List2 and List3.
enum AddressColumn { NameColumn, EmailAddressColumn, MailingDateColumn };

// Orders the rows by name as the table holds it, trailing blanks included.
void SortAddressesByName(ListTable &table);
// Orders the rows by the date key of their mailing date.
void SortAddressesByMailingDate(ListTable &table);
