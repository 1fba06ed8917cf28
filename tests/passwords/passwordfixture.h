// SPDX-License-Identifier: MIT
#pragma once

#include "data/rowmodel.h"
#include "ui/listtable.h"

#include <QByteArray>
#include <QListView>
#include <QStringList>

// One record of the password file, built byte by byte: 50, 50 and 25 characters.
inline QByteArray passwordRecord(const QByteArray &login, const QByteArray &password,
                                 const QByteArray &expiry) {
    return login.leftJustified(50, ' ', true) + password.leftJustified(50, ' ', true) +
           expiry.leftJustified(25, ' ', true);
}

// A password table of three lists, as the Passwords window holds it, for the dialogs that work
// on it.
class PasswordLists {
public:
    explicit PasswordLists(const QList<QStringList> &rows = {})
        : m_table({&m_login, &m_password, &m_expiry}, &m_book) {
        for (const QStringList &row : rows)
            m_table.appendRow(row);
    }
    ListTable &table() { return m_table; }
    QList<QStringList> rows() const {
        QList<QStringList> rows;
        for (int r = 0; r < m_table.rowCount(); ++r)
            rows.append({m_table.text(r, 0), m_table.text(r, 1), m_table.text(r, 2)});
        return rows;
    }

private:
    PasswordModel m_book;
    QListView m_login;
    QListView m_password;
    QListView m_expiry;
    ListTable m_table;
};
