// SPDX-License-Identifier: MIT
#include "monkeywalk.h"

#include "datafolderchecks.h"
#include "listlines.h"
#include "main/form1.h"
#include "ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

namespace {

// Names typed into the file choosers of bookmark import and export. They start in the home
// folder, which the walk makes its data folder, and the walk never leaves it: nothing is written
// elsewhere, and a data file is only ever read as bookmarks, never written over.
const QStringList ImportNames{"bookmarks.html", "pages.htm", "a b.html", "missing.html",
                              "pageno.lf",      "urls 1.lf", "browser"};
const QStringList ExportNames{"bookmarks.html", "pages.htm", "a b.html", "bookmarks"};

bool isFileChooser(const QWidget *window) {
    return qobject_cast<const QFileDialog *>(window);
}

// Controls that lead out of the data folder or take a typed path: in the browser locator the
// walk must never choose a program other than the recording browser, nor leave the browser to
// the desktop, and in a file chooser only the name box, the type list and the buttons are used.
bool leadsOutOfTheFolder(const QWidget *widget) {
    // The parent is used without a test for null. That holds because actionsOf() asks only about
    // widgets whose window is another widget, and such a widget has a parent.
    const QWidget *window = widget->window();
    const QString name = widget->objectName();
    const QString parent = widget->parentWidget()->objectName();
    // In a file chooser everything is barred but the parts named here, whereas in the browser
    // locator everything is allowed but the parts named below.
    if (isFileChooser(window))
        return name != QLatin1String("fileNameEdit") && name != QLatin1String("fileTypeCombo") &&
               parent != QLatin1String("buttonBox");
    if (window->objectName() != QLatin1String("Form19"))
        return false;
    return name == QLatin1String("Dir1") || name == QLatin1String("Drive1") ||
           name == QLatin1String("Text1") || name == QLatin1String("Command3") ||
           parent == QLatin1String("Drive1");
}

// The name ends up in the log and in failure texts, so a widget without an object name is told by
// its button text or, failing that, by its class.
QString nameOf(const QWidget *widget) {
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QStringLiteral("\"%1\"").arg(button->text());
    return QString::fromLatin1(widget->metaObject()->className());
}

QString windowName(const QWidget *window) {
    if (const auto *box = qobject_cast<const QMessageBox *>(window))
        return QStringLiteral("message \"%1\"").arg(box->windowTitle());
    return nameOf(window);
}

// The lists of the windows: the file dialog's views are not among them.
bool isOwnList(const QWidget *widget) {
    return qobject_cast<const QListWidget *>(widget) ||
           (qobject_cast<const QListView *>(widget) &&
            widget->objectName().startsWith(QLatin1String("List")));
}

// The search also reaches into dialogs that are children of this window, so lists that belong to
// another window are dropped. checkWindows() relies on this when it compares the line counts of
// one window.
QList<QListView *> listsOf(const QWidget *window) {
    QList<QListView *> lists;
    for (QListView *list : window->findChildren<QListView *>()) {
        if (list->window() == window && list->objectName().startsWith(QLatin1String("List")))
            lists.append(list);
    }
    return lists;
}

// The rows of a list whose lines are at least partly in view.
QList<int> rowsInView(const QListView *list) {
    QList<int> rows;
    for (int row = 0; row < lineCount(list); ++row) {
        if (lineRect(list, row).intersects(list->viewport()->rect()))
            rows.append(row);
    }
    return rows;
}

void wheel(QWidget *viewport, int notches) {
    const QPoint at = viewport->rect().center();
    // One notch of a wheel is 120 units, and a negative delta scrolls down, so positive notches
    // move towards the end of the list and negative ones towards its start.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

} // namespace

MonkeyWalk::MonkeyWalk(quint32 seed, int actions, QString folder, QString browserPath,
                       QStringList testFiles)
    : m_random(seed)
    , m_remaining(actions)
    , m_folder(std::move(folder))
    , m_browserPath(std::move(browserPath))
    , m_testFiles(std::move(testFiles)) {
    // The timer is only prepared here. It starts in finish(), once the walk has stopped choosing
    // actions.
    m_closer.setInterval(10);
    connect(&m_closer, &QTimer::timeout, this, &MonkeyWalk::closeWhatIsLeft);
}

// Objects given to deleteLater() wait for an event loop that may not run again after the walk, so
// their deletion is carried out at once.
MonkeyWalk::~MonkeyWalk() {
    delete m_form1;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the whole walk and returns once the last window is closed. step() keeps queueing itself
// until the actions are used up or a check fails; then finish() hands over to closeWhatIsLeft(),
// whose closed() signal ends the loop. HOME is changed before the main window is made and put back
// only after the loop.
bool MonkeyWalk::run() {
    // The file choosers open in the home folder.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_folder));
    QEventLoop loop;
    connect(this, &MonkeyWalk::closed, &loop, &QEventLoop::quit);
    startMainWindow();
    // The first step waits for the loop to run, because quitting a loop that has not started has
    // no effect.
    QTimer::singleShot(0, this, &MonkeyWalk::step);
    loop.exec();
    qputenv("HOME", home);
    return m_failure.isEmpty();
}

// Only the first failure is kept, with the last log entry to show what led to it. The number told
// is that of log entries, which include the restarts noted by windowInFront().
void MonkeyWalk::fail(const QString &why) {
    if (m_failure.isEmpty())
        m_failure = QStringLiteral("after %1 actions (%2): %3")
                        .arg(m_log.size())
                        .arg(m_log.isEmpty() ? QStringLiteral("none") : m_log.last(), why);
    finish();
}

// Each step first checks what the previous action left behind, then picks a window and one of its
// actions. The check comes before the count, so the last action is checked too: with one action
// allowed, the first step performs it and the second checks its result and finishes.
void MonkeyWalk::step() {
    // A step may already be queued when the walk ends, as when an action itself calls fail(), and
    // it must then do nothing.
    if (m_finished)
        return;
    if (const QString problem = check(); !problem.isEmpty()) {
        fail(problem);
        return;
    }
    if (m_remaining-- <= 0) {
        finish();
        return;
    }
    // A menu left open by the last action takes every click; close it as a person would.
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    QWidget *window = windowInFront();
    const QList<Action> actions = actionsOf(window);
    // The next step is due before the action, which may open a modal window and wait in it.
    QTimer::singleShot(0, this, &MonkeyWalk::step);
    if (actions.isEmpty()) {
        m_log.append(windowName(window) + QStringLiteral(": nothing to do"));
        return;
    }
    // An action that opens a modal window does not return until that window closes, and further
    // steps run inside it. Each step has its own list, so this reference stays valid throughout.
    const Action &action = actions.at(bounded(int(actions.size())));
    // The entry has to be in the log before the action runs, since some actions add the row or the
    // text they chose to the last entry.
    m_log.append(windowName(window) + QStringLiteral(": ") + action.description);
    action.perform();
}

// The loop in run() is not ended here, because modal windows may still be waiting in loops of
// their own inside it. The timer closes those first. A second call changes nothing.
void MonkeyWalk::finish() {
    if (m_finished)
        return;
    m_finished = true;
    m_closer.start();
}

// Each tick closes an open popup and asks one modal window to close, the innermost first, until
// none is left. The ticks are counted over all windows together: beyond 500 of them, at 10 ms each
// about five seconds, the window still open is reported as hanging.
void MonkeyWalk::closeWhatIsLeft() {
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        m_closer.stop();
        // Closing the windows may have changed the folder or the lists, so a walk without a
        // failure is checked once more.
        if (m_failure.isEmpty())
            m_failure = check();
        emit closed();
        return;
    }
    // Each window gets some ticks to close; one that will not is hanging.
    if (++m_closerTicks > 500) {
        m_closer.stop();
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("%1 would not close").arg(windowName(modal));
        emit closed();
        return;
    }
    // reject() ends a dialog as its Cancel would, so what was being entered is not accepted on the
    // way out.
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// ---- Checks ----

QString MonkeyWalk::check() const {
    // A modal window that is hidden would block all the others with nothing left to click. A file
    // error message is caught while it is open, because the next action could close it and its
    // text would be lost.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (!modal->isVisible())
            return QStringLiteral("%1 is modal but hidden").arg(windowName(modal));
        if (auto *box = qobject_cast<QMessageBox *>(modal);
            box && box->windowTitle() == Messages::FileErrorTitle)
            return QStringLiteral("a file error was reported: %1").arg(box->text());
    }
    const QString windows = checkWindows();
    if (!windows.isEmpty())
        return windows;
    return checkDataFolder(m_folder, m_browserPath, m_testFiles);
}

QString MonkeyWalk::checkWindows() const {
    const AppState &state = m_form1->state();
    // Pages count from 1 and there is at least one, so a count of 0 or a current page of 0 is
    // already wrong.
    if (state.PageCount < 1 || state.PageCount > AppState::MaxPages || state.CurrentPage < 1 ||
        state.CurrentPage > state.PageCount)
        return QStringLiteral("page %1 of %2").arg(state.CurrentPage).arg(state.PageCount);
    if (state.PasswordChoiceCount > AppState::MaxChoices ||
        state.EmailChoiceCount > AppState::MaxChoices)
        return QStringLiteral("%1 passwords and %2 names offered")
            .arg(state.PasswordChoiceCount)
            .arg(state.EmailChoiceCount);

    QList<QWidget *> windows{m_form1};
    for (QDialog *dialog : m_form1->findChildren<QDialog *>()) {
        if (dialog->isVisible())
            windows.append(dialog);
        const auto *chooser = qobject_cast<QFileDialog *>(dialog);
        // Both paths are made canonical, so that a data folder reached through a symbolic link
        // does not count as a different one.
        if (chooser && chooser->isVisible() &&
            QFileInfo(chooser->directory().path()).canonicalFilePath() !=
                QFileInfo(m_folder).canonicalFilePath())
            return QStringLiteral("the file chooser left the data folder for %1")
                .arg(chooser->directory().path());
    }
    for (const QWidget *window : std::as_const(windows)) {
        const QList<QListView *> lists = listsOf(window);
        for (const QListView *list : lists) {
            // The lists of a window stand side by side as columns of the same rows, so each is
            // held against the first: counts of 5, 5 and 4 report the third. A window without
            // lists skips this loop, so first() is never called on an empty list here.
            if (lineCount(list) != lineCount(lists.first()))
                return QStringLiteral("%1 of %2 has %3 lines, %4 has %5")
                    .arg(list->objectName(), window->objectName())
                    .arg(lineCount(list))
                    .arg(lists.first()->objectName())
                    .arg(lineCount(lists.first()));
        }
        const QString name = window->objectName();
        const int limit = name == QLatin1String("Form1")    ? AppState::MaxRows
                          : name == QLatin1String("Form18") ? AppState::MaxPages
                                                            : -1;
        // The first list speaks for all, as the loop above has found them equally long. A limit of
        // -1 leaves the other windows unbounded.
        if (limit >= 0 && !lists.isEmpty() && lineCount(lists.first()) > limit)
            return QStringLiteral("%1 shows %2 lines").arg(name).arg(lineCount(lists.first()));
    }
    return {};
}

// ---- Windows and their actions ----

// As a new start of the program, which finds the folder given up by the one that ended.
void MonkeyWalk::startMainWindow() {
    delete m_form1;
    m_form1 = new Form1;
    m_form1->show();
}

// While a modal window is open no other takes input, so it is the only choice. Otherwise the main
// window is started again if an action closed it, and the choice falls on any visible window, not
// just the foremost.
QWidget *MonkeyWalk::windowInFront() {
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (!m_form1->isVisible()) {
        m_log.append(QStringLiteral("start the program again"));
        startMainWindow();
    }
    QList<QWidget *> windows{m_form1};
    for (QWidget *widget : m_form1->findChildren<QWidget *>()) {
        if (widget->isWindow() && widget->isVisible())
            windows.append(widget);
    }
    return windows.at(bounded(int(windows.size())));
}

// Every entry has its own place in the draw, so a control with more actions is used more often. A
// window with one button and one line edit gives 2 + 2 + 3 = 7 entries, the last three being those
// every window gets.
QList<MonkeyWalk::Action> MonkeyWalk::actionsOf(QWidget *window) {
    QList<Action> actions;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // The window is compared first: it keeps out the widgets of child dialogs and the
        // window-like children, for which leadsOutOfTheFolder() might find no parent.
        if (widget->window() != window || !widget->isVisible() || !widget->isEnabled() ||
            leadsOutOfTheFolder(widget))
            continue;
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            addMenuActions(actions, bar);
        else if (qobject_cast<QAbstractButton *>(widget))
            addButtonActions(actions, widget);
        else if (isOwnList(widget))
            addListActions(actions, widget);
        else
            addTextActions(actions, widget);
    }
    addWindowActions(actions, window);
    return actions;
}

