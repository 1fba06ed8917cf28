// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "ui/storabletext.h"
#include "urltablefixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// The title and wording are spelled out here rather than taken from the program, so a changed
// message in any dialog makes the test fail.
const QString RefusalTitle = QStringLiteral("Characters Not Allowed");

// The argument is the finished list, quotes and commas included, as UnstorableCharacters returns
// it; it replaces %1 and nothing else is added.
QString refusalText(const QString &named) {
    return QStringLiteral("Sorry, these characters cannot be stored in Linkfold's files: %1. "
                          "Please use other characters in their place.")
        .arg(named);
}

// A page, a password and an address, written as the program writes them, so that saving them
// unchanged gives the same bytes.
void writeData(const TempWorkDir &dir) {
    // The records go through the same toBytes the data structures offer, and the name fields of
    // the two books are padded by hand, as in "       NONE", because the later comparison is byte
    // for byte.
    dir.write("pageno.lf", PageNameRecord{"Home"}.toBytes());
    // The entry's password and name, Secret1 and Ann, are those of the single records in the two
    // books written below.
    writeFirstPage(dir, {urlRecord("Bank", "http://bank.example", "notes", "Secret1", "Ann")});
    dir.write("passwords.lf", PasswordRecord{"ann", "Secret1", "       NONE"}.toBytes());
    dir.write("email.lf", AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes());
}

// Keyed by file name, so two snapshots differ when a file appears or vanishes as well as when its
// bytes change. Subfolders and hidden files are not listed.
QMap<QString, QByteArray> dataFiles(const TempWorkDir &dir) {
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        files.insert(name, dir.read(name));
    return files;
}

// Types each character as a key event carrying it, as a keyboard layout of its script sends
// it (QTest::keyClicks knows Latin-1 alone).
void typeInto(QWidget *dialog, const QString &name, const QString &text) {
    // Looked up as a plain QWidget because the name may belong to a line edit or to a combo box. A
    // combo box takes its text through its inner line edit, so the keys go there.
    QWidget *box = control<QWidget>(dialog, name);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    box->setFocus();
    // The Edit dialogs open with the entry's old values, so the box is emptied first; otherwise
    // the old text would stay around the new.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // Going by code points keeps a character outside the basic plane in one event; going by QChar
    // would send its two surrogates separately.
    for (char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
}

// The click goes to the viewport, which is the widget that receives an item view's mouse events
// and whose coordinates the row rectangle is in.
void clickFirstRow(QWidget *window) {
    auto *list = control<QListView>(window, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lineRect(list, 0).center());
}

// How a dialog is reached: a command of the main window, with the first row selected or not,
// and for the books' dialogs a command of the book window, which is then closed with Done.
struct Route {
    // Object name of the main window's command. The same name means different things in different
    // windows: Command2 is pressed in the main window to reach Form9 and in a dialog to cancel it.
    QString command;
    // Selects row 0 of the main window before the command, for the dialogs that work on an
    // existing entry.
    bool withRow = false;
    // Empty when the main window opens the dialog directly; the three fields after it are then not
    // used.
    QString book;
    QString bookCommand;
    bool bookWithRow = false;
    QString bookDone;
};

// In order: main window command, main row selected, book window, command in the book, book row
// selected, command that closes the book.
const Route AddUrl{"Command5", false, {}, {}, false, {}};
const Route EditUrl{"Command4", true, {}, {}, false, {}};
const Route Comment{"Command7", true, {}, {}, false, {}};
const Route AddPage{"newpage", false, {}, {}, false, {}};
const Route RenamePage{"renamepage", false, {}, {}, false, {}};
const Route AddPassword{"Command1", false, "Form6", "Command5", false, "Command7"};
// Command1 of the main window opens Form6, row 0 is clicked there, Command3 opens the dialog, and
// once the dialog is cancelled Command7 closes Form6.
const Route EditPassword{"Command1", false, "Form6", "Command3", true, "Command7"};
const Route AddAddress{"Command2", false, "Form9", "Command2", false, "Command5"};
const Route EditAddress{"Command2", false, "Form9", "Command3", true, "Command5"};

} // namespace

// Lets a Route travel through a QVariant, which addColumn and QFETCH need. It specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Route)

class TestStorableText : public QObject {
    Q_OBJECT

private slots:
    void namesTheCharacters_data();
    void namesTheCharacters();
    void everyDialogRefusesTextTheFilesCannotHold_data();
    void everyDialogRefusesTextTheFilesCannotHold();
};

