// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// Files that hold more than the program loads: records beyond what a window shows, or a last
// record cut short by another program or a full disk. Nothing of them may be lost unseen: the
// user is told once, and the whole file is kept as "<name>.bak" before the first write that
// drops the rest.
class TestUnloadedRecords : public QObject {
    Q_OBJECT

private slots:
    void theRestIsKeptBeforeTheFirstWriteDropsIt_data();
    void theRestIsKeptBeforeTheFirstWriteDropsIt();
    void aWholeFileIsNeitherReportedNorBackedUp_data();
    void aWholeFileIsNeitherReportedNorBackedUp();
};

namespace {

QByteArray urlRows(int n) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes +=
            UrlRecord{QString("site %1").arg(i), QString("http://%1/").arg(i), {}, "NONE", "NONE"}
                .toBytes();
    return bytes;
}

QByteArray pageNames(int n) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += PageNameRecord{QString("Page %1").arg(i)}.toBytes();
    return bytes;
}

QByteArray passwords(int n) {
    QByteArray bytes;
    bytes.reserve(qsizetype(n) * PasswordRecord::Size);
    for (int i = 1; i <= n; ++i)
        bytes +=
            PasswordRecord{QString("login %1").arg(i), QString("secret %1").arg(i), "       NONE"}
                .toBytes();
    return bytes;
}

QByteArray addresses(int n) {
    QByteArray bytes;
    bytes.reserve(qsizetype(n) * AddressRecord::Size);
    for (int i = 1; i <= n; ++i)
        bytes += AddressRecord{QString("name %1").arg(i), QString("%1@example.org").arg(i),
                               "         NONE"}
                     .toBytes();
    return bytes;
}

// The user's write that replaces the file whole, answering what it asks. For a book: opening
// its window, answering the warning when one is expected, and Done.
void writeWhole(Form1 &form, const QString &file, ModalDriver &driver, const QString &warning) {
    if (file == "passwords.lf" || file == "email.lf") {
        const QString window = file == "passwords.lf" ? "Form6" : "Form9";
        const QString done = file == "passwords.lf" ? "Command7" : "Command5";
        if (!warning.isEmpty())
            driver.message(warning, {});
        driver.window(window, [done](QWidget *w) { control<QPushButton>(w, done)->click(); });
        driver.start();
        control<QPushButton>(&form, file == "passwords.lf" ? "Command1" : "Command2")->click();
    } else if (file == "pageno.lf") {
        driver.message("Delete Page", {}, QMessageBox::Yes).start();
        control<QAction>(&form, "deletepage")->trigger();
    } else {
        driver.message("Update Database", {}).start();
        control<QAction>(&form, "update")->trigger();
    }
}

// The start-up warning is answered before anything else happens.
void startUp(Form1 &form, const QString &file, const QString &warning, ModalDriver &driver) {
    const bool atStartUp = !warning.isEmpty() && file != "passwords.lf" && file != "email.lf";
    if (atStartUp)
        driver.message(warning, {}).start();
    form.show();
    if (atStartUp)
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

} // namespace

void TestUnloadedRecords::theRestIsKeptBeforeTheFirstWriteDropsIt_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("saying");
    QTest::addColumn<QByteArray>("written");

    const QByteArray piece(110, 'x');
    QTest::newRow("page file cut short")
        << "urls 1.lf" << urlRows(2) + piece << "Incomplete Record"
        << "ends in 110 bytes that are too short for a whole record; they were not loaded."
        << urlRows(2);
    // 2.4 names count as 2: the piece is dropped when the file is replaced whole.
    QTest::newRow("page names cut short")
        << "pageno.lf" << pageNames(2) + QByteArray(20, 'n') << "Incomplete Record"
        << "ends in 20 bytes" << pageNames(2).sliced(50);
    QTest::newRow("too many rows and a piece")
        << "urls 1.lf" << urlRows(102) + piece << "Too Many Records"
        << "holds 102 URLs, more than Linkfold can show. The first 100 were loaded; 2 were not. "
           "Its last 110 bytes, too short for a whole record, were not loaded either."
        << urlRows(100);
    QTest::newRow("password book cut short")
        << "passwords.lf" << passwords(2) + QByteArray(60, 'z') << "Incomplete Record"
        << "ends in 60 bytes" << passwords(2);
    QTest::newRow("address book cut short")
        << "email.lf" << addresses(3) + QByteArray(144, 'z') << "Incomplete Record"
        << "ends in 144 bytes" << addresses(3);
    QTest::newRow("password book too big")
        << "passwords.lf" << passwords(10003) << "Too Many Records"
        << "holds 10003 passwords, more than Linkfold can show. The first 10000 were loaded; 3 "
           "were not."
        << passwords(10000);
    QTest::newRow("address book too big")
        << "email.lf" << addresses(10001) + QByteArray(5, 'z') << "Too Many Records"
        << "holds 10001 addresses, more than Linkfold can show. The first 10000 were loaded; 1 "
           "were not. Its last 5 bytes"
        << addresses(10000);
}

void TestUnloadedRecords::theRestIsKeptBeforeTheFirstWriteDropsIt() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, saying);
    QFETCH(QByteArray, written);
    TempWorkDir dir;
    dir.write(file, bytes);
    if (file == "pageno.lf")
        dir.write("urls 2.lf", urlRows(1));
    Form1 form;
    ModalDriver driver(20000);
    startUp(form, file, title, driver);

    writeWhole(form, file, driver, title);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const QList<ModalDriver::SeenMessage> seen = driver.messages();
    QCOMPARE(dir.read(file), written);
    QCOMPARE(dir.read(file + ".bak"), bytes);
    QCOMPARE(dir.mode(file + ".bak"), 0600);

    // Said once: the file written is whole, so the next opening finds nothing left out, and the
    // copy keeps what the file held before the first write.
    ModalDriver again;
    writeWhole(form, file == "pageno.lf" ? "urls 1.lf" : file, again, {});
    QVERIFY2(again.finish(), qPrintable(again.failure()));
    QCOMPARE(dir.read(file + ".bak"), bytes);
    int told = 0;
    for (const ModalDriver::SeenMessage &message : seen) {
        if (message.title != title)
            continue;
        ++told;
        QVERIFY2(message.text.contains(saying), qPrintable(message.text));
        QVERIFY(message.text.contains(dir.filePath(file)));
        QVERIFY(message.text.endsWith("Before the file is next written, a copy of it is kept as "
                                      "\"" +
                                      file + ".bak\"."));
        QCOMPARE(message.icon, QMessageBox::Warning);
    }
    QCOMPARE(told, 1);
}

void TestUnloadedRecords::aWholeFileIsNeitherReportedNorBackedUp_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("page file") << "urls 1.lf" << urlRows(100);
    // 1.5 names count as 2, so nothing is dropped when the second is written out whole.
    QTest::newRow("page names rounded up") << "pageno.lf" << pageNames(1) + QByteArray(25, 'n');
    QTest::newRow("password book") << "passwords.lf" << passwords(10000);
    QTest::newRow("address book") << "email.lf" << addresses(2);
}

void TestUnloadedRecords::aWholeFileIsNeitherReportedNorBackedUp() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    TempWorkDir dir;
    dir.write(file, bytes);
    Form1 form;
    ModalDriver driver(20000);
    startUp(form, file, {}, driver);
    writeWhole(form, file == "pageno.lf" ? "urls 1.lf" : file, driver, {});
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!dir.exists(file + ".bak"));
}

QTEST_MAIN(TestUnloadedRecords)
#include "test_unloadedrecords.moc"
