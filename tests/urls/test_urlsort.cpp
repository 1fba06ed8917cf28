// SPDX-License-Identifier: MIT
#include "data/textutil.h"
#include "modaldriver.h"
#include "shortcutkeys.h"
#include "ui/listtable.h"
#include "urls/urltable.h"
#include "urltablefixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// Trailing blanks are cut because rows loaded from a page file come padded to the field width,
// while rows typed in a dialog do not.
QStringList column(Form1 &form, UrlTable::Column c) {
    QStringList texts;
    for (const QStringList &row : tableRows(form))
        texts.append(TrimTrailingBlanks(row.at(c)));
    return texts;
}

// Each row with its comment, keyed by its trimmed URL.
QMap<QString, QStringList> rowsByUrl(Form1 &form) {
    // The map ignores row order, so equal maps before and after a sort show that each row kept its
    // cells and comment together. Rows with the same URL would replace each other here, so a test
    // must give each row its own.
    QMap<QString, QStringList> rows;
    const QList<QStringList> table = tableRows(form);
    for (int k = 0; k < table.size(); ++k)
        rows.insert(TrimTrailingBlanks(table.at(k).at(UrlTable::UrlColumn)),
                    table.at(k) + QStringList{form.page().comment(k)});
    return rows;
}

// Takes the texts in the order of retypeUrlBoxes: description, URL, password, e-mail. Command1
// adds the entry and leaves the dialog open, so Command2 is needed to close it. The new row goes
// to the end of the table.
void addUrl(Form1 &form, const QStringList &typed) {
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    retypeUrlBoxes(dialog, typed);
                    press(dialog, "Command1");
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

} // namespace

// The tests write a page file, open Form1 on it, trigger the sort commands by name and compare the
// table's rows, comments and selection. The last test carries a page through adding, deleting,
// editing, commenting, sorting, saving and loading.
class TestUrlSort : public QObject {
    Q_OBJECT

private slots:
    void sortsWholeRows_data();
    void sortsWholeRows();
    void undoPutsTheRowsBackWithTheSelection();
    void sortsTablesOfNoneOrOneRow_data();
    void sortsTablesOfNoneOrOneRow();
    void keepsTheEarlierOrderOfEqualKeys();
    void comparesTheCodesThePageFileHolds();
    void addedRowSortsBeforeAPaddedOne();
    void editedPageSavesAndLoadsBackUnchanged();
};

void TestUrlSort::sortsWholeRows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("urls");

    // The descriptions mix upper and lower case, so the order alpha, bravo, Charlie, Delta comes
    // out only when case is ignored.
    QTest::newRow("by description")
        << "sortbydescription" << QStringList{"http://a", "http://b", "http://c", "http://d"};
    // NONE sorts as an ordinary word: alpha, Mike, NONE, zeta belong to b, c, a, d.
    QTest::newRow("by passwords") << "sortbypasswords"
                                  << QStringList{"http://b", "http://c", "http://a", "http://d"};
    QTest::newRow("by e-mail") << "sortbyemail"
                               << QStringList{"http://d", "http://a", "http://b", "http://c"};
}

void TestUrlSort::sortsWholeRows() {
    QFETCH(QString, command);
    QFETCH(QStringList, urls);
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Delta*", "http://d", "delta notes", "zeta", "Ann"),
                         urlRecord("alpha", "http://a", "", "NONE", "bob"),
                         urlRecord("Charlie*", "http://c", "charlie notes", "Mike", "NONE"),
                         urlRecord("bravo", "http://b", "", "alpha", "Carl")});
    Form1 form;
    form.show();
    // Taken before the sort, as the later comparison needs the rows as they were loaded.
    const QMap<QString, QStringList> before = rowsByUrl(form);
    clickRow(form, 1);

    press(&form, command);

    QCOMPARE(column(form, UrlTable::UrlColumn), urls);
    QCOMPARE(rowsByUrl(form), before);
    // The entry selected before, "alpha", stays selected where the sort put it.
    const int alpha = int(urls.indexOf("http://a"));
    QCOMPARE(form.table().selectedRow(), alpha);
    // Each column is a list view with a selection of its own, so all of them have to follow the
    // row.
    for (int c = 0; c < form.table().columnCount(); ++c)
        QCOMPARE(ListTable::selectedRow(form.table().column(c)), alpha);
}

