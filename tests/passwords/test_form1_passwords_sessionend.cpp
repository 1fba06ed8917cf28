// SPDX-License-Identifier: MIT
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "passwordfixture.h"
#include "tempworkdir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QTest>

// The session ending ends every event loop of the process, so this runs in a test program of
// its own.
class TestForm1PasswordsSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void aCopiedPasswordGoesWithTheSession();
};

// Form1's Command1 button opens Form6 modally, so the click near the end returns only when the
// driver's steps have run inside it. The step copies a password and then ends the session while
// Form6 is still open.
void TestForm1PasswordsSessionEnd::aCopiedPasswordGoesWithTheSession() {
    TempWorkDir dir;
    dir.write("passwords.lf", passwordRecord("alice", "s3cret", "       NONE"));
    Form1 form;
    form.show();
    QString copied;
    ModalDriver driver;
    driver
        .window("Form6",
                [&](QWidget *form6) {
                    QListView *list = control<QListView>(form6, "List1");
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      lineRect(list, 0).center());
                    control<QPushButton>(form6, "Command1")->click();
                    // Read before the session ends: the later check for an empty clipboard proves
                    // something only if the password was really there first.
                    copied = QGuiApplication::clipboard()->text();
                    form.endSession();
                })
        .message("Copy Password To Clipboard", "The password has been copied to the clipboard.")
        .start();
    // The driver has to be started before this click, because the click blocks until Form6 has
    // closed.
    control<QPushButton>(&form, "Command1")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(copied, QString("s3cret"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

QTEST_MAIN(TestForm1PasswordsSessionEnd)
#include "test_form1_passwords_sessionend.moc"