// The actions hold plain pointers to their widgets. That works because step() performs the chosen
// one right after the list is made, before any event could delete the widget; they must not be
// kept for a later step.
void MonkeyWalk::addButtonActions(QList<Action> &actions, QWidget *widget) {
    auto *button = qobject_cast<QAbstractButton *>(widget);
    const QString name = nameOf(button);
    actions.append({QStringLiteral("click ") + name, [button] {
                        QTest::mouseClick(button, Qt::LeftButton);
                    }});
    actions.append({QStringLiteral("Space on ") + name, [button] {
                        button->setFocus();
                        QTest::keyClick(button, Qt::Key_Space);
                    }});
}

void MonkeyWalk::addTextActions(QList<Action> &actions, QWidget *widget) {
    auto *combo = qobject_cast<QComboBox *>(widget);
    // A combo box that cannot be edited has no line edit, so `box` is null and nothing is offered
    // for it.
    QWidget *box = combo ? combo->lineEdit() : widget;
    // The line edit inside a combo box is passed over, as the combo box itself already offers
    // typing into it.
    const bool textBox =
        qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parentWidget());
    if (!box || !(combo || textBox || qobject_cast<QPlainTextEdit *>(widget)))
        return;
    const QString name = nameOf(widget);
    actions.append({QStringLiteral("type into ") + name, [this, box] {
                        const QString text = randomText(box->window());
                        m_log.last() += QStringLiteral(" \"%1\"").arg(text.left(60));
                        type(box, text);
                    }});
    actions.append({QStringLiteral("Return in ") + name, [box] {
                        QTest::keyClick(box, Qt::Key_Return);
                    }});
    if (combo)
        actions.append({QStringLiteral("Down in ") + name, [combo] {
                            QTest::keyClick(combo, Qt::Key_Down);
                        }});
}

