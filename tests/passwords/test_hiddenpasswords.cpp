// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "passwordfixture.h"
#include "passwords/form7.h"
#include "passwords/form8.h"
#include "tempworkdir.h"
#include "ui/hiddenpassword.h"
#include "ui/listtable.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// An ordinary entry, one in which every field is the word NONE, and one whose password is only
// blanks. The last two show whether hiding gives away that a password is missing.
const QByteArray Book = passwordRecord("alice", "s3cret", "      3/15/98") +
                        passwordRecord("NONE", "NONE", "       NONE") +
                        passwordRecord("carol", "   ", "       NONE");

// The first address has the password s3cret and the second has none, stored as the word NONE. Has
// to run before a Form1 is made in the same folder.
void writeData(const TempWorkDir &dir) {
    dir.write("passwords.lf", Book);
    dir.write("urls 1.lf",
              UrlRecord{"Bank", "https://bank.example/", {}, "s3cret", "NONE"}.toBytes() +
                  UrlRecord{"News", "https://news.example/", {}, "NONE", "NONE"}.toBytes());
}

// What each line of a list shows and what a screen reader reads of it.
QStringList shown(const ListTable &table, int column) {
    QStringList lines;
    for (int row = 0; row < table.rowCount(); ++row)
        lines.append(table.shownText(row, column));
    return lines;
}

// Asks for the accessible text separately, since a list that paints dots could still have its
// passwords read aloud.
QStringList spoken(const QListView *list) {
    QStringList lines;
    for (int row = 0; row < lineCount(list); ++row)
        lines.append(lineIndex(list, row).data(Qt::AccessibleTextRole).toString());
    return lines;
}

// Goes through the model because itemText() of an editable combo box gives the edit text. Here
// that is the password itself and not the line that the user sees.
QStringList listed(const QComboBox *combo) {
    QStringList lines;
    for (int row = 0; row < combo->count(); ++row)
        lines.append(combo->model()->index(row, 0).data(Qt::DisplayRole).toString());
    return lines;
}

// Gives null when the box has no such button, so a test can check for its presence.
QAction *revealButton(QLineEdit *box) {
    return box->findChild<QAction *>("showpassword");
}

// Eight bullets for every password, whatever its length, so the dots do not tell how long it is:
// s3cret has six characters and gets eight bullets.
const QString Hidden = QString(8, QChar(0x2022));

} // namespace

class TestHiddenPasswords : public QObject {
    Q_OBJECT

private slots:
    void mainWindowHidesTheAssociatedPasswords();
    void passwordsWindowHidesThePasswordsButCopiesThem();
    void passwordBoxesHaveARevealButton_data();
    void passwordBoxesHaveARevealButton();
    void associationBoxListsHiddenPasswordsWithTheirLogins_data();
    void associationBoxListsHiddenPasswordsWithTheirLogins();
};

// The window is made twice over the same folder. The first round leaves the passwords shown, and
// the second must start with them hidden again, so the choice is not remembered between starts.
void TestHiddenPasswords::mainWindowHidesTheAssociatedPasswords() {
    TempWorkDir dir;
    writeData(dir);
    for (int start = 1; start <= 2; ++start) {
        Form1 form;
        form.show();
        QAction *showPasswords = control<QAction>(&form, "showpasswords");
        QCOMPARE(showPasswords->text(), QString("Show &Passwords"));
        QVERIFY(showPasswords->isCheckable());
        QVERIFY2(!showPasswords->isChecked(), "off at every start");
        // NONE means that the address has no password, so it is shown as it stands.
        QCOMPARE(shown(form.table(), 2), (QStringList{Hidden, "NONE"}));
        QCOMPARE(spoken(control<QListView>(&form, "List3")),
                 (QStringList{"hidden password", "NONE"}));
        // Only the display is masked. The table still holds the password, which saving and copying
        // depend on.
        QCOMPARE(form.table().text(0, 2).trimmed(), QString("s3cret"));

        showPasswords->trigger();
        QCOMPARE(shown(form.table(), 2), (QStringList{"s3cret", "NONE"}));
        QCOMPARE(spoken(control<QListView>(&form, "List3")), (QStringList{"s3cret", "NONE"}));
    }
}

