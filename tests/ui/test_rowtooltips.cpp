// SPDX-License-Identifier: MIT
#include "addresses/addressdialogs.h"
#include "addresses/form9.h"
#include "data/records.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "passwords/form6.h"
#include "passwords/passworddialogs.h"
#include "tempworkdir.h"

#include <QHelpEvent>
#include <QListView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

// Eight bullets, although the password in the test, "s3cret", has six characters: the tip does not
// give its length away.
const QString Hidden = QString(8, QChar(0x2022));

// The tool tip that hovering over a line of the list shows; empty when none shows.
QString hover(QListView *list, int row) {
    QToolTip::hideText();
    // A row past the end gives a point near the bottom left corner of the viewport. Row 5 in a
    // list of two lines thus tests the empty space below them.
    const QPoint at = row < lineCount(list) ? lineRect(list, row).center()
                                            : QPoint(5, list->viewport()->height() - 5);
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    // sendEvent() returns after the event is handled, so the tip can be read straight away.
    QCoreApplication::sendEvent(list->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Escapes the text as a tip must: "<b>" becomes "&lt;b&gt;" and a line break becomes a tag. Empty
// text is kept as it is, since converting it would give an empty paragraph, unequal to no tip.
QString plain(const QString &text) {
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace

// Writes small data files, opens the window a row names, hovers over one line of one of its lists
// and compares the whole tip.
class TestRowToolTips : public QObject {
    Q_OBJECT

private slots:
    void hoveringALineShowsTheWholeRow_data();
    void hoveringALineShowsTheWholeRow();
};

void TestRowToolTips::hoveringALineShowsTheWholeRow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tip");
    // Must stay equal to the url built in the test below. The tip has to give all 224 characters,
    // however little of them the column shows.
    const QString url = "https://www.example.org/" + QString(200, 'p');
    // The comment is "one", "two", a blank line, "three" and "four": the blank line is skipped,
    // three lines are shown and an ellipsis stands for the rest.
    QTest::newRow("main window, the comment's first lines")
        << "Form1"
        << "List2" << 0 << "Bank*\n" + url + "\none\ntwo\nthree\n\u2026";
    // Same tip as from List2: hovering over the password column does not reveal "s3cret".
    QTest::newRow("main window, from the password column")
        << "Form1"
        << "List3" << 0 << "Bank*\n" + url + "\none\ntwo\nthree\n\u2026";
    QTest::newRow("main window, marks read as text")
        << "Form1"
        << "List1" << 1 << "<b>News</b> & more\nhttp://x/?a=<i>";
    QTest::newRow("below the last line") << "Form1"
                                         << "List1" << 5 << "";
    // The date is stored with leading blanks, which the tip drops.
    QTest::newRow("Passwords window")
        << "Form6"
        << "List4" << 0 << "Login Name: alice\nPassword: " + Hidden + "\nExpiry Date: 3/15/98";
    QTest::newRow("Email Addresses window")
        << "Form9"
        << "List1" << 0 << "Name: Ann\nE-mail Address: ann@example.org\nMailing Date: NONE";
}

void TestRowToolTips::hoveringALineShowsTheWholeRow() {
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, tip);
    TempWorkDir dir;
    const QString url = "https://www.example.org/" + QString(200, 'p');
    // The files have to exist before Form1 is built and before load() is called on the other
    // windows.
    dir.write("urls 1.lf",
              UrlRecord{"Bank*", url, "one\ntwo\n\nthree\nfour", "s3cret", "Ann"}.toBytes() +
                  UrlRecord{"<b>News</b> & more", "http://x/?a=<i>", "", "NONE", "NONE"}.toBytes());
    dir.write("passwords.lf", PasswordRecord{"alice", "s3cret", "      3/15/98"}.toBytes());
    dir.write("email.lf", AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes());
    Form1 form;
    form.show();
    QWidget *shown = &form;
    // Declared after the form, so it is destroyed first and leaves its parent's list of children;
    // the form would otherwise delete it a second time.
    std::unique_ptr<QDialog> book;
    if (window == "Form6") {
        auto form6 = std::make_unique<Form6>(form.state(), *new PasswordDialogs(&form), &form);
        QVERIFY(form6->load());
        book = std::move(form6);
    } else if (window == "Form9") {
        auto form9 = std::make_unique<Form9>(form.state(), *new AddressDialogs(&form),
                                             form.launcher(), &form);
        QVERIFY(form9->load());
        book = std::move(form9);
    }
    if (book) {
        book->show();
        shown = book.get();
    }
    // The hover point comes from the line's rectangle, so the window has to be laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(hover(control<QListView>(shown, qPrintable(list)), row), plain(tip));
}

QTEST_MAIN(TestRowToolTips)
#include "test_rowtooltips.moc"
