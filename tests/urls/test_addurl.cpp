// SPDX-License-Identifier: MIT
#include "modaldriver.h"
#include "ui/listtable.h"
#include "urls/form2.h"
#include "urltablefixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace {

// A copy of what the dialog's boxes hold at one moment. It is taken while the dialog is open and
// compared after it has closed.
struct Boxes {
    QString description, url, password, email;
    bool noneSelected = false;
};

Boxes boxesOf(QWidget *dialog) {
    return {control<QLineEdit>(dialog, "Text1")->text(),
            control<QLineEdit>(dialog, "Text2")->text(),
            control<QComboBox>(dialog, "Combo1")->currentText(),
            control<QComboBox>(dialog, "Combo2")->currentText(),
            control<QRadioButton>(dialog, "Option8")->isChecked()};
}

// Lists the items in their order, empty ones included, so a lost or moved item shows up in a
// comparison.
QStringList comboItems(QWidget *dialog, const char *name) {
    QStringList items;
    auto *combo = control<QComboBox>(dialog, name);
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

// Every test opens a dialog from Form1. The steps for the dialog are given to a ModalDriver and
// started before the press that opens it; they note what they see in local variables. The test
// calls finish() after the press and then compares the notes and the table.
class TestAddUrl : public QObject {
    Q_OBJECT

private slots:
    void addsTheEntry_data();
    void addsTheEntry();
    void refusesTheEntry_data();
    void refusesTheEntry();
    void schemeOptionStartsTheUrl_data();
    void schemeOptionStartsTheUrl();
    void staysOpenForTheNextEntry();
    void everyOpeningResetsAndRefills();
    void opensInTheMiddleOfTheScreen();
    void refusesARowBeyondAHundred();
    void associationBoxesKeepWhatIsTyped_data();
    void associationBoxesKeepWhatIsTyped();
};

// Both lists are in the order description, URL, password, e-mail name. The row is what the table
// must hold afterwards.
void TestAddUrl::addsTheEntry_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("row");

    QTest::newRow("every box") << QStringList{"My bank", "https://bank.example", "secret", "Ann"}
                               << QStringList{"My bank", "https://bank.example", "secret", "Ann"};
    // An empty description is stored as "NONE", and so are empty associations in the next row.
    QTest::newRow("empty description") << QStringList{"", "http://x.example", "secret", "Ann"}
                                       << QStringList{"NONE", "http://x.example", "secret", "Ann"};
    QTest::newRow("empty associations") << QStringList{"Site", "http://x.example", "", ""}
                                        << QStringList{"Site", "http://x.example", "NONE", "NONE"};
    QTest::newRow("values not offered") << QStringList{"Site", "u", "typed pw", "Nobody Listed"}
                                        << QStringList{"Site", "u", "typed pw", "Nobody Listed"};
    // Nothing is trimmed, and a URL of blanks counts as filled in; the refusal is for an empty
    // one.
    QTest::newRow("blanks kept") << QStringList{"  Site  ", "   ", " pw ", " Ann "}
                                 << QStringList{"  Site  ", "   ", " pw ", " Ann "};
    QTest::newRow("bare prefix") << QStringList{"Site", "http://", "", ""}
                                 << QStringList{"Site", "http://", "NONE", "NONE"};
}

void TestAddUrl::addsTheEntry() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, row);
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("First", "http://first.example", "first comment")});
    Form1 form;
    form.show();
    // The choices are counted from 1, and PasswordChoiceCount has to agree with the slots filled.
    // They are set before the dialog opens because it takes them over on opening.
    form.state().PasswordChoices(1) = "secret";
    form.state().PasswordChoiceCount = 1;
    // Selects the existing row, so that the end of the test can show that adding leaves the
    // selection alone.
    clickRow(form, 0);

    // Declared outside the steps, which write to it while the dialog is open, and ahead of the
    // driver, so it outlives the driver that holds them.
    Boxes after;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    retypeUrlBoxes(dialog, typed);
                    press(dialog, "Command1");
                    // Between the two presses: the entry is in, the dialog is still open and its
                    // boxes should be cleared for the next one.
                    after = boxesOf(dialog);
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(form.table().rowCount(), 2);
    QCOMPARE(tableRows(form).at(1), row);
    // The new row gets an empty comment of its own, and the comment of the first row stays with
    // the first row.
    QCOMPARE(rowComments(form), QStringList({"first comment", ""}));
    QCOMPARE(form.table().selectedRow(), 0);
    QCOMPARE(after.description, QString());
    QCOMPARE(after.url, QString());
    QCOMPARE(after.password, QString());
    QCOMPARE(after.email, QString());
    QVERIFY(after.noneSelected);
}

