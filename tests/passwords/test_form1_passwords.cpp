// SPDX-License-Identifier: MIT
#include "faultinjection.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "passwordfixture.h"
#include "passwords/form6.h"
#include "tempworkdir.h"
#include "ui/sessionend.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Drives the password book from the main window the way a user would, and checks what reaches the
// file, the main window's password choices and the clipboard. Each test fills a temporary folder,
// shows Form1 and queues its answers in a ModalDriver before opening the book, because the opening
// call does not return until the modal window is gone. The callbacks act inside the open windows
// and store what they see; the checks follow once driver.finish() has confirmed that everything
// expected took place.
const QByteArray Alice = passwordRecord("alice", "s3cret", "      3/15/98");
const QByteArray Bob = passwordRecord("bob", "b-pass", "       NONE");

// PasswordChoices counts from 1, so the loop runs up to and including the count.
QStringList choices(Form1 &form) {
    QStringList offered;
    for (int k = 1; k <= form.state().PasswordChoiceCount; ++k)
        offered.append(form.state().PasswordChoices(k));
    return offered;
}

// The click goes to the viewport because that is the widget of a list view that receives mouse
// events on its rows.
void selectRow(QWidget *form6, int row) {
    QListView *list = control<QListView>(form6, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lineRect(list, row).center());
}

// When the button opens a modal window, click() returns only after that window has closed. A
// disabled button ignores click().
void press(QWidget *parent, const char *name) {
    control<QPushButton>(parent, name)->click();
}

// Reads the three lists side by side and takes the number of rows from the login list. The texts
// are joined untrimmed, so padding shows up in comparisons.
QStringList shownRows(QWidget *form6) {
    QStringList rows;
    auto *login = control<QListView>(form6, "List1");
    for (int r = 0; r < lineCount(login); ++r)
        rows.append(QStringList{lineText(login, r), lineText(control<QListView>(form6, "List2"), r),
                                lineText(control<QListView>(form6, "List4"), r)}
                        .join('|'));
    return rows;
}

} // namespace

// In each test the folder is declared before the form, so the form is destroyed while the folder
// still exists.
class TestForm1Passwords : public QObject {
    Q_OBJECT

private slots:
    void buttonAndMenuOpenTheBook_data();
    void buttonAndMenuOpenTheBook();
    void bookEditedInEveryWayReopensAsSaved();
    void sessionEndSavesTheOpenBook();
    void unreadableBookDoesNotOpen();
    void aCopiedPasswordGoesWhenLinkfoldEnds_data();
    void aCopiedPasswordGoesWhenLinkfoldEnds();
};

void TestForm1Passwords::buttonAndMenuOpenTheBook_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Command1") << false;
    QTest::newRow("passwords2") << true;
}

void TestForm1Passwords::buttonAndMenuOpenTheBook() {
    QFETCH(bool, byMenu);
    TempWorkDir dir;
    dir.write("passwords.lf", Alice + Bob);
    Form1 form;
    form.show();
    QStringList rows;
    bool modal = false;
    ModalDriver driver;
    driver
        .window("Form6",
                [&](QWidget *form6) {
                    // Kept in a variable and checked after the window is gone, since a failing
                    // QVERIFY inside the callback would leave only the callback.
                    modal = form6->isModal() && form6->parentWidget() == &form;
                    rows = shownRows(form6);
                    press(form6, "Command7");
                })
        .start();
    if (byMenu)
        control<QAction>(&form, "passwords2")->trigger();
    else
        press(&form, "Command1");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(modal);
    QCOMPARE(rows.size(), 2);
    // The blank after the name is part of the stored text, which is padded to 50 characters.
    QVERIFY(rows.first().startsWith("alice "));
    // The book must be destroyed on closing and not merely hidden.
    QVERIFY(form.findChildren<Form6 *>().isEmpty());
}

// Add, edit, delete and sort, close by the close box, then open again: the second opening shows
// exactly what the first one saved, and only Done refreshes the association list.
void TestForm1Passwords::bookEditedInEveryWayReopensAsSaved() {
    TempWorkDir dir;
    dir.write("passwords.lf", Alice + Bob);
    Form1 form;
    form.show();
    QStringList saved;
    QStringList reopened;
    ModalDriver driver;
    driver
        .window("Form6",
                [&](QWidget *form6) {
                    // The order matters because rows are chosen by position. Carol is added at the
                    // end, Alice is edited at row 0, Bob is deleted at row 1, and the sort then
                    // works on the two that remain.
                    press(form6, "Command5");
                    selectRow(form6, 0);
                    press(form6, "Command3");
                    selectRow(form6, 1);
                    press(form6, "Command4");
                    press(form6, "Command6");
                    // Taken before closing, as the state that the second opening has to show
                    // again.
                    saved = shownRows(form6);
                    form6->close();
                })
        .window("Form7",
                [](QWidget *form7) {
                    control<QLineEdit>(form7, "Text6")->setText("carol");
                    control<QLineEdit>(form7, "Text1")->setText("c-pass");
                    control<QLineEdit>(form7, "Text3")->setText("1");
                    control<QLineEdit>(form7, "Text4")->setText("2");
                    control<QLineEdit>(form7, "Text5")->setText("97");
                    press(form7, "Command1");
                })
        .window("Form8",
                [](QWidget *form8) {
                    control<QLineEdit>(form8, "Text1")->setText("a-new");
                    press(form8, "Command1");
                })
        .message("Delete Password", QString(), QMessageBox::Yes)
        .window("Form14",
                [](QWidget *form14) {
                    // Puts Carol with 1/2/97 ahead of Alice with 3/15/98, the reverse of their
                    // order before the sort.
                    control<QRadioButton>(form14, "Option3")->click();
                    press(form14, "Command1");
                })
        .start();
    press(&form, "Command1");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(saved, (QStringList{"carol|c-pass|      1/2/97", "alice|a-new|      3/15/98"}));
    // After the close box the choices are still the passwords from the start, although the book
    // itself has been saved.
    QCOMPARE(choices(form), (QStringList{"s3cret", "b-pass"}));

    ModalDriver again;
    again
        .window("Form6",
                [&](QWidget *form6) {
                    reopened = shownRows(form6);
                    press(form6, "Command7");
                })
        .start();
    press(&form, "Command1");
    QVERIFY2(again.finish(), qPrintable(again.failure()));
    QCOMPARE(reopened.size(), 2);
    // Rows read from the file are padded to the full field widths, while the rows saved above held
    // the texts as entered. Both sides are therefore stripped: "carol|c-pass|      1/2/97" loses
    // its six blanks and must equal the trimmed "carol|c-pass|1/2/97".
    for (int k = 0; k < 2; ++k) {
        const QStringList fields = reopened.at(k).split('|');
        QCOMPARE(fields.at(0).size(), 50);
        QCOMPARE(fields.at(2).size(), 25);
        QStringList trimmed;
        for (const QString &field : fields)
            trimmed.append(field.trimmed());
        QCOMPARE(trimmed.join('|'), QString(saved.at(k)).remove("      "));
    }
    // Closing with Command7 has now refreshed the choices, in the sorted order of the book.
    QCOMPARE(choices(form), (QStringList{"c-pass", "a-new"}));
}