void TestHiddenPasswords::passwordsWindowHidesThePasswordsButCopiesThem() {
    TempWorkDir dir;
    writeData(dir);
    Form1 form;
    form.show();
    // Switched on and off again, so the window below opens after a change and must take the
    // current state, which is hidden.
    control<QAction>(&form, "showpasswords")->trigger();
    control<QAction>(&form, "showpasswords")->trigger();

    QStringList before, spokenBefore, after;
    bool checkedAtOpening = true;
    ModalDriver driver;
    // Form6 gets two steps with a message between them. The first step presses Copy, the message
    // box comes up on top, and when it is closed the driver goes on with the same window.
    driver
        .window("Form6",
                [&](QWidget *w) {
                    auto *table = w->findChild<ListTable *>();
                    auto *check = control<QCheckBox>(w, "showpasswords");
                    checkedAtOpening = check->isChecked();
                    before = shown(*table, 1);
                    spokenBefore = spoken(control<QListView>(w, "List2"));
                    QListView *list2 = control<QListView>(w, "List2");
                    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {},
                                      lineRect(list2, 0).center());
                    control<QPushButton>(w, "Command1")->click();
                })
        .message("Copy Password To Clipboard", "The password has been copied to the clipboard.")
        .window("Form6",
                [&](QWidget *w) {
                    // On its box, at its left.
                    QCheckBox *check = control<QCheckBox>(w, "showpasswords");
                    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
                    after = shown(*w->findChild<ListTable *>(), 1);
                    // Done closes the window. Until then the click on the main window's button
                    // does not return.
                    control<QPushButton>(w, "Command7")->click();
                })
        .start();
    control<QPushButton>(&form, "Command1")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QVERIFY(!checkedAtOpening);
    // In this window all three lines are hidden, also the word NONE and the blank password. An
    // entry without a real password cannot be told from the others, unlike in the main window.
    QCOMPARE(before, (QStringList{Hidden, Hidden, Hidden}));
    QCOMPARE(spokenBefore, (QStringList(3, "hidden password")));
    // The copy was made while the list showed bullets, so it must have come from the stored text.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("s3cret"));
    // Once shown, the blank password appears as an empty line, without the blanks it is stored
    // with.
    QCOMPARE(after, (QStringList{"s3cret", "NONE", ""}));
    // The choice holds in the main window too, until the program ends.
    QVERIFY(control<QAction>(&form, "showpasswords")->isChecked());
    QCOMPARE(shown(form.table(), 2), (QStringList{"s3cret", "NONE"}));
}

void TestHiddenPasswords::passwordBoxesHaveARevealButton_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("passwordsShown");
    QTest::newRow("Add, passwords hidden") << false << false;
    QTest::newRow("Add, passwords shown") << false << true;
    QTest::newRow("Edit, passwords hidden") << true << false;
    QTest::newRow("Edit, passwords shown") << true << true;
}

// Both dialogs are set up alike, and the row decides which one is shown and checked. The setting
// for shown passwords decides how the box opens, and the button in the box then turns that round
// for this box.
void TestHiddenPasswords::passwordBoxesHaveARevealButton() {
    QFETCH(bool, edit);
    QFETCH(bool, passwordsShown);
    Form7 form7;
    Form8 form8;
    form8.setEntry({"alice", "s3cret", "       NONE"});
    form8.setPasswordShown(passwordsShown);
    form7.setPasswordShown(passwordsShown);
    // Form7 and Form8 have no common type that the conditional operator would find by itself, so
    // one side is cast to their base class.
    QDialog *dialog = edit ? static_cast<QDialog *>(&form8) : &form7;
    dialog->show();
    QLineEdit *box = control<QLineEdit>(dialog, "Text1");
    // Add opens with an empty box. Something is typed so that the check after the switch has a
    // text to compare.
    if (!edit)
        QTest::keyClicks(box, "typed");
    const QLineEdit::EchoMode concealed = passwordsShown ? QLineEdit::Normal : QLineEdit::Password;
    QCOMPARE(box->echoMode(), concealed);
    QAction *reveal = revealButton(box);
    QVERIFY(reveal);
    QVERIFY(box->actions().contains(reveal));
    QCOMPARE(reveal->isChecked(), passwordsShown);

    reveal->trigger();
    QCOMPARE(box->echoMode(), passwordsShown ? QLineEdit::Password : QLineEdit::Normal);
    // Switching the display must leave the password itself as it was.
    QCOMPARE(box->text(), QString(edit ? "s3cret" : "typed"));
    dialog->hide();
    dialog->show();
    // For Edit, opening the dialog again puts the box back to the mode it first had, so a password
    // revealed once is not still visible the next time.
    QCOMPARE(box->echoMode(), edit ? concealed : box->echoMode());
}