void TestAddUrl::refusesTheEntry_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Adds further rows to this table, so it has to follow the four addColumn() calls.
    addAsteriskRefusalRows();
    QTest::newRow("asterisk alone")
        << "*"
        << "http://b"
        << "Asterisks Not Allowed"
        << "Sorry, asterisks are not allowed in the URL description box.";
    QTest::newRow("empty URL") << "Bank"
                               << ""
                               << "Incomplete Entry"
                               << "Please fill in the URL you would like to add.";
}

void TestAddUrl::refusesTheEntry() {
    QFETCH(QString, description);
    QFETCH(QString, url);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TempWorkDir dir;
    Form1 form;
    form.show();

    Boxes after;
    // Both pointers are just compared by address after the dialog has closed, never followed.
    QWidget *focus = nullptr;
    QWidget *text1 = nullptr;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    retypeUrlBoxes(dialog, {description, url, "pw", "Ann"});
                    press(dialog, "Command1");
                    after = boxesOf(dialog);
                    // Read after the message is gone, to see where the refusal has put the focus.
                    focus = dialog->focusWidget();
                    text1 = control<QWidget>(dialog, "Text1");
                    press(dialog, "Command2");
                })
        .anyMessage()
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // Comparing the whole list also proves that the entry brought up one message and no more.
    QCOMPARE(driver.messages(), QList{ModalDriver::SeenMessage::exclamation(title, text)});
    QCOMPARE(form.table().rowCount(), 0);
    // A refusal keeps all four boxes as typed, unlike an entry that is added.
    QCOMPARE(after.description, description);
    QCOMPARE(after.url, url);
    QCOMPARE(after.password, QString("pw"));
    QCOMPARE(after.email, QString("Ann"));
    // The focus goes to the description box in every row, even where the URL is what is missing.
    QCOMPARE(focus, text1);
}

void TestAddUrl::schemeOptionStartsTheUrl_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");

    const QList<std::pair<const char *, const char *>> options = {
        {"Option8", "None"},
        {"Option1", "World Wide Web (http://)"},
        {"Option3", "Secure Web (https://)"},
        {"Option2", "FTP Site"},
        {"Option7", "Gopher Site"},
        {"Option5", "Telnet Session"},
        {"Option4", "Usenet Newsgroup"},
        {"Option6", "WAIS Database"}};
    // Runs parallel to options: the prefix at an index belongs to the option at that index, so a
    // change in one list needs the same change in the other. News has a colon without slashes.
    const QStringList prefixes = {"",          "http://",   "https://", "ftp://",
                                  "gopher://", "telnet://", "news:",    "wais://"};
    for (qsizetype i = 0; i < options.size(); ++i) {
        const auto [option, caption] = options.at(i);
        QTest::addRow("%s, empty box", caption) << option << caption << "" << prefixes.at(i);
        QTest::addRow("%s, no scheme typed", caption)
            << option << caption << "example.org/path" << prefixes.at(i) + "example.org/path";
        QTest::addRow("%s, another scheme typed", caption)
            << option << caption << "gopher://x/1" << prefixes.at(i) + "x/1";
    }
    struct Case {
        const char *name, *option, *typed, *url;
    };
    // The rules at the edges: whatever stands before "://" at the start is replaced, known or not,
    // and in any case; "news:" is replaced without slashes. Other colons, as in a port or
    // "mailto:", are part of the address, and so is a scheme further inside.
    const QList<Case> cases = {
        {"http becomes https", "Option3", "http://x", "https://x"},
        {"https becomes http", "Option1", "https://x/a?b=1", "http://x/a?b=1"},
        {"None takes the scheme away", "Option8", "https://example.org/", "example.org/"},
        {"news has no slashes", "Option1", "news:comp.lang.c", "http://comp.lang.c"},
        {"into news", "Option4", "http://comp.lang.c", "news:comp.lang.c"},
        {"scheme in capitals", "Option3", "HTTP://Example.org", "https://Example.org"},
        {"any other scheme://", "Option3", "svn+ssh://host/repo", "https://host/repo"},
        {"a bare prefix", "Option3", "http://", "https://"},
        {"a port is no scheme", "Option1", "localhost:8080/a", "http://localhost:8080/a"},
        {"mailto is not an option's", "Option1", "mailto:ann@x", "http://mailto:ann@x"},
        {"a scheme only inside", "Option3", "x.org/?u=http://y", "https://x.org/?u=http://y"},
    };
    for (const Case &c : cases) {
        // Looks up the caption by comparing text, not pointers. Each case must name an option from
        // the list above, because the result is used without a check for the end.
        const auto caption = std::find_if(options.cbegin(), options.cend(), [&](const auto &o) {
                                 return QString(o.first) == c.option;
                             })->second;
        QTest::newRow(c.name) << c.option << caption << c.typed << c.url;
    }
}

