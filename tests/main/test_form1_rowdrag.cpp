// SPDX-License-Identifier: MIT
#include "data/textutil.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "shortcutkeys.h"
#include "ui/listtable.h"
#include "urltablefixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>

// The drags begin with the mouse on a list, as a person begins them. The platform of the tests
// ends a QDrag at once, so the drag's own data, as the list made it, is then carried to the
// place of the drop by the events the window system would send there.
namespace {

const UrlRecord Alpha = urlRecord("Alpha*", "http://alpha.example/a b", "a note", "secret", "Ann");
const UrlRecord Bravo = urlRecord("Bravo", "http://bravo.example/");
const UrlRecord Charlie = urlRecord("Charlie", "http://charlie.example/");
const UrlRecord Delta = urlRecord("Delta", "http://delta.example/");
const QList<UrlRecord> FourRows{Alpha, Bravo, Charlie, Delta};

enum class Part { Upper, Middle, Lower };

QAbstractItemView *list(Form1 &form, int c) {
    return form.table().column(c);
}

QRect lineRect(QAbstractItemView *view, int row) {
    return view->visualRect(view->indexAt(QPoint(1, 1)).siblingAtRow(row));
}

// A point of a line of the list; row -1 is the empty space below the last line.
QPoint pointOf(QAbstractItemView *view, int row, Part part = Part::Middle) {
    if (row < 0)
        return {10, view->viewport()->height() - 3};
    const QRect line = lineRect(view, row);
    switch (part) {
    case Part::Upper:
        return {10, line.top() + 2};
    case Part::Lower:
        return {10, line.bottom() - 2};
    case Part::Middle:
        break;
    }
    return {10, line.center().y()};
}

// Presses a line and moves the pointer by `by` with the button held. Returns the data of the
// drag this began, none when it began none.
std::unique_ptr<QMimeData> pressAndMove(QAbstractItemView *view, int row, Part part, QPoint by) {
    QWidget *viewport = view->viewport();
    const QPoint from = pointOf(view, row, part);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + by);
    const QDrag *drag = viewport->findChild<QDrag *>();
    if (!drag)
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    for (const QString &format : drag->mimeData()->formats())
        data->setData(format, drag->mimeData()->data(format));
    return data;
}

std::unique_ptr<QMimeData> dragRow(QAbstractItemView *view, int row) {
    return pressAndMove(view, row, Part::Upper, QPoint(0, QApplication::startDragDistance()));
}

// The drag enters the window over `site`, moves there and is dropped; true when the drop was
// taken. The release of the button then reaches the list the drag began in, as after a drag.
bool dropAt(QWidget *site, QPoint at, const QMimeData &data, QAbstractItemView *source) {
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(site, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(site, &move);
    bool taken = false;
    if (move.isAccepted()) {
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(site, &drop);
        taken = drop.isAccepted();
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(site->window(), &leave);
    }
    QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, at);
    return taken;
}

QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (int row = 0; row < form.table().rowCount(); ++row)
        texts.append(TrimTrailingBlanks(form.table().text(row, 0)));
    return texts;
}

// The line each list has selected.
QList<int> selections(Form1 &form) {
    QList<int> rows;
    for (int c = 0; c < form.table().columnCount(); ++c) {
        const QModelIndexList selected = list(form, c)->selectionModel()->selectedIndexes();
        rows.append(selected.size() == 1 ? selected.first().row() : -1);
    }
    return rows;
}

QList<UrlRecord> recordsIn(const QStringList &order) {
    QList<UrlRecord> rows;
    for (const QString &description : order) {
        for (const UrlRecord &row : FourRows) {
            if (TrimTrailingBlanks(row.Description) == description)
                rows.append(row);
        }
    }
    return rows;
}

void saveWithUpdate(Form1 &form) {
    ModalDriver saving;
    saving.message("Update Database", "The database has been updated.").start();
    pressKeys(&form, Qt::Key_U, Qt::ControlModifier);
    QVERIFY2(saving.finish(), qPrintable(saving.failure()));
}

QString undoText(Form1 &form) {
    return form.findChild<QAction *>("undo")->text();
}