void TestUrlSort::undoPutsTheRowsBackWithTheSelection() {
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Delta*", "http://d", "delta notes"),
                         urlRecord("alpha", "http://a"), urlRecord("Charlie", "http://c")});
    Form1 form;
    form.show();
    const QMap<QString, QStringList> before = rowsByUrl(form);
    clickRow(form, 1);
    press(&form, "sortbydescription");
    // The undo entry names the command it would take back.
    QCOMPARE(control<QAction>(&form, "undo")->text(), QString("&Undo Sort by Description"));

    pressUndo(&form);
    QCOMPARE(column(form, UrlTable::UrlColumn), QStringList({"http://d", "http://a", "http://c"}));
    QCOMPARE(rowsByUrl(form), before);
    // “alpha” was selected in row 1 before the sort, and undo brings both the row and its
    // selection back there.
    QCOMPARE(form.table().selectedRow(), 1);
    pressRedo(&form);
    QCOMPARE(column(form, UrlTable::UrlColumn), QStringList({"http://a", "http://c", "http://d"}));
    // Redo sorts again, and the selection moves with “alpha” to row 0.
    QCOMPARE(form.table().selectedRow(), 0);
}

void TestUrlSort::comparesTheCodesThePageFileHolds() {
    TempWorkDir dir;
    QByteArray page;
    // Raw bytes are used to fix the exact codes in the file; the blanks fill the record up to its
    // full size. A hex escape in C++ runs on while hex digits follow, which “t”, “u” and the blank
    // are not.
    for (const char *description : {"\xE9t\xE9", "\x80uro", "zed", "\x99 mark"})
        page += QByteArray(description).leftJustified(UrlRecord::Size, ' ');
    dir.write("urls 1.lf", page);
    Form1 form;
    form.show();

    press(&form, "sortbydescription");

    // The order follows the bytes in the file: z is 7A, the euro sign 80, the trade mark sign 99
    // and é E9. By Unicode value é (U+00E9) would come before the euro sign (U+20AC).
    QCOMPARE(column(form, UrlTable::DescriptionColumn),
             (QStringList{"zed", QString::fromUtf8("\u20ACuro"), QString::fromUtf8("\u2122 mark"),
                          QString::fromUtf8("\u00E9t\u00E9")}));
}

void TestUrlSort::sortsTablesOfNoneOrOneRow_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << 0;
    QTest::newRow("one row") << 1;
}

void TestUrlSort::sortsTablesOfNoneOrOneRow() {
    QFETCH(int, rows);
    TempWorkDir dir;
    // A count of 0 gives an empty list and so an empty page file.
    writeFirstPage(dir, QList<UrlRecord>(rows, urlRecord("Only*", "http://only", "its note")));
    Form1 form;
    form.show();
    const QList<QStringList> before = tableRows(form);
    // The three sorts run one after another on the same form, and none may change the table.
    for (const char *command : {"sortbydescription", "sortbypasswords", "sortbyemail"})
        press(&form, command);
    QCOMPARE(tableRows(form), before);
    QCOMPARE(rowComments(form), QStringList(rows, "its note"));
}

// Rows whose descriptions are equal up to case stay in the order of the e-mail sort.
void TestUrlSort::keepsTheEarlierOrderOfEqualKeys() {
    TempWorkDir dir;
    // By e-mail the order is alice, Bob, carol, zed, that is rows 3, 4, 1, 2.
    writeFirstPage(dir, {urlRecord("Same", "http://1", "", "NONE", "carol"),
                         urlRecord("another", "http://2", "", "NONE", "zed"),
                         urlRecord("SAME", "http://3", "", "NONE", "alice"),
                         urlRecord("same", "http://4", "", "NONE", "Bob")});
    Form1 form;
    form.show();
    press(&form, "sortbyemail");
    QCOMPARE(column(form, UrlTable::UrlColumn),
             QStringList({"http://3", "http://4", "http://1", "http://2"}));
    // “another” comes first, and the three equal descriptions stay as 3, 4, 1. The order of the
    // file would have given 1, 3, 4, so the sort must start from the rows as shown.
    press(&form, "sortbydescription");
    QCOMPARE(column(form, UrlTable::UrlColumn),
             QStringList({"http://2", "http://3", "http://4", "http://1"}));
}

void TestUrlSort::addedRowSortsBeforeAPaddedOne() {
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Zoo", "http://zoo"), urlRecord("Bank", "http://from-file")});
    Form1 form;
    form.show();
    // The added row stands last and its “Bank” has no padding, unlike the one from the file. If
    // blanks were ignored the keys would be equal and the added row would stay below; it comes
    // first because the shorter text sorts before the same text followed by blanks.
    addUrl(form, {"Bank", "http://added", "", ""});
    press(&form, "sortbydescription");
    QCOMPARE(column(form, UrlTable::UrlColumn),
             QStringList({"http://added", "http://from-file", "http://zoo"}));
}

