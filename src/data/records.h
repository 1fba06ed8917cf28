// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The fixed-width records of the data files. Text fields are Windows-1252, placed at the left
// and filled with blanks or cut to their width; reading a field yields all of its characters,
// trailing blanks included.

// What the URL table and the password book hold in place of an empty description, association
// or login name.
inline const QString EmptyMarker = QStringLiteral("NONE");

// One row of a page: "urls N.lf".
struct UrlRecord {
    static constexpr int Size = 890;
    static constexpr int DescriptionWidth = 120;
    static constexpr int UrlWidth = 260;
    static constexpr int CommentWidth = 400;
    static constexpr int AssociatedPasswordWidth = 50;
    static constexpr int AssociatedEmailWidth = 60;

    QString Description;
    QString Url;
    QString Comment;
    QString AssociatedPassword;
    QString AssociatedEmail;

    QByteArray toBytes() const;
    static UrlRecord fromBytes(QByteArrayView bytes);
};

// The name of one page: "pageno.lf".
struct PageNameRecord {
    static constexpr int Size = 50;

    QString PageName;

    QByteArray toBytes() const;
    static PageNameRecord fromBytes(QByteArrayView bytes);
};

// One entry of the password book: "passwords.lf".
struct PasswordRecord {
    static constexpr int Size = 125;
    static constexpr int LoginNameWidth = 50;
    static constexpr int PasswordWidth = 50;
    static constexpr int ExpiryDateWidth = 25;

    QString LoginName;
    QString Password;
    QString ExpiryDate;

    QByteArray toBytes() const;
    static PasswordRecord fromBytes(QByteArrayView bytes);
    // The fields in file order, as the book window's columns show them.
    QStringList fields() const;
    static PasswordRecord fromFields(const QStringList &fields);
};

// One entry of the address book: "email.lf".
struct AddressRecord {
    static constexpr int Size = 145;
    static constexpr int NameWidth = 60;
    static constexpr int EmailAddressWidth = 60;
    static constexpr int MailingDateWidth = 25;

    QString Name;
    QString EmailAddress;
    QString MailingDate;

    QByteArray toBytes() const;
    static AddressRecord fromBytes(QByteArrayView bytes);
    // The fields in file order, as the book window's columns show them.
    QStringList fields() const;
    static AddressRecord fromFields(const QStringList &fields);
};

// The browser's path: "browser.lf", a 16-bit little-endian byte count, the path, zero filler.
struct BrowserRecord {
    static constexpr int Size = 128;
    static constexpr int MaxPathBytes = Size - 2;

    QString Path;

    // Whether the path fits the record whole; a path that does not must never be stored.
    static bool fits(const QString &path);
    QByteArray toBytes() const;
    // An empty path when the record is shorter than its count, or the count is 0.
    static BrowserRecord fromBytes(QByteArrayView bytes);
};