// The page shows `order`, with the row moved selected at `selected`, and so does its file once
// saved. A move from another row is one step, which Undo takes back to row `from` and Redo
// makes again; one onto itself is none.
void checkMoved(Form1 &form, const TempWorkDir &dir, const QStringList &order, int from,
                int selected) {
    QCOMPARE(descriptions(form), order);
    QCOMPARE(selections(form), QList<int>(4, selected));
    saveWithUpdate(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes(recordsIn(order)));
    if (from == selected) {
        QVERIFY(!form.undoStack().canUndo());
        return;
    }
    QCOMPARE(undoText(form),
             QString("&Undo Move \u201C%1\u201D").arg(QString(order.at(selected)).remove('*')));
    pressUndo(&form);
    QCOMPARE(descriptions(form), (QStringList{"Alpha*", "Bravo", "Charlie", "Delta"}));
    QCOMPARE(selections(form), QList<int>(4, from));
    saveWithUpdate(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes(FourRows));
    pressRedo(&form);
    QCOMPARE(descriptions(form), order);
    QCOMPARE(selections(form), QList<int>(4, selected));
}

QList<QWidget *> dropLines(Form1 &form) {
    QList<QWidget *> lines;
    for (int c = 0; c < form.table().columnCount(); ++c)
        lines.append(control<QWidget>(list(form, c)->viewport(), "rowdropline"));
    return lines;
}

// Page 1 "First" holds Alpha and Bravo, page 2 "Second" Charlie, page 3 "Third" Delta.
const QList<QList<UrlRecord>> ThreePages{{Alpha, Bravo}, {Charlie}, {Delta}};

void writePages(const TempWorkDir &dir, const QList<QList<UrlRecord>> &pages) {
    dir.write("pageno.lf", nameBytes(QStringList{"First", "Second", "Third"}.mid(0, pages.size())));
    for (int n = 1; n <= pages.size(); ++n)
        dir.write(pageFile(n), pageFileBytes(pages.at(n - 1)));
}

void goToPage(Form1 &form, int n) {
    while (form.state().CurrentPage < n)
        QTest::mouseClick(control<QPushButton>(&form, "Command10"), Qt::LeftButton);
    QCOMPARE(form.state().CurrentPage, n);
}

} // namespace

class TestForm1RowDrag : public QObject {
    Q_OBJECT

private slots:
    void dragWithinTheListsReordersThePage_data();
    void dragWithinTheListsReordersThePage();
    void aDragBeginsPastTheDragDistanceAndOffersALink();
    void theLineShowsWhereTheRowGoesUntilTheDragLeaves();
    void heldAtTheFootOfTheListsTheDragScrollsThem();
    void dragOntoAPageButtonMovesTheRow_data();
    void dragOntoAPageButtonMovesTheRow();
    void aFullPageRefusesTheRow();
    void keysMoveTheSelectedRow_data();
    void keysMoveTheSelectedRow();
    void keysWithNoRowSelectedAskForOne();
};

void TestForm1RowDrag::dragWithinTheListsReordersThePage_data() {
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow"); // -1: below the last line
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    QTest::newRow("down, from List1 to List2")
        << 0 << 0 << 1 << 2 << true << QStringList{"Bravo", "Charlie", "Alpha*", "Delta"} << 2;
    QTest::newRow("up, from List3 to List1")
        << 2 << 3 << 0 << 1 << false << QStringList{"Alpha*", "Delta", "Bravo", "Charlie"} << 1;
    QTest::newRow("to the top") << 1 << 2 << 1 << 0 << false
                                << QStringList{"Charlie", "Alpha*", "Bravo", "Delta"} << 0;
    QTest::newRow("to the end, below the last line")
        << 3 << 0 << 3 << -1 << false << QStringList{"Bravo", "Charlie", "Delta", "Alpha*"} << 3;
    QTest::newRow("onto itself") << 0 << 2 << 0 << 2 << true
                                 << QStringList{"Alpha*", "Bravo", "Charlie", "Delta"} << 2;
    QTest::newRow("onto the top of the line below")
        << 1 << 1 << 2 << 2 << false << QStringList{"Alpha*", "Bravo", "Charlie", "Delta"} << 1;
}

