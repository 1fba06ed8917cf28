// SPDX-License-Identifier: MIT
#include "columnlike.h"
#include "data/rowmodel.h"
#include "data/textutil.h"
#include "listlines.h"
#include "ui/hiddenpassword.h"
#include "ui/listtable.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

// Shows a list whose two lines are in already.
void show(QListView &list, bool selected, int scrolledPx) {
    list.resize(220, 80);
    if (selected)
        list.setCurrentIndex(lineIndex(&list, 0));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The scroll bar clamps a value to its range, and the range is settled once the list is laid
    // out. Set before show(), the 400 of the scrolled row could be cut to 0.
    list.horizontalScrollBar()->setValue(scrolledPx);
}

// The list as the user sees it, with the focus (and its window active) or without.
QImage drawnLines(QListView &list, bool focused) {
    if (focused) {
        list.activateWindow();
        list.setFocus();
        // A selected line is painted differently in an inactive window, so both conditions must
        // hold before the grab. On a timeout the null image makes the caller's isNull() check
        // fail.
        if (!QTest::qWaitFor([&] { return list.hasFocus() && list.isActiveWindow(); }))
            return {};
    }
    // Grabbing the viewport leaves the frame and scroll bars out of the picture.
    return list.viewport()->grab().toImage();
}

} // namespace

class TestListTableDrawing : public QObject {
    Q_OBJECT

private slots:
    void linesLookAsTheirWholeTextWould_data();
    void linesLookAsTheirWholeTextWould();
};

void TestListTableDrawing::linesLookAsTheirWholeTextWould_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("scrolledPx");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("hidden");

    const QString url = repeated("https://www.example.com/path/", 260);
    QTest::newRow("field filled to its width") << url << false << 0 << false << false;
    QTest::newRow("selected") << url << true << 0 << false << false;
    // "Bank" and 116 blanks: the reference gets the text through TrimTrailingBlanks, so the
    // selected line must look the same with and without them.
    QTest::newRow("padded with blanks")
        << QString("Bank").leftJustified(120) << true << 0 << false << false;
    QTest::newRow("wide letters") << repeated("W", 260) << false << 0 << false << false;
    QTest::newRow("narrow letters") << repeated("il.", 260) << false << 0 << false << false;
    QTest::newRow("kerned pairs") << repeated("AVATAWAY To", 260) << false << 0 << false << false;
    QTest::newRow("invisible characters first")
        << QString(200, QChar(0x00AD)) + repeated("visible ", 60) << false << 0 << false << false;
    QTest::newRow("scrolled sideways") << url << false << 400 << false << false;
    QTest::newRow("focused, current line selected") << url << true << 0 << true << false;
    QTest::newRow("focused, current line not selected") << url << false << 0 << true << false;
    QTest::newRow("hidden") << QString("secret").leftJustified(50) << true << 0 << false << true;
}

// Drawing only what can show must not change a pixel of what the list shows, down to the
// ellipsis where a line is cut.
void TestListTableDrawing::linesLookAsTheirWholeTextWould() {
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(int, scrolledPx);
    QFETCH(bool, focused);
    QFETCH(bool, hidden);
    PasswordModel book;
    QListView column;
    ListTable table({&column}, &book);
    table.setTextHidden(0, hidden);
    QListWidget reference;
    setUpLikeAColumn(reference);
    for (QListView *list : {&column, static_cast<QListView *>(&reference)}) {
        // With NoFocus a list does not take the focus when its window opens, so the unfocused rows
        // are drawn alike in both lists.
        list->setFocusPolicy(focused ? Qt::StrongFocus : Qt::NoFocus);
        if (focused && !selected)
            list->selectionModel()->setCurrentIndex(lineIndex(list, 0),
                                                    QItemSelectionModel::NoUpdate);
    }
    const auto shown = [&](const QString &t) {
        return hidden ? HiddenPasswordText : TrimTrailingBlanks(t);
    };
    // The second line is the first ten characters, a short text below the long one. For the padded
    // row that is "Bank" and six blanks.
    for (const QString &line : {text, text.left(10)}) {
        table.appendRow({line});
        reference.addItem(shown(line));
    }
    for (QListView *list : {&column, static_cast<QListView *>(&reference)})
        show(*list, selected, scrolledPx);
    // A list with a smaller scroll range would have clamped the value, and the pictures would show
    // different stretches of text.
    QCOMPARE(column.horizontalScrollBar()->value(), reference.horizontalScrollBar()->value());

    const QImage drawn = drawnLines(column, focused);
    const QImage expected = drawnLines(reference, focused);
    // Two null images compare equal, so without this check a failed grab of both lists would pass.
    QVERIFY(!drawn.isNull() && !expected.isNull());
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY(drawn == expected);
}

QTEST_MAIN(TestListTableDrawing)
#include "test_listtable_drawing.moc"