void TestStorableText::namesTheCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // The euro sign and the curly quotes lie outside Latin-1 and still count as storable, so
    // nothing is named and the result is empty.
    QTest::newRow("all storable") << QString::fromUtf8("Caf\u00e9 \u20ac5 \u201cok\u201d") << "";
    // Eight characters go in and six are named: the euro sign and the u with diaeresis at the end
    // can be stored.
    QTest::newRow("each once, in order")
        << QString::fromUtf8("\u043f\u0430\u0440\u043e\u043b\u044c\u20ac\u00fc")
        << QString::fromUtf8("\"\u043f\", \"\u0430\", \"\u0440\", \"\u043e\", \"\u043b\", "
                             "\"\u044c\"");
    // The alpha occurs twice but is named once, at the place of its first occurrence; the Latin
    // letters between are passed over.
    QTest::newRow("repeated") << QString::fromUtf8("\u03b1a\u03b1b\u03b2")
                              << QString::fromUtf8("\"\u03b1\", \"\u03b2\"");
    // This character takes two UTF-16 units, yet it must be named as one character and not as two
    // halves.
    QTest::newRow("outside the basic plane")
        << QString::fromUtf8("x\U0001F600y") << QString::fromUtf8("\"\U0001F600\"");
    // A zero-width space and a line separator would show as nothing between quotes, so they are
    // given as U+ and the hexadecimal code, without quotes.
    QTest::newRow("invisible by its code")
        << QString::fromUtf8("a\u200bb\u2028c") << "U+200B, U+2028";
    // Only the mark is named, as the e before it is storable. Put between quotes, the mark would
    // be drawn over the quote in front of it.
    QTest::newRow("a combining mark by its code") << QString::fromUtf8("e\u0301") << "U+0301";
    // Twelve different characters: ten are listed and the remaining two are only counted, as "and
    // 2 more".
    QTest::newRow("ten at most")
        << QString::fromUtf8("\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439"
                             "\u043a\u043b")
        << QString::fromUtf8("\"\u0430\", \"\u0431\", \"\u0432\", \"\u0433\", \"\u0434\", "
                             "\"\u0435\", \"\u0436\", \"\u0437\", \"\u0438\", \"\u0439\" and 2 "
                             "more");
}

void TestStorableText::namesTheCharacters() {
    QFETCH(QString, text);
    // QTEST compares with the "named" column of the current row and reports that row on failure.
    QTEST(UnstorableCharacters(text), "named");
}

void TestStorableText::everyDialogRefusesTextTheFilesCannotHold_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("dialog");
    // A flat list of pairs, box name then text, typed in this order.
    QTest::addColumn<QStringList>("typed");
    // The box that must hold the focus after the refusal; with several bad boxes it is the first
    // of them.
    QTest::addColumn<QString>("refusedBox");
    QTest::addColumn<QString>("named");

    // Ends in two storable characters, which must not turn up in the list of refused ones.
    const QString password = QString::fromUtf8("\u043f\u0430\u0440\u043e\u043b\u044c\u20ac\u00fc");
    const QString passwordNamed =
        QString::fromUtf8("\"\u043f\", \"\u0430\", \"\u0440\", \"\u043e\", \"\u043b\", \"\u044c\"");
    // The at sign and the full stop are storable, so only the six other characters are expected in
    // the message.
    const QString address = QString::fromUtf8("\u6d4b\u8bd5@\u4f8b\u5b50.\u4e2d\u56fd");
    const QString addressNamed =
        QString::fromUtf8("\"\u6d4b\", \"\u8bd5\", \"\u4f8b\", \"\u5b50\", \"\u4e2d\", \"\u56fd\"");
    const QString name = QString::fromUtf8("\u0418\u0432\u0430\u043d");
    const QString nameNamed = QString::fromUtf8("\"\u0418\", \"\u0432\", \"\u0430\", \"\u043d\"");
    const QString year = QString::fromUtf8("\u4e8c\u4e94");
    const QString yearNamed = QString::fromUtf8("\"\u4e8c\", \"\u4e94\"");

    // The typed parameters turn each braced list into a QStringList, which a direct stream into
    // newRow could not deduce.
    auto row = [](const char *title, const Route &route, const char *dialog,
                  const QStringList &typed, const char *refusedBox, const QString &named) {
        QTest::newRow(title) << route << dialog << typed << refusedBox << named;
    };
    // Text2 gets an acceptable address so that the description is the only thing left to refuse.
    row("Add URL, description", AddUrl, "Form2", {"Text1", name, "Text2", "http://b"}, "Text1",
        nameNamed);
    row("Add URL, URL", AddUrl, "Form2", {"Text2", "http://" + address}, "Text2", addressNamed);
    row("Add URL, password", AddUrl, "Form2", {"Text2", "http://b", "Combo1", password}, "Combo1",
        passwordNamed);
    row("Add URL, e-mail", AddUrl, "Form2", {"Text2", "http://b", "Combo2", address}, "Combo2",
        addressNamed);
    // The message covers both boxes at once, the four characters of the name before the six of the
    // address. Ten together is just the limit, so no "and more" follows.
    row("Add URL, two boxes named together", AddUrl, "Form2",
        {"Text2", "http://b", "Combo1", name, "Combo2", address}, "Combo1",
        nameNamed + ", " + addressNamed);
    row("Edit URL, description", EditUrl, "Form3", {"Text1", name}, "Text1", nameNamed);
    row("Edit URL, URL", EditUrl, "Form3", {"Text2", "http://" + address}, "Text2", addressNamed);
    row("Edit URL, password", EditUrl, "Form3", {"Combo1", password}, "Combo1", passwordNamed);
    row("Edit URL, e-mail", EditUrl, "Form3", {"Combo2", address}, "Combo2", addressNamed);
    // The dash U+2014 in front is storable and therefore not named.
    row("comment", Comment, "Form4", {"Text1", QString::fromUtf8("Notiz \u2014 ") + address},
        "Text1", addressNamed);
    row("Add New Page", AddPage, "Form16", {"Text1", name}, "Text1", nameNamed);
    row("Rename Page", RenamePage, "Form17", {"Text1", address}, "Text1", addressNamed);
    row("Add Password, login name", AddPassword, "Form7", {"Text6", name, "Text1", "pw"}, "Text6",
        nameNamed);
    row("Add Password, password", AddPassword, "Form7", {"Text1", password}, "Text1",
        passwordNamed);
    // Text3 and Text4 are filled properly, so the year is the only part of the date with a
    // character to refuse.
    row("Add Password, year", AddPassword, "Form7",
        {"Text1", "pw", "Text3", "1", "Text4", "2", "Text5", year}, "Text5", yearNamed);
    row("Edit Password, login name", EditPassword, "Form8", {"Text6", name}, "Text6", nameNamed);
    row("Edit Password, password", EditPassword, "Form8", {"Text1", password}, "Text1",
        passwordNamed);
    row("Edit Password, year", EditPassword, "Form8", {"Text3", "1", "Text4", "2", "Text5", year},
        "Text5", yearNamed);
    row("Add Address, name", AddAddress, "Form10", {"Text1", name, "Text2", "ivan@x"}, "Text1",
        nameNamed);
    row("Add Address, address", AddAddress, "Form10", {"Text1", "Ivan", "Text2", address}, "Text2",
        addressNamed);
    row("Edit Address, name", EditAddress, "Form11", {"Text1", name}, "Text1", nameNamed);
    row("Edit Address, address", EditAddress, "Form11", {"Text2", address}, "Text2", addressNamed);
}

