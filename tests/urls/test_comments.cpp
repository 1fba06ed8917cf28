// SPDX-License-Identifier: MIT
#include "modaldriver.h"
#include "ui/listtable.h"
#include "urls/form4.h"
#include "urls/urltable.h"
#include "urltablefixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Works the main form and its comment editor the way a user does, over page files in a temporary
// folder, and checks what becomes of descriptions, comments and the asterisk that marks a row with
// a comment. A test writes its page first, then makes Form1, which shows it, and in most cases
// clicks a row. The dialogs are modal and hold up the press that opens them, so a ModalDriver has
// to be told what to expect and started before that press; finish then tells whether it went that
// way. Some tests go on to save the page and compare its bytes.
QString padded(const QString &description) {
    return description.leftJustified(UrlRecord::DescriptionWidth);
}

QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (const QStringList &row : tableRows(form))
        texts.append(row.at(UrlTable::DescriptionColumn));
    return texts;
}

// True if at least one of the four is enabled, so a test that wants false from it checks that all
// four are disabled.
bool rowButtonsEnabled(Form1 &form) {
    bool enabled = false;
    for (const char *name : {"Command3", "Command4", "Command6", "Command7"})
        enabled = enabled || control<QPushButton>(&form, name)->isEnabled();
    return enabled;
}

// Types at the end of the comment box; a line break is the Return key.
void typeLines(QWidget *editor, const QString &text) {
    auto *box = control<QPlainTextEdit>(editor, "Text1");
    box->moveCursor(QTextCursor::End);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Return is pressed between the parts and not after the last: "\n\n" splits into three empty
    // parts and so gives two line breaks.
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines.at(i));
    }
}

} // namespace

// The tests share no state: each has its own work folder and its own form, so they can run alone
// or in another order.
class TestComments : public QObject {
    Q_OBJECT

private slots:
    void deleteMovesTheCommentsUp_data();
    void deleteMovesTheCommentsUp();
    void deletingTheOnlyRow();
    void deleteAnsweredNo();
    void rowCommandsAskForASelection_data();
    void rowCommandsAskForASelection();
    void editorShowsTheRow_data();
    void editorShowsTheRow();
    void doneUpdatesTheMarkers_data();
    void doneUpdatesTheMarkers();
    void cancelStoresNothing();
    void lineBreaksAreStoredAsCrLf();
    void commentFitsItsField_data();
    void commentFitsItsField();
    void doneWithoutAChangeWritesTheSameBytes_data();
    void doneWithoutAChangeWritesTheSameBytes();
};

void TestComments::deleteMovesTheCommentsUp_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("comments");

    QTest::newRow("first") << 0 << QStringList{"B*", "C*"} << QStringList{"b", "c"};
    QTest::newRow("middle") << 1 << QStringList{"A*", "C*"} << QStringList{"a", "c"};
    QTest::newRow("last") << 2 << QStringList{"A*", "B*"} << QStringList{"a", "b"};
}

void TestComments::deleteMovesTheCommentsUp() {
    QFETCH(int, row);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, comments);
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("A*", "http://a", "a"), urlRecord("B*", "http://b", "b"),
                         urlRecord("C*", "http://c", "c")});
    Form1 form;
    form.show();
    clickRow(form, row);

    ModalDriver driver;
    driver.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    press(&form, "Command6");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(driver.messages().at(0).icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    // Trimmed because the table keeps the padding of descriptions that came from the page file.
    QStringList shown;
    for (const QString &description : descriptions(form))
        shown.append(description.trimmed());
    QCOMPARE(shown, remaining);
    QCOMPARE(tableRows(form).at(1).at(UrlTable::UrlColumn).trimmed(),
             "http://" + remaining.at(1).left(1).toLower());
    QCOMPARE(rowComments(form), comments);
    QCOMPARE(form.table().selectedRow(), -1);
    // Each column is a list with a selection of its own, so the -1 of the table does not yet prove
    // that no column still shows a selected row.
    for (int c = 0; c < form.table().columnCount(); ++c)
        QCOMPARE(ListTable::selectedRow(form.table().column(c)), -1);
    QVERIFY(!rowButtonsEnabled(form));
}

