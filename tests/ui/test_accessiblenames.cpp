#include "addresses/addressdialogs.h"
#include "addresses/form10.h"
#include "addresses/form11.h"
#include "addresses/form15.h"
#include "addresses/form9.h"
#include "data/records.h"
#include "help/form12.h"
#include "help/helpwindow.h"
#include "main/form1.h"
#include "main/form16.h"
#include "main/form18.h"
#include "passwords/form14.h"
#include "passwords/form6.h"
#include "passwords/form7.h"
#include "passwords/form8.h"
#include "passwords/passworddialogs.h"
#include "tempworkdir.h"
#include "urls/form19.h"
#include "urls/form2.h"
#include "urls/form3.h"
#include "urls/form4.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// What a screen reader is told about an object.
QString accessibleName(QObject *object) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString accessibleItemName(QListWidget *list, int row) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface *item = iface ? iface->child(row) : nullptr;
    return item ? item->text(QAccessible::Name) : QString();
}

// The controls a screen reader lets the user reach and must name: the form's own, not the
// toolkit's inner widgets.
bool mustBeNamed(const QWidget *widget) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    return qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

// Every window of the program over one working directory, made when asked for.
class Windows {
public:
    Windows() {
        dir.write("urls 1.lf",
                  UrlRecord{"Example", "http://example.org/", "", "s3cret", "Ann"}.toBytes());
        dir.write("passwords.lf", PasswordRecord{"alice", "s3cret", "       NONE"}.toBytes());
        dir.write("email.lf", AddressRecord{"Ann", "ann@example.org", "       NONE"}.toBytes());
        main = std::make_unique<Form1>();
        main->show();
    }

    QWidget *show(const QString &name) {
        if (name == QLatin1String("Form1"))
            return main.get();
        window = create(name);
        window->show();
        return window.get();
    }

    Form1 &form1() { return *main; }

private:
    std::unique_ptr<QWidget> create(const QString &name) {
        AppState &state = main->state();
        Form1 *parent = main.get();
        if (name == QLatin1String("Form6")) {
            auto form6 =
                std::make_unique<Form6>(state, *new PasswordDialogs(parent, state), parent);
            if (!form6->load())
                qFatal("Form6 did not load its book");
            return form6;
        }
        if (name == QLatin1String("Form9")) {
            auto form9 = std::make_unique<Form9>(state, *new AddressDialogs(parent, state),
                                                 main->launcher(), parent);
            if (!form9->load())
                qFatal("Form9 did not load its book");
            return form9;
        }
        if (name == QLatin1String("Form2"))
            return std::make_unique<Form2>(state, main->page(), parent);
        if (name == QLatin1String("Form3"))
            return std::make_unique<Form3>(state, parent);
        if (name == QLatin1String("Form4"))
            return std::make_unique<Form4>(QString(), QString(), parent);
        if (name == QLatin1String("Form7"))
            return std::make_unique<Form7>(parent);
        if (name == QLatin1String("Form8"))
            return std::make_unique<Form8>(parent);
        if (name == QLatin1String("Form10"))
            return std::make_unique<Form10>(parent);
        if (name == QLatin1String("Form11"))
            return std::make_unique<Form11>(parent);
        if (name == QLatin1String("Form12"))
            return std::make_unique<Form12>(parent);
        if (name == QLatin1String("Form14"))
            return std::make_unique<Form14>(parent);
        if (name == QLatin1String("Form15"))
            return std::make_unique<Form15>(parent);
        if (name == QLatin1String("Form16"))
            return std::make_unique<Form16>(parent);
        if (name == QLatin1String("Form17"))
            return std::make_unique<Form17>(parent);
        if (name == QLatin1String("Form18"))
            return std::make_unique<Form18>(parent);
        if (name == QLatin1String("Form19"))
            return std::make_unique<Form19>(state, parent);
        if (name == QLatin1String("HelpWindow"))
            return std::make_unique<HelpWindow>(parent);
        qFatal("no window %s", qPrintable(name));
    }

    TempWorkDir dir;
    std::unique_ptr<Form1> main;
    std::unique_ptr<QWidget> window;
};

const QStringList AllWindows = {"Form1",  "Form2",  "Form3",  "Form4",  "Form6",  "Form7",
                                "Form8",  "Form9",  "Form10", "Form11", "Form12", "Form14",
                                "Form15", "Form16", "Form17", "Form18", "Form19", "HelpWindow"};

} // namespace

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
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (widget->window() == shown && mustBeNamed(widget) &&
            accessibleName(widget).trimmed().isEmpty())
            unnamed.append(widget->objectName());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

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
    QTest::newRow("e-mail address") << "Form9"
                                    << "List2" << 60 << "ann@example.org";
}

void TestAccessibleNames::itemsAreReadWithoutTheirPadding() {
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(int, width);
    QFETCH(QString, name);
    Windows windows;
    auto *shownList = windows.show(window)->findChild<QListWidget *>(list);
    QVERIFY(shownList);
    QCOMPARE(shownList->item(0)->text().size(), width);
    QCOMPARE(accessibleItemName(shownList, 0), name);
}

// The Edit URL dialog hands back an unpadded value; a sort moves values between rows.
void TestAccessibleNames::anEditedItemIsReadAsItNowStands() {
    Windows windows;
    ListTable &table = windows.form1().table();
    table.appendRow({"Second   ", "http://second/", "NONE", "NONE"});
    table.setText(0, 0, "Edited");
    table.reorderRows({1, 0});
    auto *list = windows.form1().findChild<QListWidget *>("List1");
    QCOMPARE(accessibleItemName(list, 0), QString("Second"));
    QCOMPARE(accessibleItemName(list, 1), QString("Edited"));
    QCOMPARE(list->item(0)->text(), QString("Second   "));
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessiblenames.moc"