// All four columns and the comment go together; the row dragged stays selected, and the move is
// one step that Ctrl+Z and Ctrl+Shift+Z take back and make again.
void TestForm1RowDrag::dragWithinTheListsReordersThePage() {
    QFETCH(int, fromColumn);
    QFETCH(int, fromRow);
    QFETCH(int, toColumn);
    QFETCH(int, toRow);
    QFETCH(bool, lowerHalf);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    TempWorkDir dir;
    writeFirstPage(dir, FourRows);
    Form1 form;
    form.show();
    const QString dragged = descriptions(form).at(fromRow);

    const std::unique_ptr<QMimeData> data = dragRow(list(form, fromColumn), fromRow);
    QVERIFY(data);
    QAbstractItemView *target = list(form, toColumn);
    QVERIFY(dropAt(target->viewport(),
                   pointOf(target, toRow, lowerHalf ? Part::Lower : Part::Upper), *data,
                   list(form, fromColumn)));
    QTest::qWait(0);

    QCOMPARE(TrimTrailingBlanks(form.table().text(selected, 1)),
             TrimTrailingBlanks(recordsIn({dragged}).first().Url));
    checkMoved(form, dir, order, fromRow, selected);
}

// Short of the distance the press stays a click on its line; past it the drag carries the URL
// for other programs, as a copy only.
void TestForm1RowDrag::aDragBeginsPastTheDragDistanceAndOffersALink() {
    TempWorkDir dir;
    writeFirstPage(dir, FourRows);
    Form1 form;
    form.show();
    QAbstractItemView *urls = list(form, 1);
    const int shortOf = QApplication::startDragDistance() - 1;
    // From the foot of the first line onto the second: the press does not follow the pointer.
    const QPoint onSecond = pointOf(urls, 0, Part::Lower) + QPoint(0, shortOf);
    QCOMPARE(urls->indexAt(onSecond).row(), 1);
    QVERIFY(!pressAndMove(urls, 0, Part::Lower, QPoint(0, shortOf)));
    QCOMPARE(urls->currentIndex().row(), 0);
    QTest::mouseRelease(urls->viewport(), Qt::LeftButton, {}, onSecond);
    QCOMPARE(selections(form), QList<int>(4, 0));

    const std::unique_ptr<QMimeData> data = dragRow(urls, 0);
    QVERIFY(data);
    QCOMPARE(urls->viewport()->findChild<QDrag *>()->supportedActions(), Qt::CopyAction);
    QTest::mouseRelease(urls->viewport(), Qt::LeftButton, {}, pointOf(urls, 0));
    const QString url = "http://alpha.example/a b";
    QCOMPARE(data->text(), url);
    QCOMPARE(data->urls(), QList<QUrl>{QUrl(url)});
    const QString link = url + "\nAlpha";
    QCOMPARE(data->data("text/x-moz-url"),
             QByteArray(reinterpret_cast<const char *>(link.utf16()), link.size() * 2));
    QCOMPARE(selections(form), QList<int>(4, 0));
    QCOMPARE(descriptions(form), (QStringList{"Alpha*", "Bravo", "Charlie", "Delta"}));
}

// The line is drawn across the four lists at the gap under the pointer; when the drag leaves
// the window, as it does when Escape ends it, the line goes and the page stays as it was.
void TestForm1RowDrag::theLineShowsWhereTheRowGoesUntilTheDragLeaves() {
    TempWorkDir dir;
    writeFirstPage(dir, FourRows);
    Form1 form;
    form.show();
    const std::unique_ptr<QMimeData> data = dragRow(list(form, 0), 1);
    QVERIFY(data);
    QAbstractItemView *emails = list(form, 3);
    for (const auto &[row, part, gapRow] :
         {std::tuple{2, Part::Upper, 2}, {2, Part::Lower, 3}, {-1, Part::Upper, 4}}) {
        const QPoint at = emails->viewport()->mapTo(&form, pointOf(emails, row, part));
        // The first is where the drag enters the window.
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {},
                            row == 2 && part == Part::Upper ? QEvent::DragEnter : QEvent::DragMove);
        QApplication::sendEvent(&form, &move);
        QVERIFY(move.isAccepted());
        const int y =
            gapRow < 4 ? lineRect(emails, gapRow).top() : lineRect(emails, 3).bottom() + 1;
        // Drawn over the lines, across the whole list.
        for (int c = 0; c < form.table().columnCount(); ++c) {
            QWidget *viewport = list(form, c)->viewport();
            const QImage shown = viewport->grab().toImage();
            const QColor drawn = viewport->palette().color(QPalette::Highlight);
            for (const int x : {2, viewport->width() / 2, viewport->width() - 2}) {
                QVERIFY2(QColor(shown.pixel(x, y)) == drawn,
                         qPrintable(QString("List%1: no line at %2, %3").arg(c + 1).arg(x).arg(y)));
            }
        }
    }
    QDragLeaveEvent leave;
    QApplication::sendEvent(&form, &leave);
    QTest::mouseRelease(list(form, 0)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    for (QWidget *line : dropLines(form))
        QVERIFY(!line->isVisible());
    QTest::qWait(0);
    QCOMPARE(descriptions(form), (QStringList{"Alpha*", "Bravo", "Charlie", "Delta"}));
    QVERIFY(!form.undoStack().canUndo());
}

