#pragma once

class ListTable;
struct AppState;

// The main window's table of URL entries: description, URL, associated password and e-mail.
namespace UrlTable {

enum Column { DescriptionColumn, UrlColumn, PasswordColumn, EmailColumn };

// Puts the rows in ascending order of one column, each row moved whole with its comment slot in
// RowComments; rows with equal keys keep their order.
void Sort(ListTable &table, AppState &state, Column key);

} // namespace UrlTable
