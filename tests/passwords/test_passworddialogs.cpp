// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "modaldriver.h"
#include "passwordfixture.h"
#include "passwords/form14.h"
#include "passwords/form7.h"
#include "passwords/form8.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives the add, edit and sort dialogs (Form7, Form8, Form14) through their widgets as a user
// would, then checks the boxes, the messages, the way the dialog closes and what it hands back.
// Text goes into boxes found by object name, OK is pressed while a ModalDriver stands by for the
// message box, and the resulting entry is compared as a list of fields. Each test builds its own
// dialogs and shows one again where it checks what survives between showings.
const QString NoDatePadded = QStringLiteral("       NONE              ");
// The add dialog hands back the padded text and the edit dialog this one without trailing blanks.
// The comparisons are exact, so the two constants cannot stand in for each other.
const QString NoDate = QStringLiteral("       NONE");
const QString InvalidDate = QStringLiteral("Invalid Date");
const QString InvalidYear = QStringLiteral("Invalid Year");
const QString Incomplete = QStringLiteral("Incomplete Entry");

QLineEdit *box(QWidget *form, const char *name) {
    return control<QLineEdit>(form, name);
}

// Clears first because the box may hold text from an earlier entry. Key clicks pass through the
// line edit's own input handling, so its length limit applies as it does for a user; empty text
// just leaves the box empty.
void typeInto(QWidget *form, const char *name, const QString &text) {
    QLineEdit *edit = box(form, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The box numbers do not follow the argument order: login is Text6, password Text1, and the date
// is Text3 to Text5 as month, day, year.
void typeEntry(QWidget *form, const QString &login, const QString &password, const QString &month,
               const QString &day, const QString &year) {
    typeInto(form, "Text6", login);
    typeInto(form, "Text1", password);
    typeInto(form, "Text3", month);
    typeInto(form, "Text4", day);
    typeInto(form, "Text5", year);
}

// Presses OK, answering the one message expected (none when title is empty).
bool pressOk(QWidget *form, const QString &title, ModalDriver::SeenMessage *seen = nullptr) {
    ModalDriver driver;
    if (!title.isEmpty())
        driver.message(title, QString());
    // Must come before the click: a modal message box keeps click() from returning, so nothing
    // after it could answer the box.
    driver.start();
    control<QPushButton>(form, "Command1")->click();
    const bool met = driver.finish();
    // The caller's QVERIFY shows just the failed expression, so the driver's reason is printed
    // here.
    if (!met)
        qWarning("%s", qPrintable(driver.failure()));
    // Left untouched when no message was recorded; a caller that expects none has nothing to read
    // from it.
    if (seen && !driver.messages().isEmpty())
        *seen = driver.messages().first();
    return met;
}

// The Add Password and Edit Password dialogs, for the cases both must handle alike.
struct AddAndEditDialogs {
    Form7 form7;
    Form8 form8;

    QDialog *show(bool edit) {
        // The cast gives both arms of the conditional a common type, since Form7 and Form8
        // pointers do not convert to each other.
        QDialog *form = edit ? static_cast<QDialog *>(&form8) : &form7;
        form->show();
        return form;
    }
    // Takes the same flag as show(); the other value would read the dialog that was not used.
    PasswordRecord entry(bool edit) const { return edit ? form8.entry() : form7.entry(); }
};

// As a list of login, password and expiry, one QCOMPARE checks the whole entry and a failure
// reports the index that differs.
QStringList fieldsOf(const PasswordRecord &entry) {
    return entry.fields();
}

// The option goes first because either button closes the dialog. Command1 accepts and Command2
// cancels.
void chooseAndPress(Form14 &form, const char *option, const char *button) {
    control<QRadioButton>(&form, option)->click();
    control<QPushButton>(&form, button)->click();
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds, and a slot without a partner once.
class TestPasswordDialogs : public QObject {
    Q_OBJECT

private slots:
    void dateCheck_data();
    void dateCheck();
    void incompleteEntryTextsDiffer_data();
    void incompleteEntryTextsDiffer();
    void addGivesTheEntryTyped();
    void addStartsEmptyAtEveryShowing();
    void editShowsTheHandOver_data();
    void editShowsTheHandOver();
    void editHandsBackOnOkOnly();
    void editOfABlankPasswordAsksForOne();
    void sortKeepsTheOptionLastChosen();
};

void TestPasswordDialogs::dateCheck_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expiry");

    // An empty message means OK is accepted, and expiry is then the text expected in the entry.
    // When both are empty, the loop below fills in the dialog's no-date text.
    struct Case {
        const char *name;
        QString month, day, year, password, message, expiry;
    };
    // Three empty boxes mean no date; a partly filled date is invalid. Month and day have upper
    // limits only, so 0/0 passes, and the day is not matched to the month, so 2/31 passes. A
    // two-character year is kept even as letters, while a four-character one must be digits and
    // loses its first two: 2026 becomes 26. The date is checked first, then the year, then the
    // password.
    const QList<Case> cases = {
        {"empty: no date", "", "", "", "pw", "", ""},
        {"only the year", "", "", "98", "pw", InvalidDate, ""},
        {"month and day only", "3", "15", "", "pw", InvalidDate, ""},
        {"only the month", "3", "", "", "pw", InvalidDate, ""},
        {"month 13", "13", "1", "98", "pw", InvalidDate, ""},
        {"day 32", "1", "32", "98", "pw", InvalidDate, ""},
        {"month 12, day 31", "12", "31", "98", "pw", "", "      12/31/98"},
        {"month 0, day 0", "0", "0", "98", "pw", "", "      0/0/98"},
        {"31 February", "2", "31", "01", "pw", "", "      2/31/01"},
        {"month 03 kept", "03", "15", "98", "pw", "", "      03/15/98"},
        {"integer part of a decimal", "1.", "3.", "98", "pw", "", "      1./3./98"},
        {"one-character year", "1", "1", "9", "pw", InvalidYear, ""},
        {"two-letter year", "1", "1", "ab", "pw", "", "      1/1/ab"},
        {"four-digit year keeps its last two", "3", "15", "2026", "pw", "", "      3/15/26"},
        {"four-digit year of the last century", "3", "15", "1998", "pw", "", "      3/15/98"},
        {"three-digit year", "1", "1", "202", "pw", InvalidYear, ""},
        {"four characters, not all digits", "1", "1", "20ab", "pw", InvalidYear, ""},
        {"month not a number", "ab", "1", "98", "pw", InvalidDate, ""},
        {"day a lone blank", "1", " ", "98", "pw", InvalidDate, ""},
        {"invalid date before empty password", "13", "1", "98", "", InvalidDate, ""},
        {"invalid year before empty password", "1", "1", "9", "", InvalidYear, ""},
        {"empty password", "1", "1", "98", "", Incomplete, ""},
        {"blank password accepted", "", "", "", "   ", "", ""},
    };
    for (const bool edit : {false, true}) {
        for (const Case &c : cases) {
            const QString noDate = edit ? NoDate : NoDatePadded;
            // Putting the form in the row name keeps the names unique across both passes. A
            // rejected case keeps its empty expiry, which dateCheck never compares. The case
            // "empty: no date" expects NoDatePadded from Form7 and NoDate from Form8.
            QTest::addRow("%s: %s", edit ? "Form8" : "Form7", c.name)
                << edit << c.month << c.day << c.year << c.password << c.message
                << (c.message.isEmpty() && c.expiry.isEmpty() ? noDate : c.expiry);
        }
    }
}

void TestPasswordDialogs::dateCheck() {
    QFETCH(bool, edit);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, expiry);

    AddAndEditDialogs dialogs;
    QDialog *form = dialogs.show(edit);
    typeEntry(form, "me", password, month, day, year);

    ModalDriver::SeenMessage seen;
    QVERIFY(pressOk(form, message, &seen));
    // A refused entry must leave the dialog open with the date and password as typed, so the user
    // can correct them.
    if (!message.isEmpty()) {
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(form->isVisible());
        QCOMPARE(box(form, "Text3")->text(), month);
        QCOMPARE(box(form, "Text4")->text(), day);
        QCOMPARE(box(form, "Text5")->text(), year);
        QCOMPARE(box(form, "Text1")->text(), password);
        // Rejected is also the result of a dialog that has not been closed, so this shows that OK
        // did not accept; the visibility check above shows that it stayed open.
        QCOMPARE(form->result(), int(QDialog::Rejected));
        return;
    }
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(fieldsOf(dialogs.entry(edit)), QStringList({"me", password, expiry}));
}

void TestPasswordDialogs::incompleteEntryTextsDiffer_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("Form7") << false
                           << "Please fill in the login name and password you would like to add.";
    QTest::newRow("Form8") << true
                           << "Please fill in BOTH the password name and the description you would "
                              "like to be associated with it.";
}