void TestComments::deletingTheOnlyRow() {
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Only*", "http://only", "its comment")});
    Form1 form;
    form.show();
    clickRow(form, 0);
    ModalDriver driver;
    driver.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    press(&form, "delete");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(form.table().rowCount(), 0);
    // The last row is a case of its own, as no other row moves up into its place; the buttons must
    // go off all the same.
    QVERIFY(!rowButtonsEnabled(form));
}

void TestComments::deleteAnsweredNo() {
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("A*", "http://a", "a"), urlRecord("B*", "http://b", "b")});
    Form1 form;
    form.show();
    const QList<QStringList> before = tableRows(form);
    clickRow(form, 0);
    ModalDriver driver;
    driver.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::No)
        .start();
    press(&form, "Command6");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(tableRows(form), before);
    QCOMPARE(rowComments(form), QStringList({"a", "b"}));
    // The answer No keeps the selection too, so the same row is ready for the next command.
    QCOMPARE(form.table().selectedRow(), 0);
}

void TestComments::rowCommandsAskForASelection_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("delete") << "delete"
                            << "Delete URL"
                            << "Please select a URL you would like to delete.";
    QTest::newRow("comment") << "comment"
                             << "Insert Comment"
                             << "Please select a URL to which you would like to attach a comment.";
}

void TestComments::rowCommandsAskForASelection() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("A*", "http://a", "a")});
    Form1 form;
    form.show();
    const QList<QStringList> before = tableRows(form);
    ModalDriver driver;
    driver.message(title, text).start();
    press(&form, command);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().size(), 1);
    QCOMPARE(driver.messages().at(0).icon, QMessageBox::Warning);
    // QCOMPARE needs the same type on both sides, so the single button is turned into the flags
    // type; above, the | of two buttons gives that type by itself.
    QCOMPARE(driver.messages().at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(tableRows(form), before);
    QCOMPARE(rowComments(form), QStringList({"a"}));
}

void TestComments::editorShowsTheRow_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("marked row") << "Bank*"
                                << "my notes"
                                << "Comment - Bank"
                                << "my notes";
    QTest::newRow("NONE with a comment") << "NONE*"
                                         << "x"
                                         << "Comment - NONE"
                                         << "x";
    QTest::newRow("no comment") << "Bank"
                                << ""
                                << "Comment - Bank"
                                << "";
    QTest::newRow("blank comment") << "Bank"
                                   << "    "
                                   << "Comment - Bank"
                                   << "";
    // A CR LF is shown as one line break. The blanks after the last one are left off, but the line
    // break itself stays.
    QTest::newRow("line breaks") << "Bank*"
                                 << "one\r\ntwo\r\n  "
                                 << "Comment - Bank"
                                 << "one\ntwo\n";
    // One asterisk is the marker and what stands before it belongs to the description, so "**"
    // leaves one in the caption.
    QTest::newRow("only the last marker goes") << "**"
                                               << "x"
                                               << "Comment - *"
                                               << "x";
}

