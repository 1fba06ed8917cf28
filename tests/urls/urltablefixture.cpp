// SPDX-License-Identifier: MIT
#include "urltablefixture.h"
#include "urls/urltable.h"

#include "listlines.h"
#include "modaldriver.h"
#include "ui/listtable.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The fields are taken as given. No star is added for a comment, so a caller that passes one
// writes the star into the description itself, as in “Mail*”.
UrlRecord urlRecord(const QString &description, const QString &url, const QString &comment,
                    const QString &password, const QString &email) {
    UrlRecord record;
    record.Description = description;
    record.Url = url;
    record.Comment = comment;
    record.AssociatedPassword = password;
    record.AssociatedEmail = email;
    return record;
}

// The records follow each other without a separator, in the order in which the rows will appear.
// An empty list still writes the file, with no bytes in it.
void writeFirstPage(const TempWorkDir &dir, const QList<UrlRecord> &records) {
    QByteArray bytes;
    for (const UrlRecord &record : records)
        bytes += record.toBytes();
    dir.write(QStringLiteral("urls 1.lf"), bytes);
}

// Texts keep whatever padding the table holds, so callers trim them where it matters.
QList<QStringList> tableRows(Form1 &form) {
    QList<QStringList> rows;
    for (int row = 0; row < form.table().rowCount(); ++row) {
        QStringList texts;
        for (int c = 0; c < form.table().columnCount(); ++c)
            texts.append(form.table().text(row, c));
        rows.append(texts);
    }
    return rows;
}

// Comments are not a column of the table; they come from the page, under the same zero-based index
// as the row.
QStringList rowComments(Form1 &form) {
    QStringList comments;
    for (int k = 1; k <= form.table().rowCount(); ++k)
        comments.append(form.page().comment(k - 1));
    return comments;
}

// Looks for a button of that name first and falls back to an action, so tests reach menu commands
// without opening a menu. A disabled button fails the test instead of being clicked to no effect.
void press(QWidget *window, const QString &name) {
    if (auto *button = window->findChild<QAbstractButton *>(name)) {
        QVERIFY2(button->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    control<QAction>(window, name)->trigger();
}

void clickRow(Form1 &form, int row) {
    // An item view gets its mouse events through the viewport, so the click goes there, to the
    // middle of the row's line.
    QListView *list = form.table().column(UrlTable::DescriptionColumn);
    const QRect line = lineRect(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
}

void retype(QWidget *window, const QString &name, const QString &text) {
    // The name may belong to a line edit or a combo box; for a combo box the typing goes to its
    // inner edit, which exists only if the box is editable.
    QWidget *box = control<QWidget>(window, name);
    QLineEdit *edit = qobject_cast<QLineEdit *>(box);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        edit = combo->lineEdit();
    QVERIFY(edit);
    edit->selectAll();
    // Typing an empty text sends no keys, so the old text has to be deleted explicitly for the box
    // to end up empty.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Expects four texts, as at() does not accept an index past the end; an empty one clears its box.
void retypeUrlBoxes(QWidget *dialog, const QStringList &texts) {
    retype(dialog, "Text1", texts.at(0));
    retype(dialog, "Text2", texts.at(1));
    retype(dialog, "Combo1", texts.at(2));
    retype(dialog, "Combo2", texts.at(3));
}

// For use in a _data function that has already declared four string columns: description, URL,
// message title and message text.
void addAsteriskRefusalRows() {
    const QString title = "Asterisks Not Allowed";
    const QString text = "Sorry, asterisks are not allowed in the URL description box.";
    QTest::newRow("asterisk first") << "*Bank"
                                    << "http://b" << title << text;
    QTest::newRow("asterisk inside") << "Ba*nk"
                                     << "http://b" << title << text;
    QTest::newRow("asterisk last") << "Bank*"
                                   << "http://b" << title << text;
    // The URL is missing as well, but the asterisk is what must be reported.
    QTest::newRow("asterisk before empty URL") << "Bank*"
                                               << "" << title << text;
}
