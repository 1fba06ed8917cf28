// SPDX-License-Identifier: MIT
#include "listlines.h"
#include "programwindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// What a screen reader is told about an object.
QString accessibleName(QObject *object) {
    // An object without an accessible interface gives an empty name, so it is counted as unnamed.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString accessibleItemName(QListView *list, int row) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    // The lists have one column and no header, so the child's index is the row. A row that is not
    // there gives an empty name.
    QAccessibleInterface *item = iface ? iface->child(row) : nullptr;
    return item ? item->text(QAccessible::Name) : QString();
}

// The controls a screen reader lets the user reach and must name: the form's own, not the
// toolkit's inner widgets.
bool mustBeNamed(const QWidget *widget) {
    // Qt gives many of its inner widgets names that begin with qt_ and leaves others without one.
    // A control of the form is therefore checked only if it has an object name.
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    // The casts go by inheritance: a QPushButton counts as a QAbstractButton and a QListView as a
    // QAbstractItemView, while a plain label or frame is passed over.
    return qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

} // namespace

// Checks what a screen reader is told about the controls and the list rows. Each test makes its
// own Windows, so a change made in one test cannot reach another.
class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void listsAndDecoratedButtonsHaveTheirNames_data();
    void listsAndDecoratedButtonsHaveTheirNames();
    void itemsAreReadWithoutTheirPadding_data();
    void itemsAreReadWithoutTheirPadding();
    void anEditedItemIsReadAsItNowStands();
};

void TestAccessibleNames::everyControlHasAName_data() {
    QTest::addColumn<QString>("window");
    for (const QString &window : AllWindows)
        QTest::newRow(qPrintable(window)) << window;
}

void TestAccessibleNames::everyControlHasAName() {
    QFETCH(QString, window);
    Windows windows;
    QWidget *shown = windows.show(window);
    QStringList unnamed;
    // The search goes down the whole tree and can meet other top-level windows that are children
    // of this one; comparing window() leaves their controls out.
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (widget->window() == shown && mustBeNamed(widget) &&
            accessibleName(widget).trimmed().isEmpty())
            unnamed.append(widget->objectName());
    }
    // The names are gathered first, so that one failure lists all the unnamed controls of the
    // window.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

// Where the test above asks only for some name, these rows fix the exact wording.
void TestAccessibleNames::listsAndDecoratedButtonsHaveTheirNames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const QList<std::array<const char *, 3>> rows = {
        {"Form1", "List1", "Description"},
        {"Form1", "List2", "URL"},
        {"Form1", "List3", "Associated Password"},
        {"Form1", "List4", "Associated E-Mail"},
        {"Form1", "Command8", "Back"},
        {"Form1", "Command10", "Next"},
        {"Form6", "List1", "Login Name"},
        {"Form6", "List2", "Password"},
        {"Form6", "List4", "Expiry Date"},
        {"Form9", "List1", "Name"},
        {"Form9", "List2", "E-mail Address"},
        {"Form9", "List3", "Mailing Date"},
        {"Form18", "List1", "Pages"},
        {"Form19", "File1", "File"},
        {"Form19", "Dir1", "Directory"},
        {"HelpWindow", "backButton", "Back"},
        {"HelpWindow", "forwardButton", "Forward"},
    };
    // The tag joins window and control, as in "Form1 List1". QTestData stores a const char pointer
    // as a QString, which is the type the columns declare.
    for (const auto &[window, control, name] : rows)
        QTest::addRow("%s %s", window, control) << window << control << name;
}

void TestAccessibleNames::listsAndDecoratedButtonsHaveTheirNames() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Windows windows;
    QWidget *widget = windows.show(window)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
}

// The width is the length of the row's text in the list with its padding, the name what is read
// aloud: "alice" stands in 50 characters, 45 of them blanks.
void TestAccessibleNames::itemsAreReadWithoutTheirPadding_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("name");
    QTest::newRow("description") << "Form1"
                                 << "List1" << 120 << "Example";
    QTest::newRow("URL") << "Form1"
                         << "List2" << 260 << "http://example.org/";
    QTest::newRow("login name") << "Form6"
                                << "List1" << 50 << "alice";
    QTest::newRow("expiry date, blanks before it too") << "Form6"
                                                       << "List4" << 25 << "NONE";
    // A hidden column is read with fixed words, so the password itself must not turn up in the
    // name.
    QTest::newRow("associated password, hidden") << "Form1"
                                                 << "List3" << 50 << "hidden password";
    QTest::newRow("password, hidden") << "Form6"
                                      << "List2" << 50 << "hidden password";
    QTest::newRow("e-mail address") << "Form9"
                                    << "List2" << 60 << "ann@example.org";
}

void TestAccessibleNames::itemsAreReadWithoutTheirPadding() {
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(int, width);
    QFETCH(QString, name);
    Windows windows;
    auto *shownList = windows.show(window)->findChild<QListView *>(list);
    QVERIFY(shownList);
    // Shows that the padding is still in the list. Without this, the name could match merely
    // because the text had come unpadded.
    QCOMPARE(lineText(shownList, 0).size(), width);
    QCOMPARE(accessibleItemName(shownList, 0), name);
}

// The Edit URL dialog hands back an unpadded value; a sort moves values between rows.
void TestAccessibleNames::anEditedItemIsReadAsItNowStands() {
    Windows windows;
    ListTable &table = windows.form1().table();
    // Becomes row 1, after the "Example" row that Windows wrote to the file.
    table.appendRow({"Second   ", "http://second/", "NONE", "NONE"});
    table.setText(0, 0, "Edited");
    // Swaps the two rows: "Second" goes to row 0 and the edited one to row 1, and the names must
    // go with them.
    table.reorderRows({1, 0});
    auto *list = windows.form1().findChild<QListView *>("List1");
    QCOMPARE(accessibleItemName(list, 0), QString("Second"));
    QCOMPARE(accessibleItemName(list, 1), QString("Edited"));
    // Trimming belongs to the name alone; the text keeps its three blanks.
    QCOMPARE(lineText(list, 0), QString("Second   "));
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessiblenames.moc"
