// SPDX-License-Identifier: MIT
#include "modaldriver.h"
#include "pagefiles.h"
#include "ui/listtable.h"
#include "urltablefixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Mail carries its star because it has a comment; the question names the entry without that star,
// as “Mail”.
const UrlRecord Bbc = urlRecord("BBC", "http://www.bbc.co.uk/");
const UrlRecord Mail = urlRecord("Mail*", "https://mail.example/inbox", "my comment");

// Page 1 "Links" shows Mail; page 2 "News" holds BBC in its file.
void writePages(const TempWorkDir &dir) {
    // The order of the names gives the page numbers used in the questions: Links is page 1, News
    // is page 2.
    dir.write("pageno.lf", nameBytes({"Links", "News"}));
    writeFirstPage(dir, {Mail});
    dir.write(pageFile(2), pageFileBytes({Bbc}));
}

QString question(int page, const QString &name, const QString &description) {
    // The last arg call fills %2 and %3 in one pass, so a page name that itself contained “%3”
    // would not be replaced again. The curly quotes need fromUtf8.
    return QString::fromUtf8("This URL is already on page %1 “%2” as “%3”. Add it anyway?")
        .arg(page)
        .arg(name, description);
}

} // namespace

// Each test writes the two pages, opens Form1 on page 1 and starts a ModalDriver before the press
// that opens a dialog. The driver works the dialog and answers the question, and finish() then
// tells whether all went as queued.
class TestSameUrl : public QObject {
    Q_OBJECT

private slots:
    void addAsksAboutAUrlOnAPage_data();
    void addAsksAboutAUrlOnAPage();
    void addAsksNothingOfANewUrl();
    void editAsksOnlyOfAnotherEntrysUrl_data();
    void editAsksOnlyOfAnotherEntrysUrl();
};

void TestSameUrl::addAsksAboutAUrlOnAPage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("answer");
    const QString onNews = question(2, "News", "BBC");
    QTest::newRow("other page, No") << "HTTP://WWW.BBC.CO.UK:80" << onNews << int(QMessageBox::No);
    QTest::newRow("other page, Yes") << "http://www.bbc.co.uk" << onNews << int(QMessageBox::Yes);
    // %69 is an escaped “i”, so this is the stored /inbox path.
    QTest::newRow("page on screen, No")
        << "https://mail.example/%69nbox" << question(1, "Links", "Mail") << int(QMessageBox::No);
}

void TestSameUrl::addAsksAboutAUrlOnAPage() {
    QFETCH(QString, typed);
    QFETCH(QString, asked);
    QFETCH(int, answer);
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();

    QString urlAfterNo;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    retypeUrlBoxes(dialog, {"Again", typed, "", ""});
                    press(dialog, "Command1");
                    // The question has been answered by the time the first press returns, and the
                    // box must be read before the next press closes the dialog.
                    urlAfterNo = control<QLineEdit>(dialog, "Text2")->text();
                    press(dialog, "Command2");
                })
        .message("Add URL", asked, QMessageBox::StandardButton(answer))
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // No has to be the default, so that Return alone does not add the URL a second time.
    QCOMPARE(driver.messages().at(0).defaultButton, QMessageBox::No);
    const bool added = answer == QMessageBox::Yes;
    QCOMPARE(form.table().rowCount(), added ? 2 : 1);
    // A Yes adds the entry and empties the box for the next one; a No leaves the typed URL there
    // to be corrected.
    QCOMPARE(urlAfterNo, added ? QString() : typed);
}

void TestSameUrl::addAsksNothingOfANewUrl() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();

    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    // Only the query part sets this URL apart from BBC's, and that is enough to
                    // make it new.
                    retypeUrlBoxes(dialog, {"Query", "http://www.bbc.co.uk/?news", "", ""});
                    press(dialog, "Command1");
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().isEmpty());
    QCOMPARE(form.table().rowCount(), 2);
}

void TestSameUrl::editAsksOnlyOfAnotherEntrysUrl_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asked");
    QTest::newRow("own URL kept") << "https://mail.example/inbox" << false;
    // The scheme's case and the default port 443 differ, so the entry must be recognised as itself
    // and not reported as its own double.
    QTest::newRow("own URL written otherwise") << "HTTPS://mail.example:443/inbox" << false;
    QTest::newRow("URL of another page") << "http://www.bbc.co.uk" << true;
}

// A No leaves the dialog open with what was typed; the entry stays as it was.
void TestSameUrl::editAsksOnlyOfAnotherEntrysUrl() {
    QFETCH(QString, typed);
    QFETCH(bool, asked);
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    clickRow(form, 0);

    bool stillOpen = false;
    ModalDriver driver;
    driver.window("Form3", [&](QWidget *dialog) {
        retype(dialog, "Text2", typed);
        press(dialog, "Command1");
        // An accepted edit closes the dialog, so Command2 is pressed only when a No has kept it
        // open.
        stillOpen = dialog->isVisible();
        if (stillOpen) {
            QCOMPARE(control<QLineEdit>(dialog, "Text2")->text(), typed);
            press(dialog, "Command2");
        }
    });
    if (asked)
        driver.message("Edit URL", question(2, "News", "BBC"), QMessageBox::No);
    driver.start();
    press(&form, "Command4");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(driver.messages().size(), asked ? 1 : 0);
    QCOMPARE(stillOpen, asked);
    // The table keeps an accepted URL exactly as typed, with HTTPS and :443 unchanged; trimmed()
    // drops the padding of a text that came from the file.
    QCOMPARE(tableRows(form).at(0).at(1).trimmed(), asked ? Mail.Url : typed);
}

QTEST_MAIN(TestSameUrl)
#include "test_sameurl.moc"