void MonkeyWalk::addListActions(QList<Action> &actions, QWidget *widget) {
    auto *list = qobject_cast<QListView *>(widget);
    // A list takes mouse and wheel events on its viewport, and positions count from there, while
    // keys go to the list itself.
    QWidget *viewport = list->viewport();
    const QString name = nameOf(list);
    const QList<int> rows = rowsInView(list);
    if (!rows.isEmpty()) {
        actions.append({QStringLiteral("click a line of ") + name, [this, list, viewport, rows] {
                            const int row = rows.at(bounded(int(rows.size())));
                            m_log.last() += QStringLiteral(" %1").arg(row);
                            QTest::mouseClick(viewport, Qt::LeftButton, {},
                                              lineRect(list, row).center());
                        }});
        actions.append(
            {QStringLiteral("double-click a line of ") + name, [this, list, viewport, rows] {
                 const int row = rows.at(bounded(int(rows.size())));
                 m_log.last() += QStringLiteral(" %1").arg(row);
                 const QPoint at = lineRect(list, row).center();
                 QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
                 QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
             }});
    }
    // The point lies 2 pixels above the lower edge, so it is below the lines only when they do not
    // fill the view; in a full list it hits a line.
    actions.append({QStringLiteral("click below the lines of ") + name, [viewport] {
                        QTest::mouseClick(viewport, Qt::LeftButton, {},
                                          QPoint(4, viewport->height() - 2));
                    }});
    actions.append({QStringLiteral("move the pointer over ") + name, [this, viewport] {
                        // The pointer stays off the edges: in a viewport 100 wide and 50 high, x
                        // runs from 4 to 95 and y from 2 to 47.
                        QTest::mouseMove(viewport, QPoint(4 + bounded(viewport->width() - 8),
                                                          2 + bounded(viewport->height() - 4)));
                    }});
    actions.append({QStringLiteral("wheel over ") + name, [this, viewport] {
                        // This gives -3 to 3 notches; at 0 the list still gets an event, but one
                        // without movement.
                        wheel(viewport, bounded(7) - 3);
                    }});
    actions.append({QStringLiteral("arrow keys in ") + name, [this, list] {
                        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown,
                                                Qt::Key_End, Qt::Key_Home};
                        QTest::keyClick(list, keys[bounded(5)]);
                    }});
}

