// SPDX-License-Identifier: MIT
#include "data/textutil.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "shortcutkeys.h"
#include "ui/listtable.h"
#include "urltablefixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

const UrlRecord Held = urlRecord("BBC", "http://www.bbc.co.uk/");

// Two bytes for each UTF-16 code unit, in the machine's byte order, without a byte order mark or a
// closing zero. The QByteArray copies the data, so it may outlive `text`.
QByteArray utf16(const QString &text) {
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// What a browser gives for its links: the URL and title pairs, and the URLs alone.
QMimeData *browserLinks(const QStringList &urlsAndTitles) {
    auto *mime = new QMimeData;
    QStringList urls;
    // URLs sit at even places and titles at odd ones, so a link without a title still needs an
    // empty string to keep the pairs in step.
    for (qsizetype k = 0; k < urlsAndTitles.size(); k += 2)
        urls.append(urlsAndTitles.at(k));
    mime->setData("text/x-moz-url", utf16(urlsAndTitles.join(u'\n')));
    mime->setData("text/uri-list", urls.join("\r\n").toUtf8());
    return mime;
}

// This form carries no titles, so the tests expect the URL itself as the description.
QMimeData *fileManagerLinks(const QStringList &urls) {
    auto *mime = new QMimeData;
    QList<QUrl> links;
    for (const QString &url : urls)
        links.append(QUrl(url));
    mime->setUrls(links);
    return mime;
}

QMimeData *plainText(const QString &text) {
    auto *mime = new QMimeData;
    mime->setText(text);
    return mime;
}

// The list's viewport, not the list, is the widget under the mouse, so drag events sent by hand
// have to go there.
QWidget *dropSite(Form1 &form) {
    return form.table().column(1)->viewport();
}

// The drag enters the list and is dropped there; true when the entry was accepted.
bool dragAndDrop(QWidget *site, QMimeData *mime, bool drop = true) {
    // sendEvent returns once the handlers have run, so both events can live on the stack. `mime`
    // must come from the heap and is deleted here even when the drag is refused: callers must not
    // touch it again, nor pass the same object to the clipboard.
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(site, &enter);
    const bool accepted = enter.isAccepted();
    if (accepted && drop) {
        QDropEvent dropped(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(site, &dropped);
    }
    delete mime;
    return accepted;
}

QString boxText(QWidget *dialog, const QString &name) {
    return control<QLineEdit>(dialog, name)->text();
}

// The driver starts before the keys are pressed, because the message is modal and would otherwise
// wait for an answer. A failed QVERIFY2 returns from this helper alone; the calling test is marked
// as failed but runs on.
void saveWithUpdate(Form1 &form) {
    ModalDriver saving;
    saving.message("Update Database", "The database has been updated.").start();
    pressKeys(&form, Qt::Key_U, Qt::ControlModifier);
    QVERIFY2(saving.finish(), qPrintable(saving.failure()));
}

// Each row gets its own URL, so no row repeats another: rowsOf(98) gives Site 0 to Site 97.
QList<UrlRecord> rowsOf(int count) {
    QList<UrlRecord> rows;
    for (int k = 0; k < count; ++k)
        rows.append(urlRecord(QString("Site %1").arg(k), QString("http://site%1.example/").arg(k)));
    return rows;
}

} // namespace

// Each test writes page 1 to a temporary folder before it builds Form1, so the form comes up with
// known rows. It then sends a drop or Ctrl+V while a ModalDriver, started beforehand, answers the
// windows that open. What the form took in is judged by its row count or, after a save with
// Ctrl+U, by comparing the page file byte for byte.
class TestForm1Drops : public QObject {
    Q_OBJECT

private slots:
    void oneLinkOpensAddUrlFilledIn_data();
    void oneLinkOpensAddUrlFilledIn();
    void otherThingsAreRefused_data();
    void otherThingsAreRefused();
    void severalLinksAreAppendedInOneStep();
    void aFullPageTakesWhatFits_data();
    void aFullPageTakesWhatFits();
    void pasteBringsInTheClipboardsLink();
};

void TestForm1Drops::oneLinkOpensAddUrlFilledIn_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("description");
    const QString longTitle = QString("Long ").repeated(30);
    // The title is 30 times "Long ", 150 characters. The first 120 are 24 whole repeats, so the
    // expected description ends in a space, which must survive into the file.
    QTest::newRow("browser, title cut") << 0 << longTitle.left(120);
    QTest::newRow("file manager") << 1 << "https://news.example/a%20b";
    QTest::newRow("plain text") << 2 << "https://news.example/a%20b";
    QTest::newRow("paste") << 3 << "https://news.example/a%20b";
}