void TestComments::editorShowsTheRow() {
    QFETCH(QString, description);
    QFETCH(QString, comment);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    TempWorkDir dir;
    // The row under test is the second, so an editor that took the first one would show "first"
    // and fail.
    writeFirstPage(dir, {urlRecord("First", "http://first", "first"),
                         urlRecord(description, "http://x", comment)});
    Form1 form;
    form.show();
    clickRow(form, 1);

    QString title, text;
    bool focusInBox = false;
    ModalDriver driver;
    // The lambda runs while the editor is open, so it just collects values and closes it. A failed
    // QCOMPARE in there would return from the lambda alone, before the press that ends the dialog.
    driver
        .window("Form4",
                [&](QWidget *editor) {
                    title = editor->windowTitle();
                    auto *box = control<QPlainTextEdit>(editor, "Text1");
                    text = box->toPlainText();
                    // focusWidget names the child with the focus inside this window, even if the
                    // window itself has not become the active one.
                    focusInBox = editor->focusWidget() == box;
                    press(editor, "Command2");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(title, caption);
    QCOMPARE(text, shown);
    QVERIFY(focusInBox);
    // An editor that is closed but not deleted would stay behind as a child of the form, one more
    // for each use.
    QCOMPARE(form.findChildren<Form4 *>().size(), 0);
}

void TestComments::doneUpdatesTheMarkers_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QStringList>("commentSlots");

    QTest::newRow("new comment marks the row")
        << QStringList{"Bank"} << QStringList{""} << 0 << false << "hello" << QStringList{"Bank*"}
        << QStringList{"hello"};
    QTest::newRow("clear removes the marker")
        << QStringList{"Bank*"} << QStringList{"old"} << 0 << true << "" << QStringList{"Bank"}
        << QStringList{""};
    // A row whose marker does not change keeps the padded text it was loaded with. One whose
    // marker changes is written anew without padding, hence the short texts in the rows above.
    QTest::newRow("blanks are no comment")
        << QStringList{"Bank"} << QStringList{""} << 0 << false << "   "
        << QStringList{padded("Bank")} << QStringList{""};
    QTest::newRow("line breaks are a comment")
        << QStringList{"Bank"} << QStringList{""} << 0 << false << "\n\n"
        << QStringList{"Bank*"} << QStringList{"\r\n\r\n"};
    QTest::newRow("trailing blanks dropped")
        << QStringList{"Bank"} << QStringList{""} << 0 << false << "note  " << QStringList{"Bank*"}
        << QStringList{"note"};
    QTest::newRow("NONE with a comment") << QStringList{"NONE"} << QStringList{""} << 0 << false
                                         << "x" << QStringList{"NONE*"} << QStringList{"x"};
    QTest::newRow("blank description") << QStringList{""} << QStringList{""} << 0 << false << "x"
                                       << QStringList{"*"} << QStringList{"x"};
    // Done brings the markers of all rows in line with their comments, not just that of the edited
    // row: "Old*" has no comment and loses its asterisk. In the next row "Has" gains one, while
    // "Plain" stays untouched and padded.
    QTest::newRow("stale marker on another row")
        << QStringList{"Old*", "New"} << QStringList{"", ""} << 1 << false << "x"
        << QStringList{"Old", "New*"} << QStringList{"", "x"};
    QTest::newRow("missing marker on another row")
        << QStringList{"Has", "New", "Plain"} << QStringList{"kept", "", ""} << 1 << false << "x"
        << QStringList{"Has*", "New*", padded("Plain")} << QStringList{"kept", "x", ""};
    // toPlainText of a Qt text document turns U+00A0 into an ordinary space, so a comment taken
    // from there would not match.
    QTest::newRow("non-breaking space kept")
        << QStringList{"Bank"} << QStringList{""} << 0 << false << QString::fromUtf8("a\u00a0b")
        << QStringList{"Bank*"} << QStringList{QString::fromUtf8("a\u00a0b")};
    // A slot of blanks counts as no comment: the marker goes and the slot is emptied, although
    // another row was edited.
    QTest::newRow("blank comment on another row")
        << QStringList{"Blank*", "New"} << QStringList{"   ", ""} << 1 << false << "x"
        << QStringList{"Blank", "New*"} << QStringList{"", "x"};
}

void TestComments::doneUpdatesTheMarkers() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, comments);
    QFETCH(int, row);
    QFETCH(bool, clear);
    QFETCH(QString, typed);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, commentSlots);
    TempWorkDir dir;
    QList<UrlRecord> records;
    for (int k = 0; k < stored.size(); ++k)
        records.append(urlRecord(stored.at(k), "http://x", comments.at(k)));
    writeFirstPage(dir, records);
    Form1 form;
    form.show();
    // A comment slot of blanks only, as no comment from the page file can hold.
    for (int k = 1; k <= comments.size(); ++k)
        form.page().setText(k - 1, PageColumns::Comment, comments.at(k - 1));
    clickRow(form, row);

    ModalDriver driver;
    driver
        .window("Form4",
                [&](QWidget *editor) {
                    // Clear has to come before the typing, or it would take away the new text as
                    // well.
                    if (clear)
                        press(editor, "Command3");
                    typeLines(editor, typed);
                    press(editor, "Command1");
                })
        .start();
    press(&form, "comment");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // The local list hides the function of the same name, so the call needs the leading colons.
    QCOMPARE(::descriptions(form), descriptions);
    QCOMPARE(rowComments(form), commentSlots);
    QCOMPARE(form.table().selectedRow(), row);
}