// Every operation on one page, then a save: the page file holds the rows as the table shows
// them, and a fresh start shows them again with their comments.
void TestUrlSort::editedPageSavesAndLoadsBackUnchanged() {
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Old bank*", "http://old", "first line\r\nsecond", "pw1", "Ann"),
                         urlRecord("Gone", "http://gone", "", "NONE", "NONE"),
                         urlRecord("kept", "http://kept")});
    // Closed before the folder is opened again: one Linkfold at a time works on it.
    auto edited = std::make_unique<Form1>();
    Form1 &form = *edited;
    form.show();
    addUrl(form, {"Added", "http://added", "", "Bob"});
    // The empty description is to show up as NONE, which is also the key this row sorts by.
    addUrl(form, {"", "http://nameless", "typed pw", ""});

    // The rows are now Old bank*, Gone, kept, Added and the nameless one, so row 1 is Gone.
    clickRow(form, 1);
    ModalDriver removal;
    removal.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    press(&form, "Command6");
    QVERIFY2(removal.finish(), qPrintable(removal.failure()));

    clickRow(form, 0);
    ModalDriver edit;
    edit.window("Form3",
                [&](QWidget *dialog) {
                    // Typed without a star; the entry still has its comment, so the table must
                    // show “New bank*”.
                    retype(dialog, "Text1", "New bank");
                    // Emptying the password box must store NONE in place of pw1, which the bytes
                    // of the saved page confirm below.
                    retype(dialog, "Combo1", "");
                    press(dialog, "Command1");
                })
        .start();
    press(&form, "Command4");
    QVERIFY2(edit.finish(), qPrintable(edit.failure()));

    // With Gone deleted, Added has moved up to row 2.
    clickRow(form, 2);
    ModalDriver comment;
    comment
        .window("Form4",
                [&](QWidget *editor) {
                    auto *box = control<QPlainTextEdit>(editor, "Text1");
                    QTest::keyClicks(box, "about it");
                    // The line break typed here has to reach the page's comment as a carriage
                    // return and line feed.
                    QTest::keyClick(box, Qt::Key_Return);
                    QTest::keyClicks(box, "more");
                    press(editor, "Command1");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(comment.finish(), qPrintable(comment.failure()));

    press(&form, "sortbydescription");
    // These rows and comments, taken after the sort and before the save, are the reference for
    // both the saved file and the reopened table.
    const QList<QStringList> rows = tableRows(form);
    const QStringList comments = rowComments(form);
    QCOMPARE(column(form, UrlTable::DescriptionColumn),
             QStringList({"Added*", "kept", "New bank*", "NONE"}));
    QCOMPARE(comments, QStringList({"about it\r\nmore", "", "first line\r\nsecond", ""}));

    QString shownComment;
    // The sort has put New bank* in row 2. Its comment was not touched by the edit, and the editor
    // shows its line break as a single line feed.
    clickRow(form, 2);
    ModalDriver look;
    look.window("Form4",
                [&](QWidget *editor) {
                    shownComment = control<QPlainTextEdit>(editor, "Text1")->toPlainText();
                    press(editor, "Command2");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(look.finish(), qPrintable(look.failure()));
    QCOMPARE(shownComment, QString("first line\nsecond"));

    ModalDriver update;
    update.message("Update Database", "The database has been updated.").start();
    press(&form, "update");
    QVERIFY2(update.finish(), qPrintable(update.failure()));

    // The records are rebuilt from the table's texts in the order shown, so a row saved in another
    // place would be noticed.
    QByteArray expected;
    for (int k = 0; k < rows.size(); ++k)
        expected += urlRecord(rows.at(k).at(0), rows.at(k).at(1), comments.at(k), rows.at(k).at(2),
                              rows.at(k).at(3))
                        .toBytes();
    const QByteArray page = dir.read("urls 1.lf");
    QCOMPARE(page, expected);
    // The expected bytes come from toBytes, so these three checks use plain numbers to pin the
    // layout itself. The description fills the first 120 bytes of the third record.
    QCOMPARE(page.mid(UrlRecord::Size * 2, 120), QByteArray("New bank*").leftJustified(120, ' '));
    // The password field starts 780 bytes into the record and is 50 bytes wide.
    QCOMPARE(page.mid(UrlRecord::Size * 2 + 780, 50), QByteArray("NONE").leftJustified(50, ' '));
    // The URL of the fourth record follows its 120 bytes of description and takes 260 bytes.
    QCOMPARE(page.mid(UrlRecord::Size * 3 + 120, 260),
             QByteArray("http://nameless").leftJustified(260, ' '));

    // This destroys the window that form refers to, so form must not be used from here on.
    edited.reset();
    Form1 reopened;
    reopened.show();
    QCOMPARE(rowComments(reopened), comments);
    const QList<QStringList> loaded = tableRows(reopened);
    QCOMPARE(loaded.size(), rows.size());
    const int widths[] = {UrlRecord::DescriptionWidth, UrlRecord::UrlWidth,
                          UrlRecord::AssociatedPasswordWidth, UrlRecord::AssociatedEmailWidth};
    for (int k = 0; k < rows.size(); ++k) {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(loaded.at(k).at(c), FitToWidth(rows.at(k).at(c), widths[c]));
    }
}

QTEST_MAIN(TestUrlSort)
#include "test_urlsort.moc"