void TestHiddenPasswords::associationBoxListsHiddenPasswordsWithTheirLogins_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Add URL") << "Command5";
    QTest::newRow("Edit URL") << "Command4";
}

// The second password is picked from the drop-down by keys, then the first; the row stores the
// password.
void TestHiddenPasswords::associationBoxListsHiddenPasswordsWithTheirLogins() {
    QFETCH(QString, command);
    TempWorkDir dir;
    writeData(dir);
    Form1 form;
    form.show();
    // Edit URL works on the selected row, here the second address, which has no password yet. The
    // selection is made by code, so the row buttons are brought up to date by the next call. A
    // disabled button would ignore the click.
    form.table().selectRow(1);
    form.UpdateRowButtons();

    QStringList offered, spokenOffered, revealed;
    QString picked;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    ModalDriver driver;
    driver
        .window(command == "Command5" ? "Form2" : "Form3",
                [&](QWidget *dialog) {
                    auto *combo = control<QComboBox>(dialog, "Combo1");
                    offered = listed(combo);
                    for (int row = 0; row < combo->count(); ++row)
                        spokenOffered.append(
                            combo->model()->index(row, 0).data(Qt::AccessibleTextRole).toString());
                    // A new address needs some text of its own, while Edit already has one.
                    if (command == "Command5")
                        QTest::keyClicks(control<QLineEdit>(dialog, "Text2"), "x.example");
                    combo->setFocus();
                    QTest::keyClick(combo, Qt::Key_Down);
                    // The current text is the password of the second entry, although its line in
                    // the list is only bullets.
                    picked = combo->currentText();
                    echo = combo->lineEdit()->echoMode();
                    // One press reveals the box and its list together, so the lines are read a
                    // second time.
                    revealButton(combo->lineEdit())->trigger();
                    revealed = listed(combo);
                    // Goes back to the first entry, so that s3cret and not NONE is what the row
                    // receives.
                    QTest::keyClick(combo, Qt::Key_Up);
                    control<QPushButton>(dialog, "Command1")->click();
                    // Command1 alone does not end the Add dialog, so Command2 is pressed to leave
                    // it.
                    if (command == "Command5")
                        control<QPushButton>(dialog, "Command2")->click();
                })
        .start();
    control<QPushButton>(&form, qPrintable(command))->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // The login name in brackets tells hidden passwords apart. The second entry has NONE as its
    // login and gets no brackets.
    QCOMPARE(offered, (QStringList{Hidden + " (alice)", Hidden, Hidden + " (carol)"}));
    QCOMPARE(spokenOffered, (QStringList{"hidden password (alice)", "hidden password",
                                         "hidden password (carol)"}));
    QCOMPARE(picked, QString("NONE"));
    QCOMPARE(echo, QLineEdit::Password);
    // The blank password of the last entry is shown as nothing, which leaves the blank before the
    // bracket at the start of the line.
    QCOMPARE(revealed, (QStringList{"s3cret (alice)", "NONE", " (carol)"}));
    // Add puts the new address behind the two existing ones, at row 2, and Edit changes the
    // selected row 1.
    const int row = command == "Command5" ? 2 : 1;
    // Only the password is stored, without the login name that the list line showed behind it.
    QCOMPARE(form.table().text(row, 2), QString("s3cret"));
}

QTEST_MAIN(TestHiddenPasswords)
#include "test_hiddenpasswords.moc"