void TestComments::cancelStoresNothing() {
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Bank*", "http://x", "old")});
    Form1 form;
    form.show();
    const QList<QStringList> before = tableRows(form);
    clickRow(form, 0);
    ModalDriver driver;
    driver
        .window("Form4",
                [&](QWidget *editor) {
                    // The box is emptied and then filled again, so that a change stored by either
                    // step before Done would show up below.
                    press(editor, "Command3");
                    typeLines(editor, "new text");
                    press(editor, "Command2");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(tableRows(form), before);
    QCOMPARE(rowComments(form), QStringList({"old"}));
}

// Typed line breaks are kept as CR LF, shown again as lines, and written so into the field.
void TestComments::lineBreaksAreStoredAsCrLf() {
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Bank", "http://x")});
    Form1 form;
    form.show();
    clickRow(form, 0);
    ModalDriver first;
    first
        .window("Form4",
                [&](QWidget *editor) {
                    typeLines(editor, "first line\nsecond line");
                    press(editor, "Command1");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(first.finish(), qPrintable(first.failure()));
    QCOMPARE(form.page().comment(0), QString("first line\r\nsecond line"));

    QString shown;
    int lines = 0;
    ModalDriver second;
    second
        .window("Form4",
                [&](QWidget *editor) {
                    auto *box = control<QPlainTextEdit>(editor, "Text1");
                    shown = box->toPlainText();
                    lines = box->blockCount();
                    press(editor, "Command2");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(second.finish(), qPrintable(second.failure()));
    QCOMPARE(shown, QString("first line\nsecond line"));
    QCOMPARE(lines, 2);

    QVERIFY(form.SaveCurrentPage());
    const QByteArray page = dir.read("urls 1.lf");
    QCOMPARE(page.size(), UrlRecord::Size);
    // The comment follows 120 characters of description and 260 of URL, so it starts at 380; its
    // 400 characters are filled up with blanks.
    QCOMPARE(page.mid(380, 400), QByteArray("first line\r\nsecond line").leftJustified(400, ' '));
    QCOMPARE(page.left(120), QByteArray("Bank*").leftJustified(120, ' '));
}

void TestComments::commentFitsItsField_data() {
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("stored");

    const QString a399(399, 'a');
    // The comment starts with 398 of its 400 characters: b and c fit, d is refused.
    QTest::newRow("typing stops at 400")
        << QString(398, 'a') << 398 << "bcd" << true << QString(398, 'a') + "bc";
    // A new line break is stored as CR LF and needs two places: 399 + 2 = 401 is refused, while
    // 398 + 2 = 400 in the next row fits.
    QTest::newRow("line break counts two") << a399 << 399 << "\n" << true << a399;
    QTest::newRow("line break fits at 398") << QString(398, 'a') << 398 << "\n"
                                            << true << QString(398, 'a') + "\r\n";
    // The 395 characters there leave room for five of the ten digits. What is cut is the pasted
    // text, not the text behind it.
    QTest::newRow("paste in the middle is cut")
        << QString(390, 'a') + "zzzzz" << 390 << "0123456789" << false
        << QString(390, 'a') + "01234zzzzz";
    // 133 times 3 makes 399, so one y fits and the second does not.
    QTest::newRow("stored line breaks count two") << QString("x\r\n").repeated(133) << 0 << "yy"
                                                  << true << "y" + QString("x\r\n").repeated(133);
    // 395 characters, b, CR LF and c make 399. The next line break needs two places, and the paste
    // ends there: d is not taken although one place is left.
    QTest::newRow("pasted lines are cut")
        << QString(395, 'a') << 395 << "b\nc\nd" << false << QString(395, 'a') + "b\r\nc";
    // A comment written with bare line feeds keeps them, at one character each.
    const QString lfLines = (QString(49, 'x') + "\n").repeated(8);
    // 8 times 50 fills the field exactly. If the box counted these breaks as two, the comment
    // would seem to have 408 characters.
    QTest::newRow("full comment of line feeds refuses more")
        << lfLines << 0 << "y" << true << lfLines;
    // A new break takes the kind the comment already has, here a single LF: 398 + y + LF = 400,
    // and z is refused.
    QTest::newRow("line feeds stay line feeds")
        << lfLines.mid(2) << 0 << "y\nz" << true << "y\n" + lfLines.mid(2);
    // 199 times 2 makes 398; the new break becomes a bare CR, and with z the field is full.
    QTest::newRow("carriage returns stay") << QString("x\r").repeated(199) << 0 << "\nz" << true
                                           << "\rz" + QString("x\r").repeated(199);
}

void TestComments::commentFitsItsField() {
    QFETCH(QString, comment);
    QFETCH(int, position);
    QFETCH(QString, inserted);
    QFETCH(bool, typed);
    QFETCH(QString, stored);
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("Bank*", "http://x", comment)});
    Form1 form;
    form.show();
    // The comment has to come out of the file unchanged, or the lengths in the data would not hold
    // for what follows.
    QCOMPARE(form.page().comment(0), comment);
    clickRow(form, 0);
    ModalDriver driver;
    driver
        .window("Form4",
                [&](QWidget *editor) {
                    auto *box = control<QPlainTextEdit>(editor, "Text1");
                    QTextCursor cursor = box->textCursor();
                    // In the box a line break counts as one position, whatever it takes in the
                    // field. The data uses places with no break before them, so both counts agree.
                    cursor.setPosition(position);
                    box->setTextCursor(cursor);
                    if (typed) {
                        for (QChar c : inserted) {
                            if (c == QLatin1Char('\n'))
                                QTest::keyClick(box, Qt::Key_Return);
                            else
                                QTest::keyClicks(box, QString(c));
                        }
                    } else {
                        // The text arrives in one piece, as in a paste, so the limit has to cut
                        // it; typed keys come one at a time and can be refused singly.
                        box->insertPlainText(inserted);
                    }
                    press(editor, "Command1");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(form.page().comment(0), stored);
    QVERIFY(form.page().comment(0).size() <= UrlRecord::CommentWidth);
}

void TestComments::doneWithoutAChangeWritesTheSameBytes_data() {
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<int>("lines");
    const QByteArray line(49, 'x');
    // The break at the end opens one more, empty line, so eight breaks make nine lines.
    QTest::newRow("400 bytes of line feeds") << (line + "\n").repeated(8) << 9;
    QTest::newRow("carriage returns") << (line + "\r").repeated(8) << 9;
    QTest::newRow("mixed line breaks") << line + "\r\n" + line + "\n" + line + "\r" + line << 4;
    QTest::newRow("CR LF") << line + "\r\n" + line << 2;
}

// The page file is written byte by byte, as another program or an older save may have left it.
void TestComments::doneWithoutAChangeWritesTheSameBytes() {
    QFETCH(QByteArray, comment);
    QFETCH(int, lines);
    TempWorkDir dir;
    // 120 + 260 + 400 + 50 + 60 bytes. The last two fields are blank here and not NONE, and they
    // must be blank again after saving.
    const QByteArray record = QByteArray("Notes*").leftJustified(120, ' ') +
                              QByteArray("http://notes").leftJustified(260, ' ') +
                              comment.leftJustified(400, ' ') + QByteArray(50, ' ') +
                              QByteArray(60, ' ');
    QCOMPARE(record.size(), UrlRecord::Size);
    dir.write("urls 1.lf", record);
    Form1 form;
    form.show();
    clickRow(form, 0);
    QString shown;
    int blocks = 0;
    ModalDriver driver;
    driver
        .window("Form4",
                [&](QWidget *editor) {
                    auto *box = control<QPlainTextEdit>(editor, "Text1");
                    shown = box->toPlainText();
                    blocks = box->blockCount();
                    // Done and not Cancel, so that the text goes through the box and back into the
                    // page; otherwise equal bytes would prove little.
                    press(editor, "Command1");
                })
        .start();
    press(&form, "Command7");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(blocks, lines);
    // Without its line breaks the text may hold nothing but the x's. A CR left in it as a
    // character would make it longer.
    QCOMPARE(shown.remove('\n').size(), comment.count('x'));
    QVERIFY(form.SaveCurrentPage());
    QCOMPARE(dir.read("urls 1.lf"), record);
}

// The forms are widgets and need a QApplication, which this macro sets up before the tests run.
QTEST_MAIN(TestComments)
#include "test_comments.moc"
