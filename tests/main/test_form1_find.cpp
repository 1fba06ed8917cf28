// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "tempworkdir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

// Drives the Find window by key events and checks which rows a typed text brings up, and in what
// order Tab walks the window. Both tests write two small page files into a temporary directory
// before they construct the main window, then call `typeAndFind`, which opens Find from it and
// runs a callback while the window is still open. The callbacks copy texts or object names into
// locals of the test, so the comparisons run after Find has closed.
class TestForm1Find : public QObject {
    Q_OBJECT

private slots:
    void findMatchesWordsWithoutAccents_data();
    void findMatchesWordsWithoutAccents();
    void tabGoesFromTheBoxToTheResultsToTheButtons();
};

namespace {

UrlRecord row(const QString &description, const QString &url, const QString &comment = {}) {
    return {description, url, comment, "NONE", "NONE"};
}

// The three rows of page 1 hold Zürich in three different places: the description, the second line
// of a comment and a percent-encoded URL. The stored description "Trains*" is expected back in the
// results as "Trains".
void writeTravelPages(const TempWorkDir &dir) {
    dir.write("pageno.lf", nameBytes({"Travel", "Weather"}));
    dir.write(pageFile(1),
              pageFileBytes({row(QString::fromUtf8("Cafés in Zürich"), "http://cafes.example/"),
                             row("Trains*", "http://sbb.example/",
                                 QString::fromUtf8("timetable\r\nnight train to Zürich\r\nprices")),
                             row("Map", "https://map.example/z%C3%BCrich/old%20town")}));
    dir.write(pageFile(2),
              pageFileBytes({row(QString::fromUtf8("Météo Suisse"), "http://meteo.example/"),
                             row("Rain radar", "http://radar.example/")}));
}

struct Results {
    QStringList pages, descriptions, urls, comments;
    QString label;
};

QStringList listTexts(QWidget *find, const QString &name) {
    auto *list = control<QListWidget>(find, name);
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Opens Find with Ctrl+F, types the text into its box as a person does and presses Return, hands
// the window to `then`, and closes it with Escape.
bool typeAndFind(Form1 &form, const QString &text, const std::function<void(QWidget *)> &then) {
    // The driver must be waiting before Ctrl+F is sent: a modal window runs its own event loop, so
    // the steps for it have to run from inside that loop.
    ModalDriver driver;
    driver
        .window("Form20",
                [&](QWidget *find) {
                    auto *box = control<QLineEdit>(find, "Text1");
                    QTest::keyClicks(box, text);
                    QTest::keyClick(box, Qt::Key_Return);
                    then(find);
                    // Escape goes to whatever holds the focus now, because `then` may have moved
                    // it out of the box, as the Tab test does.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                })
        .start();
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    if (!driver.finish())
        qWarning("%s", qPrintable(driver.failure()));
    return driver.failure().isEmpty();
}

} // namespace

void TestForm1Find::findMatchesWordsWithoutAccents_data() {
    // The column names and types here must match the `QFETCH` lines of the test.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QString>("label");
    QTest::newRow("one word, without its accent")
        << "zurich" << QStringList{QString::fromUtf8("Cafés in Zürich"), "Trains", "Map"}
        << QStringList{"", QString::fromUtf8("night train to Zürich"), ""} << "3 URLs found.";
    // The three words lie in one row but in two fields: sbb in the URL, night and zurich in the
    // comment. NIGHT also shows that case is ignored.
    QTest::newRow("words in any order, in different fields")
        << "NIGHT zurich sbb" << QStringList{"Trains"}
        << QStringList{QString::fromUtf8("night train to Zürich")} << "1 URL found.";
    QTest::newRow("a decoded URL")
        << "old town zurich" << QStringList{"Map"} << QStringList{""} << "1 URL found.";
    QTest::newRow("on another page") << "meteo" << QStringList{QString::fromUtf8("Météo Suisse")}
                                     << QStringList{""} << "1 URL found.";
    // Three rows hold zurich and none holds geneva, so an empty result shows that one matching
    // word is not enough.
    QTest::newRow("a word no row holds")
        << "zurich geneva" << QStringList{} << QStringList{} << "No URL holds this text.";
}

void TestForm1Find::findMatchesWordsWithoutAccents() {
    QFETCH(QString, text);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, comments);
    QFETCH(QString, label);
    TempWorkDir dir;
    writeTravelPages(dir);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    Results results;
    QVERIFY(typeAndFind(form, text, [&results](QWidget *find) {
        results = {listTexts(find, "List1"), listTexts(find, "List2"), listTexts(find, "List3"),
                   listTexts(find, "List4"), control<QLabel>(find, "Label2")->text()};
    }));
    QCOMPARE(results.descriptions, descriptions);
    QCOMPARE(results.comments, comments);
    QCOMPARE(results.label, label);
    // Pages and URLs are checked by count only: one line per match, like the descriptions.
    QCOMPARE(results.pages.size(), descriptions.size());
    QCOMPARE(results.urls.size(), descriptions.size());
}

void TestForm1Find::tabGoesFromTheBoxToTheResultsToTheButtons() {
    TempWorkDir dir;
    writeTravelPages(dir);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QStringList order;
    QVERIFY(typeAndFind(form, "zurich", [&order](QWidget *find) {
        // The focus is noted before each Tab, so the first entry is where Return left it and eight
        // presses record eight stops.
        for (int press = 0; press < 8; ++press) {
            QWidget *focused = QApplication::focusWidget();
            order.append(focused ? focused->objectName() : "none");
            QTest::keyClick(focused ? focused : find, Qt::Key_Tab);
        }
    }));
    QCOMPARE(order, (QStringList{"Text1", "List1", "List2", "List3", "List4", "Command1",
                                 "Command2", "Command3"}));
}

QTEST_MAIN(TestForm1Find)
#include "test_form1_find.moc"