// A row goes to a place out of sight: held over the last line in sight, the drag brings the
// lines below into view, the four lists alike, and the row is dropped there.
void TestForm1RowDrag::heldAtTheFootOfTheListsTheDragScrollsThem() {
    QList<UrlRecord> rows;
    for (int k = 0; k < 100; ++k)
        rows.append(urlRecord(QString("Row %1").arg(k), QString("http://row%1.example/").arg(k)));
    TempWorkDir dir;
    writeFirstPage(dir, rows);
    Form1 form;
    form.show();
    QAbstractItemView *urls = list(form, 1);
    const std::unique_ptr<QMimeData> data = dragRow(list(form, 0), 0);
    QVERIFY(data);
    const QPoint foot = urls->viewport()->mapTo(&form, QPoint(10, urls->viewport()->height() - 2));
    QDragEnterEvent enter(foot, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&form, &enter);
    QTRY_VERIFY(urls->indexAt(QPoint(1, 1)).row() >= 3);
    QDropEvent drop(QPointF(foot), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&form, &drop);
    QTest::mouseRelease(list(form, 0)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    const int top = urls->indexAt(QPoint(1, 1)).row();
    QTest::qWait(0);

    const int moved = form.table().selectedRow();
    QVERIFY2(moved > top,
             qPrintable(QString("dropped at %1, the top line %2").arg(moved).arg(top)));
    QCOMPARE(TrimTrailingBlanks(form.table().text(moved, 0)), QString("Row 0"));
    for (int c = 0; c < form.table().columnCount(); ++c)
        QCOMPARE(list(form, c)->indexAt(QPoint(1, 1)).row(), top);
}

void TestForm1RowDrag::dragOntoAPageButtonMovesTheRow_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("site");
    QTest::addColumn<int>("pickerRow");
    QTest::addColumn<int>("target"); // 0: the drop is refused
    QTest::newRow("NEXT") << 3 << 1 << 1 << "Command10" << -1 << 2;
    QTest::newRow("BACK") << 3 << 2 << 0 << "Command8" << -1 << 1;
    QTest::newRow("the page button, the picker") << 3 << 1 << 0 << "Command9" << 2 << 3;
    QTest::newRow("BACK on page 1") << 3 << 1 << 0 << "Command8" << -1 << 0;
    QTest::newRow("NEXT on the last page") << 2 << 2 << 0 << "Command10" << -1 << 0;
    QTest::newRow("Add URL") << 3 << 1 << 0 << "Command5" << -1 << 0;
}