void TestForm1Drops::oneLinkOpensAddUrlFilledIn() {
    QFETCH(int, source);
    QFETCH(QString, description);
    const QString url = "https://news.example/a%20b";
    TempWorkDir dir;
    writeFirstPage(dir, {Held});
    Form1 form;
    form.show();

    QString shownUrl;
    QString shownDescription;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    // Both boxes are read before any button is pressed, so they show what the link
                    // filled in. The comparisons wait until the driver has finished, as a QCOMPARE
                    // failing in here would leave the lambda and not the test.
                    shownUrl = boxText(dialog, "Text2");
                    shownDescription = boxText(dialog, "Text1");
                    press(dialog, "Command1");
                    press(dialog, "Command2");
                })
        .start();
    // The sources differ in what they carry: a title, a bare URL list, or text with spaces and a
    // line break around the URL. The last must still show the bare URL.
    if (source == 0)
        QVERIFY(dragAndDrop(dropSite(form), browserLinks({url, QString("Long ").repeated(30)})));
    else if (source == 1)
        QVERIFY(dragAndDrop(dropSite(form), fileManagerLinks({url})));
    else if (source == 2)
        QVERIFY(dragAndDrop(dropSite(form), plainText("  " + url + "\n")));
    else {
        QApplication::clipboard()->setText(url);
        pressKeys(&form, Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(shownUrl, url);
    QCOMPARE(shownDescription, description);
    saveWithUpdate(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({Held, urlRecord(description, url)}));
}

void TestForm1Drops::otherThingsAreRefused_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("picture") << "image/png" << QByteArray("\x89PNG\r\n");
    // The whole text has to be a URL. One inside a sentence does not count, while blanks around a
    // URL, as in the "plain text" row above, do no harm.
    QTest::newRow("sentence") << "text/plain" << QByteArray("see http://x.example/ now");
    QTest::newRow("no scheme") << "text/plain" << QByteArray("www.example.com");
    // The format is one that is taken, but it holds no URL, so the format alone must not get the
    // drag accepted.
    QTest::newRow("empty list") << "text/uri-list" << QByteArray("\r\n");
}

// The drag is refused as it enters, and Ctrl+V with the same on the clipboard does nothing.
void TestForm1Drops::otherThingsAreRefused() {
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    TempWorkDir dir;
    writeFirstPage(dir, {Held});
    Form1 form;
    form.show();
    auto *mime = new QMimeData;
    mime->setData(format, data);
    QVERIFY(!dragAndDrop(dropSite(form), mime));

    // A second object is needed because dragAndDrop has deleted the first. The clipboard takes
    // ownership of this one.
    auto *pasted = new QMimeData;
    pasted->setData(format, data);
    QApplication::clipboard()->setMimeData(pasted);
    pressKeys(&form, Qt::Key_V, Qt::ControlModifier);
    // The wait lets the event loop run, so that a window opened late would be caught by the next
    // check.
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form.table().rowCount(), 1);
}