void TestAddUrl::schemeOptionStartsTheUrl() {
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(QString, url);
    TempWorkDir dir;
    Form1 form;
    form.show();

    QString shownCaption, shownUrl;
    int cursor = -1;
    bool focusInUrl = false;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    retype(dialog, "Text2", typed);
                    auto *button = control<QRadioButton>(dialog, option);
                    shownCaption = button->text();
                    press(dialog, option);
                    auto *text2 = control<QLineEdit>(dialog, "Text2");
                    shownUrl = text2->text();
                    cursor = text2->cursorPosition();
                    focusInUrl = dialog->focusWidget() == text2;
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownUrl, url);
    // The cursor stands behind the last character, so that typing goes on after the prefix.
    QCOMPARE(cursor, url.size());
    QVERIFY(focusInUrl);
}

void TestAddUrl::staysOpenForTheNextEntry() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    form.state().EmailChoices(1) = "Ann";
    form.state().EmailChoices(2) = "Bob";
    form.state().EmailChoiceCount = 2;

    QList<Boxes> afterEach;
    QStringList emailsOffered;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    for (const QString &name : QStringList{"one", "two", "three"}) {
                        // Needed in each round, since adding an entry sets the option back to
                        // None.
                        press(dialog, "Option1");
                        QTest::keyClicks(control<QLineEdit>(dialog, "Text2"), name + ".example");
                        retype(dialog, "Text1", name);
                        press(dialog, "Command1");
                        afterEach.append(boxesOf(dialog));
                    }
                    // Read after three entries, to show that adding neither drops nor repeats the
                    // names offered.
                    emailsOffered = comboItems(dialog, "Combo2");
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(tableRows(form),
             QList<QStringList>({{"one", "http://one.example", "NONE", "NONE"},
                                 {"two", "http://two.example", "NONE", "NONE"},
                                 {"three", "http://three.example", "NONE", "NONE"}}));
    QCOMPARE(afterEach.size(), 3);
    for (const Boxes &boxes : std::as_const(afterEach)) {
        QVERIFY(boxes.description.isEmpty() && boxes.url.isEmpty());
        QVERIFY(boxes.password.isEmpty() && boxes.email.isEmpty());
        QVERIFY(boxes.noneSelected);
    }
    QCOMPARE(emailsOffered, QStringList({"Ann", "Bob"}));
}

// The first opening is left with text in the boxes and another option chosen; the second must show
// none of it and must offer the choices set in between.
void TestAddUrl::everyOpeningResetsAndRefills() {
    TempWorkDir dir;
    Form1 form;
    form.show();

    QList<Boxes> opened;
    QList<QStringList> passwordsOffered, emailsOffered;
    // Runs first in both openings, before anything is typed, so index 0 is the first opening and
    // index 1 the second.
    auto look = [&](QWidget *dialog) {
        opened.append(boxesOf(dialog));
        passwordsOffered.append(comboItems(dialog, "Combo1"));
        emailsOffered.append(comboItems(dialog, "Combo2"));
    };
    ModalDriver first;
    first
        .window("Form2",
                [&](QWidget *dialog) {
                    look(dialog);
                    retypeUrlBoxes(dialog, {"left", "behind", "pw", "name"});
                    press(dialog, "Option5");
                    press(dialog, "Command2");
                })
        .start();
    // The dialog is opened through "add" here and through "Command5" below; both must lead to the
    // same fresh state.
    press(&form, "add");
    QVERIFY2(first.finish(), qPrintable(first.failure()));

    form.state().PasswordChoices(1) = "alpha";
    // An empty choice between two others has to be offered as an empty item, not skipped, so that
    // the following ones keep their places.
    form.state().PasswordChoices(2) = "";
    form.state().PasswordChoices(3) = "gamma";
    form.state().PasswordChoiceCount = 3;
    form.state().EmailChoices(1) = "Ann";
    form.state().EmailChoiceCount = 1;
    ModalDriver second;
    second
        .window("Form2",
                [&](QWidget *dialog) {
                    look(dialog);
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command5");
    QVERIFY2(second.finish(), qPrintable(second.failure()));

    // After two openings the form has a single Form2 below it; dialogs do not pile up.
    QCOMPARE(form.findChildren<Form2 *>().size(), 1);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(passwordsOffered.at(0), QStringList());
    QCOMPARE(emailsOffered.at(0), QStringList());
    QCOMPARE(passwordsOffered.at(1), QStringList({"alpha", "", "gamma"}));
    QCOMPARE(emailsOffered.at(1), QStringList({"Ann"}));
    for (const Boxes &boxes : std::as_const(opened)) {
        QVERIFY(boxes.description.isEmpty() && boxes.url.isEmpty());
        QVERIFY(boxes.password.isEmpty() && boxes.email.isEmpty());
        QVERIFY(boxes.noneSelected);
    }
    // Leaving with Command2 adds nothing, even with all boxes filled.
    QCOMPARE(form.table().rowCount(), 0);
}

void TestAddUrl::opensInTheMiddleOfTheScreen() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QRect frame;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    // Taken while the dialog is on the screen, with its frame, since the frame is
                    // what must be centred.
                    frame = dialog->frameGeometry();
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The halves are whole numbers, so an odd difference is rounded down. The formula holds for a
    // screen whose top left corner is at 0, 0.
    QCOMPARE(frame.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), (screen.height() - frame.height()) / 2);
}