// The three empty date boxes count as a valid "no date", so the empty password is the one thing
// left to complain about.
void TestPasswordDialogs::incompleteEntryTextsDiffer() {
    QFETCH(bool, edit);
    QFETCH(QString, text);
    AddAndEditDialogs dialogs;
    QDialog *form = dialogs.show(edit);
    typeEntry(form, "me", "", "", "", "");
    // Puts the focus away from the password box, so the last check passes only if the dialog moves
    // it to Text1 itself.
    box(form, "Text5")->setFocus();
    ModalDriver::SeenMessage seen;
    QVERIFY(pressOk(form, Incomplete, &seen));
    QCOMPARE(seen.text, text);
    QVERIFY(form->isVisible());
    // focusWidget() gives the child that last took focus within the form, even when the window is
    // not active, as hasFocus() would require.
    QCOMPARE(form->focusWidget(), box(form, "Text1"));
}

// An empty login and a typed "NONE" both come back as "NONE", so the entry cannot tell them apart.
// The second round reuses the form to show that the new entry replaces the first.
void TestPasswordDialogs::addGivesTheEntryTyped() {
    Form7 form;
    form.show();
    typeEntry(&form, "", "secret", "", "", "");
    QVERIFY(pressOk(&form, QString()));
    QCOMPARE(fieldsOf(form.entry()), QStringList({"NONE", "secret", NoDatePadded}));
    form.show();
    typeEntry(&form, "NONE", "x y", "5", "1", "02");
    QVERIFY(pressOk(&form, QString()));
    QCOMPARE(fieldsOf(form.entry()), QStringList({"NONE", "x y", "      5/1/02"}));
}