// The dialog stays open with the focus in the box to correct; after Cancel and a save of
// everything, every data file holds what it held before.
void TestStorableText::everyDialogRefusesTextTheFilesCannotHold() {
    QFETCH(Route, route);
    QFETCH(QString, dialog);
    QFETCH(QStringList, typed);
    QFETCH(QString, refusedBox);
    QFETCH(QString, named);
    TempWorkDir dir;
    writeData(dir);
    // Taken before Form1 exists, so anything the program writes from its start on would show in
    // the comparison at the end.
    const QMap<QString, QByteArray> before = dataFiles(dir);
    Form1 form;
    form.show();
    const QString caption = control<QPushButton>(&form, "Command9")->text();

    // The handlers only record what they see, because a failing QVERIFY inside a lambda would
    // leave the lambda and not the test. The flags are checked once the driver has finished.
    bool stayedOpen = false;
    bool focusInBox = false;
    ModalDriver driver;
    // Steps run in the order they are queued. For a book route that is: book window, dialog,
    // refusal message, dialog again, book window once more to close it.
    if (!route.book.isEmpty()) {
        driver.window(route.book, [&](QWidget *book) {
            if (route.bookWithRow)
                clickFirstRow(book);
            press(book, route.bookCommand);
        });
    }
    driver
        .window(dialog,
                [&](QWidget *w) {
                    // Takes the list two by two; the bound k + 1 keeps the second index inside it.
                    for (qsizetype k = 0; k + 1 < typed.size(); k += 2)
                        typeInto(w, typed.at(k), typed.at(k + 1));
                    press(w, "Command1");
                })
        .message(RefusalTitle, refusalText(named))
        .window(dialog, [&](QWidget *w) {
            stayedOpen = w->isVisible();
            QWidget *box = control<QWidget>(w, refusedBox);
            // In a combo box the focus may sit on the inner line edit, so a focus widget inside
            // the box counts as well as the box itself.
            focusInBox = w->focusWidget() == box || box->isAncestorOf(w->focusWidget());
            press(w, "Command2");
        });
    if (!route.book.isEmpty())
        driver.window(route.book, [&](QWidget *book) { press(book, route.bookDone); });
    // Must come before the command is pressed: the modal windows hold up that press until the
    // driver has answered them.
    driver.start();
    if (route.withRow)
        clickRow(form, 0);
    press(&form, route.command);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // Checks the kind of message box too, an exclamation, and not only its title and text.
    QCOMPARE(driver.messages().first(),
             ModalDriver::SeenMessage::exclamation(RefusalTitle, refusalText(named)));
    QVERIFY(stayedOpen);
    QVERIFY(focusInBox);
    // Saving now would bring to disk any refused text that had slipped into the program's data,
    // which the untouched files alone would not reveal.
    ModalDriver update;
    update.message("Update Database", "The database has been updated.").start();
    press(&form, "update");
    QVERIFY2(update.finish(), qPrintable(update.failure()));
    QCOMPARE(dataFiles(dir), before);
    // The caption of this button names the page, so a page added or renamed in spite of the
    // refusal would show here.
    QCOMPARE(control<QPushButton>(&form, "Command9")->text(), caption);
}

QTEST_MAIN(TestStorableText)
#include "test_storabletext.moc"