void TestAddUrl::refusesARowBeyondAHundred() {
    TempWorkDir dir;
    QList<UrlRecord> records;
    // Fills the page to its limit of exactly 100, so the very next entry must be refused.
    for (int k = 1; k <= 100; ++k)
        records.append(urlRecord(QString("Site %1").arg(k), "http://x.example"));
    writeFirstPage(dir, records);
    Form1 form;
    form.show();

    Boxes after;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *dialog) {
                    retypeUrlBoxes(dialog, {"One too many", "http://101.example", "pw", "Ann"});
                    press(dialog, "Command1");
                    after = boxesOf(dialog);
                    press(dialog, "Command2");
                })
        .message("Add URL", "Sorry, a page can hold at most 100 URLs. Please add this URL to "
                            "another page.")
        .start();
    press(&form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(driver.messages().at(0).icon, QMessageBox::Warning);
    // The page still has its 100 rows, and the boxes keep the entry, so it is not lost to the
    // user.
    QCOMPARE(form.table().rowCount(), 100);
    QCOMPARE(after.description, QString("One too many"));
    QCOMPARE(after.url, QString("http://101.example"));
    QCOMPARE(after.password, QString("pw"));
    QCOMPARE(after.email, QString("Ann"));
}

void TestAddUrl::associationBoxesKeepWhatIsTyped_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    // "Sec" and "bo" are beginnings of offered values, which completion would lengthen; "secret1"
    // and "BOB SMITH" differ from offered values in case alone. With two dialogs and two ways to
    // confirm, the four typings give 16 rows.
    const QList<std::pair<QString, QString>> typings = {
        {"Combo1", "Sec"}, {"Combo1", "secret1"}, {"Combo2", "bo"}, {"Combo2", "BOB SMITH"}};
    for (const char *dialog : {"Form2", "Form3"}) {
        for (const auto &[box, typed] : typings) {
            for (const bool byReturn : {false, true})
                QTest::addRow("%s %s \"%s\" %s", dialog, qPrintable(box), qPrintable(typed),
                              byReturn ? "Return" : "button")
                    << dialog << box << typed << byReturn;
        }
    }
}

// Passwords are told apart by case: a value typed is neither completed nor recased from the
// values offered.
void TestAddUrl::associationBoxesKeepWhatIsTyped() {
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    TempWorkDir dir;
    writeFirstPage(dir, {urlRecord("First", "http://first.example")});
    Form1 form;
    form.show();
    AppState &state = form.state();
    state.PasswordChoices(1) = "Secret1";
    state.PasswordChoices(2) = "secret2";
    state.PasswordChoiceCount = 2;
    state.EmailChoices(1) = "Bob Smith";
    state.EmailChoiceCount = 1;
    // Form3 works on the selected row, so one must be selected; for Form2 it makes no difference.
    clickRow(form, 0);

    ModalDriver driver;
    driver
        .window(dialog,
                [&](QWidget *window) {
                    // The description and URL are filled in so that the entry is not refused, and
                    // both associations start out empty.
                    retypeUrlBoxes(window, {"Site", "http://site.example", "", ""});
                    QLineEdit *edit = control<QComboBox>(window, box)->lineEdit();
                    QTest::mouseClick(edit, Qt::LeftButton);
                    QVERIFY(edit->hasFocus());
                    retype(window, box, typed);
                    // Return in a combo box is where a typed value may be matched with the items,
                    // so it is tested apart from the button.
                    if (byReturn)
                        QTest::keyClick(edit, Qt::Key_Return);
                    else
                        press(window, "Command1");
                    // Form2 stays open after an entry and has to be closed; a dialog that has
                    // closed itself must not be pressed again.
                    if (window->isVisible())
                        press(window, "Command2");
                })
        .start();
    press(&form, dialog == "Form2" ? "Command5" : "Command4");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Form2 adds a second row, at index 1, while Form3 changes the selected row at index 0. In a
    // row the password is at index 2 and the e-mail name at 3.
    const QStringList row = tableRows(form).at(dialog == "Form2" ? 1 : 0);
    QCOMPARE(row.at(box == "Combo1" ? 2 : 3), typed);
}

QTEST_MAIN(TestAddUrl)
#include "test_addurl.moc"