void MonkeyWalk::addMenuActions(QList<Action> &actions, QMenuBar *bar) {
    // `menus` is the path from the bar down to the menu being read, and it grows by one for each
    // submenu. An item in submenu S of menu M is stored with {M, S}, which chooseThroughMenus()
    // later opens in that order. The function type is spelled out because the lambda calls itself.
    std::function<void(QList<QMenu *>)> addItems = [&](QList<QMenu *> menus) {
        for (QAction *item : menus.last()->actions()) {
            if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
                continue;
            // A link check would ask the hosts the walk's URLs name, off this machine.
            if (item->objectName() == QLatin1String("checklinks"))
                continue;
            if (QMenu *submenu = item->menu()) {
                addItems(menus + QList<QMenu *>{submenu});
                continue;
            }
            actions.append({QStringLiteral("menu ") + item->objectName(), [this, bar, menus, item] {
                                chooseThroughMenus(bar, menus, item);
                            }});
        }
    };
    for (QAction *top : bar->actions()) {
        if (top->menu() && top->isVisible() && top->isEnabled())
            addItems({top->menu()});
    }
}

// Goes the way a person would instead of triggering the item, so that menus which do not open are
// noticed. For the path {M, S} the bar is clicked to open M, the keys open S from there, and the
// item is clicked in S, the last menu.
void MonkeyWalk::chooseThroughMenus(QMenuBar *bar, const QList<QMenu *> &menus, QAction *item) {
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(menus.first()->menuAction()).center());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QMenu *menu = menus.at(i);
        if (!menu->isVisible()) {
            fail(QStringLiteral("the menu %1 did not open").arg(menu->objectName()));
            return;
        }
        if (i + 1 == menus.size()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return;
        }
        // The arrow keys walk down to the submenu's item and open it.
        QAction *submenu = menus.at(i + 1)->menuAction();
        // The count stops the search after one press more than the menu has entries, in case the
        // submenu's item never becomes active. The submenu then stays shut and the next turn of
        // the loop reports it.
        for (qsizetype n = 0; menu->activeAction() != submenu && n <= menu->actions().size(); ++n)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Right);
    }
}