// The other page's file has the whole entry at its end at once; the page on screen loses it,
// and its file with the next save. Undo puts it back on both.
void TestForm1RowDrag::dragOntoAPageButtonMovesTheRow() {
    QFETCH(int, pages);
    QFETCH(int, startPage);
    QFETCH(int, row);
    QFETCH(QString, site);
    QFETCH(int, pickerRow);
    QFETCH(int, target);
    TempWorkDir dir;
    const QList<QList<UrlRecord>> before = ThreePages.mid(0, pages);
    writePages(dir, before);
    Form1 form;
    form.show();
    goToPage(form, startPage);
    const QList<UrlRecord> shown = before.at(startPage - 1);
    const UrlRecord moved = shown.at(row);

    ModalDriver driver;
    if (pickerRow >= 0) {
        driver.window("Form18", [pickerRow](QWidget *picker) {
            auto *pageList = control<QListWidget>(picker, "List1");
            const QPoint at = pageList->visualItemRect(pageList->item(pickerRow)).center();
            QTest::mouseClick(pageList->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(pageList->viewport(), Qt::LeftButton, {}, at);
        });
    }
    driver.start();
    const std::unique_ptr<QMimeData> data = dragRow(list(form, 0), row);
    QVERIFY(data);
    auto *button = control<QPushButton>(&form, site);
    QCOMPARE(dropAt(button, button->rect().center(), *data, list(form, 0)), target > 0);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QTest::qWait(0);

    QList<UrlRecord> left = shown;
    if (target > 0)
        left.removeAt(row);
    QCOMPARE(form.table().rowCount(), int(left.size()));
    QCOMPARE(form.state().CurrentPage, startPage);
    saveWithUpdate(form);
    for (int n = 1; n <= pages; ++n) {
        QList<UrlRecord> expected = n == startPage ? left : before.at(n - 1);
        if (n == target)
            expected.append(moved);
        QCOMPARE(dir.read(pageFile(n)), pageFileBytes(expected));
    }
    if (target == 0) {
        QVERIFY(!form.undoStack().canUndo());
        return;
    }
    pressUndo(&form);
    QCOMPARE(dir.read(pageFile(target)), pageFileBytes(before.at(target - 1)));
    QCOMPARE(dir.read(pageFile(startPage)), pageFileBytes(shown));
    QCOMPARE(TrimTrailingBlanks(form.table().text(row, 1)), TrimTrailingBlanks(moved.Url));
}

void TestForm1RowDrag::aFullPageRefusesTheRow() {
    QList<UrlRecord> full;
    for (int k = 1; k <= 100; ++k)
        full.append(urlRecord(QString("Row %1").arg(k), QString("http://row%1.example/").arg(k)));
    TempWorkDir dir;
    writePages(dir, {{Alpha, Bravo}, full});
    Form1 form;
    form.show();

    ModalDriver driver;
    driver
        .message("Move URL to Page",
                 "Sorry, a page can hold at most 100 URLs, and Page 2 - Second holds as many. "
                 "Please choose another page.")
        .start();
    const std::unique_ptr<QMimeData> data = dragRow(list(form, 1), 0);
    QVERIFY(data);
    auto *next = control<QPushButton>(&form, "Command10");
    QVERIFY(dropAt(next, next->rect().center(), *data, list(form, 1)));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(descriptions(form), (QStringList{"Alpha*", "Bravo"}));
    QVERIFY(!form.undoStack().canUndo());
    saveWithUpdate(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({Alpha, Bravo}));
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes(full));
}

void TestForm1RowDrag::keysMoveTheSelectedRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    QTest::newRow("down") << 0 << int(Qt::Key_Down)
                          << QStringList{"Bravo", "Alpha*", "Charlie", "Delta"} << 1;
    QTest::newRow("up") << 2 << int(Qt::Key_Up)
                        << QStringList{"Alpha*", "Charlie", "Bravo", "Delta"} << 1;
    QTest::newRow("up at the top")
        << 0 << int(Qt::Key_Up) << QStringList{"Alpha*", "Bravo", "Charlie", "Delta"} << 0;
    QTest::newRow("down at the bottom")
        << 3 << int(Qt::Key_Down) << QStringList{"Alpha*", "Bravo", "Charlie", "Delta"} << 3;
}

// Ctrl+Shift+Up and Down, pressed in the list that has the focus.
void TestForm1RowDrag::keysMoveTheSelectedRow() {
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    TempWorkDir dir;
    writeFirstPage(dir, FourRows);
    Form1 form;
    form.show();
    clickRow(form, row);
    pressKeys(&form, Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);
    checkMoved(form, dir, order, row, selected);
}

void TestForm1RowDrag::keysWithNoRowSelectedAskForOne() {
    TempWorkDir dir;
    writeFirstPage(dir, FourRows);
    Form1 form;
    form.show();
    ModalDriver driver;
    driver.message("Move URL Down", "Please select a URL you would like to move.").start();
    pressKeys(&form, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(descriptions(form), (QStringList{"Alpha*", "Bravo", "Charlie", "Delta"}));
}

QTEST_MAIN(TestForm1RowDrag)
#include "test_form1_rowdrag.moc"