// Schemes not opened, text the files cannot hold and too long URLs are told in one message;
// a URL already held is asked about.
void TestForm1Drops::severalLinksAreAppendedInOneStep() {
    TempWorkDir dir;
    writeFirstPage(dir, {Held});
    Form1 form;
    form.show();
    // 20 characters and 250 more make 270, above the limit of 260. The message quotes the first
    // 60, followed by an ellipsis.
    const QString tooLong = "http://long.example/" + QString("x").repeated(250);
    ModalDriver driver;
    driver
        .message("Add URL", "These links were not added:\n"
                            "javascript:alert(1): Linkfold does not open URLs of this kind.\n"
                            "file:///etc/passwd: Linkfold does not open URLs of this kind.\n" +
                                tooLong.left(60) +
                                "…: the URL is longer than 260 characters.\n"
                                "http://ru.example/: these characters cannot be stored: \"п\".")
        .message("Add URL", "One of these links is already in Linkfold. Add it anyway?",
                 QMessageBox::No)
        .start();
    // Of seven links four are refused, the BBC's is left out by the answer No, and two are added.
    // "One*" is stored without its star, and the empty title of the last link gives way to its
    // URL.
    QVERIFY(dragAndDrop(
        dropSite(form),
        browserLinks({"http://one.example/", "One*", "javascript:alert(1)", "JS",
                      "file:///etc/passwd", "File", tooLong, "Long", "http://ru.example/", "п",
                      "HTTP://WWW.BBC.CO.UK", "Again", "http://two.example/", ""})));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    const QList<UrlRecord> added = {Held, urlRecord("One", "http://one.example/"),
                                    urlRecord("http://two.example/", "http://two.example/")};
    saveWithUpdate(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes(added));

    // One Undo takes both new rows away, from 3 to 1, and one Redo brings both back, even with
    // saves in between.
    pressUndo(&form);
    QCOMPARE(form.table().rowCount(), 1);
    saveWithUpdate(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({Held}));
    pressRedo(&form);
    QCOMPARE(form.table().rowCount(), 3);
}

void TestForm1Drops::aFullPageTakesWhatFits_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("refusal");
    // Four links are dropped: 98 + 4 is two above 100, and 97 + 4 is one above, which has its own
    // wording.
    QTest::newRow("two left out") << 98
                                  << "Sorry, a page can hold at most 100 URLs: 2 of the links "
                                     "were not added.";
    QTest::newRow("one left out") << 97
                                  << "Sorry, a page can hold at most 100 URLs: one of the links "
                                     "was not added.";
}

void TestForm1Drops::aFullPageTakesWhatFits() {
    QFETCH(int, held);
    QFETCH(QString, refusal);
    TempWorkDir dir;
    const QList<UrlRecord> rows = rowsOf(held);
    writeFirstPage(dir, rows);
    Form1 form;
    form.show();
    ModalDriver driver;
    driver.message("Add URL", refusal).start();
    const QStringList links = {"http://a.example/", "http://b.example/", "http://c.example/",
                               "http://d.example/"};
    QVERIFY(dragAndDrop(dropSite(form), fileManagerLinks(links)));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QList<UrlRecord> kept = rows;
    // The links that fit are taken from the front: with 98 held a and b go in, with 97 a, b and c.
    for (const QString &link : links.first(100 - held))
        kept.append(urlRecord(link, link));
    saveWithUpdate(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes(kept));
}

// A URL on the clipboard of a scheme not opened is refused, as dropped.
void TestForm1Drops::pasteBringsInTheClipboardsLink() {
    TempWorkDir dir;
    writeFirstPage(dir, {Held});
    Form1 form;
    form.show();
    ModalDriver driver;
    driver
        .message("Add URL", "These links were not added:\n"
                            "data:text/html,hi: Linkfold does not open URLs of this kind.")
        .start();
    QApplication::clipboard()->setText("data:text/html,hi");
    pressKeys(&form, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(form.table().rowCount(), 1);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// it.
QTEST_MAIN(TestForm1Drops)
#include "test_form1_drops.moc"