void MonkeyWalk::addWindowActions(QList<Action> &actions, QWidget *window) {
    const QPointer<QWidget> target(window);
    actions.append({QStringLiteral("Escape"), [target] {
                        // A key press goes to the widget with the focus, as from a real keyboard,
                        // and to the window itself only when none has it.
                        QWidget *focus = target->focusWidget();
                        QTest::keyClick(focus ? focus : target.data(), Qt::Key_Escape);
                    }});
    actions.append({QStringLiteral("close by the frame"), [target] {
                        // When this closes the main window, the next call of windowInFront() that
                        // finds no modal window starts the program again.
                        target->close();
                    }});
    actions.append({QStringLiteral("F1"), [target] {
                        QWidget *focus = target->focusWidget();
                        QTest::keyClick(focus ? focus : target.data(), Qt::Key_F1);
                    }});
}

// ---- Typing ----

QString MonkeyWalk::randomText(const QWidget *window) {
    // In a file chooser nothing but the listed names is typed, as a random text could contain a
    // "/" and lead to another folder.
    if (isFileChooser(window)) {
        const QStringList &names =
            window->objectName() == QLatin1String("exportfile") ? ExportNames : ImportNames;
        return names.at(bounded(int(names.size())));
    }
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                           "0123456789 ./:@-_");
    // The letters include a blank and punctuation, so a word may begin or end with a blank or be
    // nothing else.
    auto word = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(letters.at(bounded(int(letters.size()))));
        return text;
    };
    // Eight of the ten draws have a case of their own, and the remaining two, 8 and 9, give an
    // ordinary short word.
    switch (bounded(10)) {
    case 0:
        return {};
    case 1:
        return QString(1 + bounded(5), QLatin1Char(' '));
    case 2:
        return QStringLiteral("*");
    case 3:
        // Half of these texts end in the comment marker. The others have the "*" in the middle,
        // which checkDataFolder() reports if it ever reaches a description on disk.
        return bounded(2) ? word(1 + bounded(8)) + QLatin1Char('*')
                          : word(1 + bounded(4)) + QLatin1Char('*') + word(1 + bounded(4));
    case 4:
        // The length is 399, 400 or 401 characters, one to either side of 400.
        return word(399 + bounded(3));
    case 5: // characters the data files cannot hold, and some they can
        return QStringLiteral("Łódź 日本語 \U0001F600 € ÿ");
    case 6:
        return word(1000 + bounded(200));
    case 7: {
        const QStringList numbers{"1",  "12", "13", "31",    "32",  "0",
                                  "-1", "99", "02", "1e400", "3.7", "x"};
        return numbers.at(bounded(int(numbers.size())));
    }
    default:
        return word(1 + bounded(20));
    }
}

// Half of the time the old text is selected first and so replaced; otherwise the new text joins
// what is there, which makes entries longer than any single text.
void MonkeyWalk::type(QWidget *widget, const QString &text) {
    widget->setFocus();
    // A file name always replaces what the box holds, so that it stays one of the names given.
    if (bounded(2) || isFileChooser(widget->window()))
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    // Long texts are pasted, as nobody types a thousand characters.
    if (text.size() > 40) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i).unicode() < 0x80) {
            QTest::keyClick(widget, text.at(i).toLatin1());
            ++i;
            continue;
        }
        // Characters beyond ASCII have no key of their own here, so a whole run of them is sent as
        // the text of one event. "Łódź" goes as "Łó", "d" and "ź". Sending them unit by unit would
        // split the emoji, which takes two UTF-16 units.
        qsizetype end = i;
        while (end < text.size() && text.at(end).unicode() >= 0x80)
            ++end;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, end - i),
                            Qt::NoModifier);
        i = end;
    }
}
