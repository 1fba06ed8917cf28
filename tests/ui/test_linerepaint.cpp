// SPDX-License-Identifier: MIT
#include "columnlike.h"
#include "data/rowmodel.h"
#include "ui/activationrepaint.h"
#include "ui/listtable.h"
#include "ui/visibletextdelegate.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

using Change = std::function<void(QListWidget &)>;

// Counts the paint events of the object it is installed on. Returning false lets each event go on,
// so the widget still draws itself.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// A test's data columns hold their values by metatype, so the function type has to be declared as
// one.
Q_DECLARE_METATYPE(Change)

// The lines a column draws are kept between paints; whatever changes in the list, a line
// drawn again looks as Qt's own delegate draws it.
class TestLineRepaint : public QObject {
    Q_OBJECT

private slots:
    void linesDrawnAgainFollowTheList_data();
    void linesDrawnAgainFollowTheList();
    void activationRepaintsListsOnlyWhereColoursChange_data();
    void activationRepaintsListsOnlyWhereColoursChange();
};

// All rows begin with the same twelve lines and differ in the change, which is applied to both
// lists alike.
void TestLineRepaint::linesDrawnAgainFollowTheList_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Change>("change");
    // Eight whole pieces of 29 characters and 28 characters of a ninth make up the 260.
    const QString url = repeated("https://www.example.com/path/", 260);
    QStringList lines = {url, QString("Bank").leftJustified(120), repeated("W", 120)};
    // Lines that fit or not by a few letters, on either side of any change below.
    for (int letters = 16; letters <= 40; letters += 3)
        lines.append(url.left(letters).leftJustified(260));
    QTest::newRow("narrower") << lines << Change([](QListWidget &list) { list.resize(150, 250); });
    QTest::newRow("wider") << lines << Change([](QListWidget &list) { list.resize(320, 250); });
    QTest::newRow("bigger font") << lines << Change([](QListWidget &list) {
        QFont font = list.font();
        font.setPointSize(font.pointSize() + 3);
        list.setFont(font);
    });
    QTest::newRow("bold font") << lines << Change([](QListWidget &list) {
        QFont font = list.font();
        font.setBold(true);
        list.setFont(font);
    });
    QTest::newRow("text replaced") << lines << Change([](QListWidget &list) {
        list.item(0)->setText(repeated("http://other.example.org/", 260));
    });
    // Only 14 letters are left before the padding. An ellipsis kept from the long line would show
    // as a difference.
    QTest::newRow("text shortened to fit") << lines << Change([](QListWidget &list) {
        list.item(0)->setText(QString("https://www.ex").leftJustified(260));
    });
    // takeItem() hands the item to the caller and insertItem() gives it back to the list, so
    // nothing leaks. The third line, the row of W, becomes the first.
    QTest::newRow("lines moved") << lines << Change([](QListWidget &list) {
        list.insertItem(0, list.takeItem(2));
    });
}

// Draws the same lines twice, with VisibleTextDelegate from the padded texts and with Qt's
// delegate from the trimmed ones, and compares the pictures before and after the change.
void TestLineRepaint::linesDrawnAgainFollowTheList() {
    QFETCH(QStringList, texts);
    QFETCH(Change, change);
    QListWidget column;
    column.setItemDelegate(new VisibleTextDelegate(&column));
    QListWidget reference;
    for (QListWidget *list : {&column, &reference}) {
        setUpLikeAColumn(*list);
        list->resize(220, 250);
        // Qt's delegate counts trailing blanks in the width of a line and would cut lines whose
        // letters fit, so the reference gets its texts without them.
        for (const QString &text : texts)
            list->addItem(list == &column ? text : text.trimmed());
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }
    // Besides comparing the first drawing, this makes sure that the lines have been painted once
    // before the change.
    QCOMPARE(column.viewport()->grab().toImage(), reference.viewport()->grab().toImage());

    change(column);
    change(reference);
    // A change may have put a padded text into the reference, so its rows are trimmed again.
    for (int row = 0; row < reference.count(); ++row)
        reference.item(row)->setText(reference.item(row)->text().trimmed());
    QApplication::processEvents();
    const QImage drawn = column.viewport()->grab().toImage();
    const QImage expected = reference.viewport()->grab().toImage();
    // Compared first, so that a difference in size is reported as such and not as different
    // pixels.
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY(drawn == expected);
}

void TestLineRepaint::activationRepaintsListsOnlyWhereColoursChange_data() {
    QTest::addColumn<bool>("sameColours");
    QTest::addColumn<QEvent::Type>("change");
    QTest::newRow("deactivated, same colours") << true << QEvent::WindowDeactivate;
    QTest::newRow("activated, same colours") << true << QEvent::WindowActivate;
    QTest::newRow("deactivated, colours of its own") << false << QEvent::WindowDeactivate;
    QTest::newRow("activated, colours of its own") << false << QEvent::WindowActivate;
}

// The lines take the colours of their window's state: they are drawn again when the window
// is activated or deactivated only where those colours differ.
void TestLineRepaint::activationRepaintsListsOnlyWhereColoursChange() {
    QFETCH(bool, sameColours);
    QFETCH(QEvent::Type, change);
    QWidget window;
    if (!sameColours) {
        QPalette palette = window.palette();
        // Only the inactive group gets this base colour, so the list's background differs between
        // the two states of the window.
        palette.setColor(QPalette::Inactive, QPalette::Base, QColor(240, 240, 240));
        window.setPalette(palette);
    }
    auto *list = new QListView;
    // A list also repaints when it gains or loses the focus; one that cannot take it keeps such
    // paints out of the count.
    list->setFocusPolicy(Qt::NoFocus);
    (new QVBoxLayout(&window))->addWidget(list);
    PasswordModel book;
    ListTable table({list}, &book);
    SkipSameColourActivationRepaints(table);
    table.setRows({{"Bank"}, {"Mail"}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets the paints of the first showing pass before the counter is installed.
    QTest::qWait(50);
    PaintCounter counter;
    // A scroll area's contents are painted on its viewport, so that is where the paint events
    // arrive.
    list->viewport()->installEventFilter(&counter);
    // As the window system tells a window that it has become the active one, or no longer is.
    QEvent event(change);
    QApplication::sendEvent(&window, &event);
    // A repaint asked for is only scheduled, so the event loop has to run before the count is
    // read. Where none is expected, the wait gives an unwanted one time to come.
    QTest::qWait(50);
    QCOMPARE(counter.paints > 0, !sameColours);
}

QTEST_MAIN(TestLineRepaint)
#include "test_linerepaint.moc"