void TestForm1Passwords::sessionEndSavesTheOpenBook() {
    TempWorkDir dir;
    dir.write("passwords.lf", Alice + Bob);
    Form1 form;
    form.show();
    SessionEnd end;
    ModalDriver driver;
    driver
        .window("Form6",
                [&](QWidget *form6) {
                    // The row is removed directly in the table, so the book holds an unsaved
                    // change when the session end is signalled from within the modal window.
                    qobject_cast<Form6 *>(form6)->table().removeRow(1);
                    emit form.sessionEnding(end);
                })
        .start();
    press(&form, "Command1");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Only Alice's 125 bytes are left, which shows that the change was written without any button
    // of the book being pressed.
    QCOMPARE(dir.read("passwords.lf"), Alice);
    QVERIFY(!end.failed());
    QVERIFY(form.findChildren<Form6 *>().isEmpty());
}

// A book that cannot be read is not shown, so that its closing cannot write an empty table
// over it.
void TestForm1Passwords::unreadableBookDoesNotOpen() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    // Puts a folder where the file should be, so reading it fails. This happens after the main
    // window is up, so it is the opening of the book that meets it.
    QVERIFY(injectFault(dir.filePath("passwords.lf"), Fault::Folder));
    ModalDriver driver;
    driver.message("File Error", QString()).start();
    press(&form, "Command1");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().first().text.contains("passwords.lf"));
    QVERIFY(form.findChildren<Form6 *>().isEmpty());
    // The folder is still there, so nothing was written in the place of the book.
    QVERIFY(QFileInfo(dir.filePath("passwords.lf")).isDir());
}

// The last column is the clipboard text after the end. A copied password must be gone in each of
// the three ways of ending, while a login name stays.
void TestForm1Passwords::aCopiedPasswordGoesWhenLinkfoldEnds_data() {
    QTest::addColumn<QString>("copyButton");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("left");
    QTest::newRow("password, Exit") << "Command1"
                                    << "exit5"
                                    << "";
    QTest::newRow("password, close box") << "Command1"
                                         << "close box"
                                         << "";
    QTest::newRow("password, window destroyed") << "Command1"
                                                << "destroyed"
                                                << "";
    QTest::newRow("login name, close box") << "Command2"
                                           << "close box"
                                           << "alice";
}

void TestForm1Passwords::aCopiedPasswordGoesWhenLinkfoldEnds() {
    QFETCH(QString, copyButton);
    QFETCH(QString, end);
    QFETCH(QString, left);
    TempWorkDir dir;
    dir.write("passwords.lf", Alice + Bob);
    // Held by pointer so that one row can destroy the window without closing it first.
    auto form = std::make_unique<Form1>();
    form->show();
    ModalDriver driver;
    driver
        .window("Form6",
                [&](QWidget *form6) {
                    selectRow(form6, 0);
                    press(form6, qPrintable(copyButton));
                    press(form6, "Command7");
                })
        .anyMessage()
        .start();
    press(form.get(), "Command1");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Proves that the copy worked; otherwise an empty clipboard at the end would say nothing.
    QCOMPARE(QGuiApplication::clipboard()->text(), copyButton == "Command1" ? "s3cret" : "alice");

    ModalDriver ending;
    ending.message("Exit Linkfold", {}, QMessageBox::Yes).start();
    if (end == "exit5")
        control<QAction>(form.get(), "exit5")->trigger();
    else if (end == "close box")
        form->close();
    // Only these two ways ask the exit question, so only they wait for the driver. The form still
    // exists here, which means the clipboard is cleared on closing and not first in the
    // destructor.
    if (end == "exit5" || end == "close box") {
        QVERIFY2(ending.finish(), qPrintable(ending.failure()));
        QVERIFY(!form->isVisible());
    } else {
        // Destroys the window with no close and no question, so clearing the clipboard has to
        // happen during destruction.
        form.reset();
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), left);
}

QTEST_MAIN(TestForm1Passwords)
#include "test_form1_passwords.moc"
