#include "addresses/form9.h"
#include "addresses/mailingdate.h"
#include "data/records.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "ui/listtable.h"

#include <QPushButton>
#include <QTest>

// The session ending ends every event loop of the process, so this runs in a test program of
// its own.
class TestForm9SessionEnd : public QObject {
    Q_OBJECT

private slots:
    void theOpenBookIsSavedFirst();
};

void TestForm9SessionEnd::theOpenBookIsSavedFirst() {
    TempWorkDir dir;
    dir.write("email.lf", AddressRecord{"Ann", "ann@x", NoMailingDate}.toBytes());
    Form1 form;
    form.show();
    QByteArray bookWhenPageSaved;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        qobject_cast<Form9 *>(w)->table().appendRow({"Bob", "bob@x", NoMailingDate});
        form.table().appendRow({"site", "http://site/", "NONE", "NONE"});
        form.endSession();
    });
    driver.start();
    control<QPushButton>(&form, "Command2")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!form.findChild<Form9 *>());
    const QByteArray book = AddressRecord{"Ann", "ann@x", NoMailingDate}.toBytes() +
                            AddressRecord{"Bob", "bob@x", NoMailingDate}.toBytes();
    const QByteArray page = UrlRecord{"site", "http://site/", "", "NONE", "NONE"}.toBytes();
    QCOMPARE(dir.read("email.lf"), book);
    QCOMPARE(dir.read("urls 1.lf"), page);
}

QTEST_MAIN(TestForm9SessionEnd)
#include "test_form9_sessionend.moc"
