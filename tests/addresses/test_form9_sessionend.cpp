// SPDX-License-Identifier: MIT
#include "addresses/form9.h"
#include "addresses/mailingdate.h"
#include "data/records.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "ui/listtable.h"

#include <QPushButton>
#include <QTest>

// Checks that ending the session while the address book is open saves the book before the main
// page. Rows are added to both tables, then endSession() runs from inside the open book window. A
// second handler on sessionEnding reads both files between the two saves, and the final files, the
// exit status and the closed window are compared afterwards.
class TestForm9SessionEnd : public QObject {
    Q_OBJECT

private slots:
    void theOpenBookIsSavedFirst();
};

// What the files hold between the book's save and the page's shows the order.
void TestForm9SessionEnd::theOpenBookIsSavedFirst() {
    TempWorkDir dir;
    dir.write("email.lf", AddressRecord{"Ann", "ann@x", NoMailingDate}.toBytes());
    Form1 form;
    form.show();
    QByteArray bookBeforePageSave;
    QByteArray pageBeforePageSave;
    QList<int> exitStatuses;
    bool closedBySessionEnd = false;
    connect(&form, &Form1::sessionEnded, this, [&](int status) { exitStatuses.append(status); });
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        // Connected after the book window's own connection, so called after it.
        connect(&form, &Form1::sessionEnding, w, [&] {
            bookBeforePageSave = dir.read("email.lf");
            pageBeforePageSave = dir.read("urls 1.lf");
        });
        // Both tables now hold a row that is not yet on disk, so each save leaves a visible trace.
        qobject_cast<Form9 *>(w)->table().appendRow({"Bob", "bob@x", NoMailingDate});
        form.table().appendRow({"site", "http://site/", "NONE", "NONE"});
        form.endSession();
        // Noted before reject(), which would hide the window by itself.
        closedBySessionEnd = !w->isVisible();
        qobject_cast<QDialog *>(w)->reject();
    });
    driver.start();
    control<QPushButton>(&form, "Command2")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const QByteArray book = AddressRecord{"Ann", "ann@x", NoMailingDate}.toBytes() +
                            AddressRecord{"Bob", "bob@x", NoMailingDate}.toBytes();
    const QByteArray page = UrlRecord{"site", "http://site/", "", "NONE", "NONE"}.toBytes();
    QCOMPARE(bookBeforePageSave, book);
    // Nothing of the page may be written yet at this point.
    QCOMPARE(pageBeforePageSave, QByteArray());
    QCOMPARE(dir.read("email.lf"), book);
    QCOMPARE(dir.read("urls 1.lf"), page);
    QCOMPARE(exitStatuses, QList<int>{0});
    QVERIFY(closedBySessionEnd);
}

QTEST_MAIN(TestForm9SessionEnd)
#include "test_form9_sessionend.moc"