void TestPasswordDialogs::addStartsEmptyAtEveryShowing() {
    Form7 form;
    form.show();
    typeEntry(&form, "a", "b", "1", "2", "33");
    control<QPushButton>(&form, "Command2")->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // All five boxes were filled before Cancel, so any text still there would come from the
    // earlier showing.
    form.show();
    for (const char *name : {"Text1", "Text3", "Text4", "Text5", "Text6"})
        QVERIFY2(box(&form, name)->text().isEmpty(), name);
    QCOMPARE(form.focusWidget(), box(&form, "Text6"));
    QCOMPARE(box(&form, "Text1")->maxLength(), 50);
    QCOMPARE(box(&form, "Text5")->maxLength(), 4);
}

void TestPasswordDialogs::editShowsTheHandOver_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QStringList>("boxes");

    // These 45 blanks bring "alice" to 50 characters, "NONE" to 49 and "s3cret" to 51. The boxes
    // must show none of them.
    const QString pad50 = QString(45, ' ');
    QTest::newRow("read from the file")
        << "alice" + pad50 << "s3cret" + pad50 << "      3/15/98            "
        << QStringList{"alice", "s3cret", "3", "15", "98"};
    QTest::newRow("NONE login shows empty")
        << "NONE" + pad50 << "pw"
        << "       NONE              " << QStringList{"", "pw", "", "", ""};
    QTest::newRow("none in lower case is a name")
        << "none"
        << "pw"
        << "      1/1/01" << QStringList{"none", "pw", "1", "1", "01"};
    QTest::newRow("blank password shows empty")
        << "bob" << QString(50, ' ') << "       NONE" << QStringList{"bob", "", "", "", ""};
    // Only trailing blanks are dropped; leading ones belong to the name.
    QTest::newRow("leading blanks of the login kept")
        << "  bob  "
        << "pw"
        << "      1/1/01" << QStringList{"  bob", "pw", "1", "1", "01"};
    QTest::newRow("text with one slash") << "c"
                                         << "pw"
                                         << "  3/15  " << QStringList{"c", "pw", "3", "15", ""};
    // Split at the slashes, this gives 123, 456, 78901 and 0. The first three are cut to 2, 2 and
    // 4 characters, and the fourth has no box.
    QTest::newRow("long parts cut to the boxes")
        << "c"
        << "pw"
        << "123/456/78901/0" << QStringList{"c", "pw", "12", "45", "7890"};
}

