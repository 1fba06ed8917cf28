// SPDX-License-Identifier: MIT
#include "datafolder.h"

#include "data/appstate.h"
#include "data/records.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace BenchData {
namespace {

// A text of the given width that starts with the row's descending number among rows.
QString filled(const QString &prefix, int row, int width, int rows = Rows) {
    // Padding to the width of the largest number keeps text order equal to number order. With 100
    // rows the largest is 99, raised to three digits: row 0 gets "099" and row 99 gets "000". With
    // 10 000 rows it is 9999: row 0 gets "9999" and row 9999 "0000".
    const int digits = int(QString::number(rows - 1).size());
    QString text = prefix + QStringLiteral("%1 ").arg(rows - 1 - row, std::max(digits, 3), 10,
                                                      QLatin1Char('0'));
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    // The letter depends on the position in the text, so position 30 gets letter 30 % 26 = 4, an
    // "e". A prefix already longer than the width is left as it is; nothing is cut here.
    while (text.size() < width)
        text.append(letters.at(text.size() % letters.size()));
    return text;
}

// Two-digit years 89 down to 20, 19 down to 00, 99 down to 90: descending in the book's
// date order.
QString dateOf(int row, int leadingBlanks) {
    const int year = (89 - row + 100) % 100;
    // The day runs from 28 down to 1, so it fits any month. Month and day are not padded: row 13
    // gives 11/15/76 after its blanks.
    return QString(leadingBlanks, QLatin1Char(' ')) + QStringLiteral("%1/%2/%3")
                                                          .arg(12 - row % 12)
                                                          .arg(28 - row % 28)
                                                          .arg(year, 2, 10, QLatin1Char('0'));
}

} // namespace

// Every field carries the page's number, so that a page shown in place of another changes
// every line of every column.
QByteArray pageFile(int page) {
    QByteArray bytes;
    // Puts the page number into the prefix before `filled` adds the row's number, so page 7, row 0
    // with "Site %1 " starts "Site 7 099 lmno".
    const auto pageFilled = [page](const QString &prefix, int row, int width) {
        return filled(prefix.arg(page), row, width);
    };
    for (int row = 0; row < Rows; ++row) {
        UrlRecord record;
        record.Description =
            pageFilled(QStringLiteral("Site %1 "), row, UrlRecord::DescriptionWidth);
        record.Url =
            pageFilled(QStringLiteral("https://www.example.com/%1/"), row, UrlRecord::UrlWidth);
        record.Comment = pageFilled(QStringLiteral("Comment %1 "), row, UrlRecord::CommentWidth);
        record.AssociatedPassword =
            pageFilled(QStringLiteral("pw%1 "), row, UrlRecord::AssociatedPasswordWidth);
        record.AssociatedEmail =
            pageFilled(QStringLiteral("Name %1 "), row, UrlRecord::AssociatedEmailWidth);
        bytes.append(record.toBytes());
    }
    return bytes;
}

QByteArray passwordFile(int rows) {
    QByteArray bytes;
    for (int row = 0; row < rows; ++row) {
        PasswordRecord record;
        // `rows` is passed on so that the number is padded for this book's size; the default of
        // 100 would give negative numbers from row 100 on.
        record.LoginName =
            filled(QStringLiteral("login"), row, PasswordRecord::LoginNameWidth, rows);
        record.Password = filled(QStringLiteral("pw"), row, PasswordRecord::PasswordWidth, rows);
        record.ExpiryDate = dateOf(row, 6);
        bytes.append(record.toBytes());
    }
    return bytes;
}

QByteArray addressFile(int rows) {
    QByteArray bytes;
    for (int row = 0; row < rows; ++row) {
        AddressRecord record;
        record.Name = filled(QStringLiteral("Name "), row, AddressRecord::NameWidth, rows);
        record.EmailAddress = filled(QStringLiteral("person@example.com "), row,
                                     AddressRecord::EmailAddressWidth, rows);
        record.MailingDate = dateOf(row, 8);
        bytes.append(record.toBytes());
    }
    return bytes;
}

// Titles with named and numeric entities, URLs with percent-encoded text and a comment on each,
// as browsers write them.
QByteArray bookmarkFile(int folders, int perFolder) {
    QByteArray html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
                      "CONTENT=\"text/html; charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n"
                      "<H1>Bookmarks</H1>\n<DL><p>\n";
    for (int f = 1; f <= folders; ++f) {
        html += "    <DT><H3 ADD_DATE=\"1700000000\">Folder " + QByteArray::number(f) +
                "</H3>\n    <DL><p>\n";
        // The host changes with the folder and the path with the link, so no URL comes twice: 200
        // folders of 100 links give 20 000 different ones.
        for (int b = 1; b <= perFolder; ++b) {
            const QByteArray n = QByteArray::number(b);
            html += "        <DT><A HREF=\"https://site" + QByteArray::number(f) +
                    ".example/page/" + n +
                    "?q=caf%C3%A9&amp;lang=fr\" ADD_DATE=\"1700000000\">"
                    "Caf&eacute; page " +
                    n + " &#8211; news</A>\n        <DD>Notes on page " + n + "\n";
        }
        // Closes the list opened after this folder's heading, so that the next folder stands
        // beside it and not inside it.
        html += "    </DL><p>\n";
    }
    return html + "</DL><p>\n";
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // The permissions apply only when the file is created; one that exists keeps its own.
    // Truncating drops the tail of a longer earlier file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void writeFolder(const QString &dir, int bookRows) {
    // A failure here is not tested; it shows at the first `writeFile` below, which ends the
    // program when it cannot open its file.
    QDir().mkpath(dir);
    const QDir folder(dir);
    QByteArray names;
    for (int page = 1; page <= Pages; ++page) {
        // Rows count from 0 and pages from 1. Page 1 is named "Page 099" and page 30 "Page 070",
        // and the records are joined in page order.
        names.append(PageNameRecord{filled(QStringLiteral("Page "), page - 1, PageNameRecord::Size)}
                         .toBytes());
        writeFile(folder.filePath(AppState::pageFileName(page)), pageFile(page));
    }
    writeFile(folder.filePath(QStringLiteral("pageno.lf")), names);
    writeFile(folder.filePath(QStringLiteral("passwords.lf")), passwordFile(bookRows));
    writeFile(folder.filePath(QStringLiteral("email.lf")), addressFile(bookRows));
}

} // namespace BenchData
