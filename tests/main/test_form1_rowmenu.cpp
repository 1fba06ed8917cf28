// SPDX-License-Identifier: MIT
#include "data/textutil.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "shortcutkeys.h"
#include "ui/listtable.h"
#include "urltablefixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

namespace {

// The tests count on this order: row 0 is BBC and row 1 is Mail.
void writeRows(const TempWorkDir &dir) {
    writeFirstPage(dir, {urlRecord("BBC", "http://www.bbc.co.uk/"),
                         urlRecord("Mail", "https://mail.example/inbox")});
}

QListView *urlList(Form1 &form) {
    return form.table().column(1);
}

QPoint lineCentre(QListView *list, int row) {
    // The point is in the coordinates of the list's viewport, so mouse events made from it must go
    // to the viewport and not to the list itself.
    return lineRect(list, row).center();
}

// A right-click as the window system delivers it: the button, then the menu's event.
void rightClick(QListView *list, int row) {
    const QPoint at = lineCentre(list, row);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    // A click made by QTest sends the mouse events alone, so the context menu event is built by
    // hand. It carries the same spot twice, local to the viewport and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
}

// Once the row menu pops up, its items' texts are kept and the key is pressed on it.
class MenuAnswer : public QObject {
public:
    explicit MenuAnswer(Qt::Key key)
        : m_key(key) {
        connect(&m_timer, &QTimer::timeout, this, &MenuAnswer::poll);
        // Polling lets the answer be set up before the menu exists, and it goes on inside the
        // event loop of a menu that blocks its caller.
        m_timer.start(10);
    }
    QStringList items;

private:
    void poll() {
        // The cast gives null both when no popup is open and when the popup is not a menu; either
        // way the next tick looks again.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the key is sent, so that events handled during the key press cannot start
        // a second answer and add the texts twice.
        m_timer.stop();
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                items.append(action->text());
        }
        QTest::keyClick(menu, m_key);
    }

    Qt::Key m_key;
    QTimer m_timer;
};

} // namespace

class TestForm1RowMenu : public QObject {
    Q_OBJECT

private slots:
    void menuOpensOnTheRow_data();
    void menuOpensOnTheRow();
    void keysOfASelectedRow_data();
    void keysOfASelectedRow();
    void deleteKeyAsksAndUndoBringsTheRowBack();
};

void TestForm1RowMenu::menuOpensOnTheRow_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("right-click") << 0;
    QTest::newRow("menu key") << 1;
    QTest::newRow("Shift+F10") << 2;
}

// Copy URL puts the URL on the clipboard as text and as a link.
void TestForm1RowMenu::menuOpensOnTheRow() {
    QFETCH(int, way);
    TempWorkDir dir;
    writeRows(dir);
    Form1 form;
    form.show();
    // Each data row copies the same URL, so text left by the row before would satisfy the wait
    // below without a new copy.
    QApplication::clipboard()->clear();
    QListView *list = urlList(form);
    form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    // The keys act on the selected row, so row 1 is selected first. The right-click gets no such
    // help: the last check then shows that it selects the row under it.
    if (way != 0)
        clickRow(form, 1);

    // O is the mnemonic of "C&opy URL" and of no other item. The object must exist before the menu
    // is opened, since opening it may not return until it is closed.
    MenuAnswer answer(Qt::Key_O);
    if (way == 0)
        rightClick(list, 1);
    else if (way == 1)
        pressKeys(&form, Qt::Key_Menu, {});
    else
        pressKeys(&form, Qt::Key_F10, Qt::ShiftModifier);

    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(),
                              QString("https://mail.example/inbox"), 3000);
    // The texts keep their ampersands, so this also pins the mnemonics and the order; separators
    // were left out.
    QCOMPARE(answer.items, (QStringList{"&Launch!", "&Edit URL", "Insert &Comment", "C&opy URL",
                                        "&Move to Page…", "Cop&y to Page…", "&Delete URL"}));
    QCOMPARE(QApplication::clipboard()->mimeData()->urls(),
             QList<QUrl>{QUrl("https://mail.example/inbox")});
    QCOMPARE(form.table().selectedRow(), 1);
}

void TestForm1RowMenu::keysOfASelectedRow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("F2") << int(Qt::Key_F2) << "Form3";
    QTest::newRow("Insert") << int(Qt::Key_Insert) << "Form2";
}

void TestForm1RowMenu::keysOfASelectedRow() {
    QFETCH(int, key);
    QFETCH(QString, window);
    TempWorkDir dir;
    writeRows(dir);
    Form1 form;
    form.show();
    clickRow(form, 1);

    ModalDriver driver;
    // The driver is started before the key press, which may not return while the dialog is open;
    // Escape then closes the dialog.
    driver.window(window, [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }).start();
    pressKeys(&form, Qt::Key(key), {});
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

void TestForm1RowMenu::deleteKeyAsksAndUndoBringsTheRowBack() {
    TempWorkDir dir;
    writeRows(dir);
    Form1 form;
    form.show();
    clickRow(form, 0);

    ModalDriver driver;
    driver.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    pressKeys(&form, Qt::Key_Delete, {});
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(form.table().rowCount(), 1);
    QCOMPARE(TrimTrailingBlanks(tableRows(form).at(0).at(0)), QString("Mail"));

    // Undo must put the row back in its old place: BBC is row 0 again, not added after Mail.
    pressUndo(&form);
    QCOMPARE(form.table().rowCount(), 2);
    QCOMPARE(TrimTrailingBlanks(tableRows(form).at(0).at(0)), QString("BBC"));
}

QTEST_MAIN(TestForm1RowMenu)
#include "test_form1_rowmenu.moc"