void TestPasswordDialogs::editShowsTheHandOver() {
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, expiry);
    QFETCH(QStringList, boxes);
    Form8 form;
    form.setEntry({login, password, expiry});
    form.show();
    // Read in the order of the boxes column: login, password, month, day, year.
    QStringList shown;
    for (const char *name : {"Text6", "Text1", "Text3", "Text4", "Text5"})
        shown.append(box(&form, name)->text());
    QCOMPARE(shown, boxes);
    QCOMPARE(form.focusWidget(), box(&form, "Text6"));
}

void TestPasswordDialogs::editHandsBackOnOkOnly() {
    Form8 form;
    form.setEntry({"alice", "old", "      3/15/98"});
    form.show();
    typeEntry(&form, "typed", "changed", "4", "4", "04");
    control<QPushButton>(&form, "Command2")->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));

    // There is no second setEntry(), so the boxes must be filled again from the entry handed over
    // earlier, not from what was typed before Cancel.
    form.show();
    QCOMPARE(box(&form, "Text6")->text(), QString("alice"));
    QCOMPARE(box(&form, "Text1")->text(), QString("old"));
    typeInto(&form, "Text6", "");
    typeInto(&form, "Text1", "new pw ");
    // Day and year are left as shown, so 3/15/98 with the month retyped gives 03/15/98. The month
    // stays as typed, and so does the password's trailing blank.
    typeInto(&form, "Text3", "03");
    QVERIFY(pressOk(&form, QString()));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // An empty login name is held as the empty marker.
    QCOMPARE(fieldsOf(form.entry()), QStringList({"NONE", "new pw ", "      03/15/98"}));
}

// Fifty stored blanks are shown as an empty box, so OK without typing counts as no password,
// whereas blanks typed by the user are accepted in dateCheck.
void TestPasswordDialogs::editOfABlankPasswordAsksForOne() {
    Form8 form;
    form.setEntry({"bob", QString(50, ' '), NoDatePadded});
    form.show();
    QVERIFY(pressOk(&form, Incomplete));
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

// The choice outlives both ways of closing: Option3 is still checked after Cancel. The key is read
// only after OK, where Option2 gives Password and Option1 gives LoginName.
void TestPasswordDialogs::sortKeepsTheOptionLastChosen() {
    Form14 form;
    form.show();
    QVERIFY(control<QRadioButton>(&form, "Option1")->isChecked());
    chooseAndPress(form, "Option3", "Command2");
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));

    form.show();
    QVERIFY(control<QRadioButton>(&form, "Option3")->isChecked());
    chooseAndPress(form, "Option2", "Command1");
    QVERIFY(!form.isVisible());
    QCOMPARE(form.key(), PasswordTable::SortKey::Password);

    form.show();
    chooseAndPress(form, "Option1", "Command1");
    QCOMPARE(form.key(), PasswordTable::SortKey::LoginName);
    form.show();
    QVERIFY(control<QRadioButton>(&form, "Option1")->isChecked());
}

QTEST_MAIN(TestPasswordDialogs)
#include "test_passworddialogs.moc"
