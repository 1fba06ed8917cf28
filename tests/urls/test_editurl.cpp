// SPDX-License-Identifier: MIT
#include "modaldriver.h"
#include "ui/listtable.h"
#include "urls/form3.h"
#include "urltablefixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

// The order is description, URL, Combo1, Combo2, the same order in which the data tables list
// their texts, so a whole dialog can be compared with one list. The texts have to be read while
// the dialog still shows what is being tested, before a press that closes it.
QStringList boxesOf(QWidget *dialog) {
    return {control<QLineEdit>(dialog, "Text1")->text(),
            control<QLineEdit>(dialog, "Text2")->text(),
            control<QComboBox>(dialog, "Combo1")->currentText(),
            control<QComboBox>(dialog, "Combo2")->currentText()};
}

// A page of three rows whose middle row is the one edited.
void writeThreeRows(const TempWorkDir &dir, const UrlRecord &middle) {
    // The neighbours hold known texts and comments, so an edit that lands on the wrong row shows
    // up in the comparisons. The middle record becomes table row 1, counted from 0, which is the
    // row the tests click.
    writeFirstPage(dir, {urlRecord("Above", "http://above", "above comment"), middle,
                         urlRecord("Below", "http://below", "below comment")});
}

} // namespace

// Each test writes a page file, shows Form1, starts a ModalDriver and only then presses the edit
// control, because the handler has to work on the dialog while it is open. Handlers copy what they
// see into locals, and the checks follow after finish(): a failing QCOMPARE inside a lambda would
// leave only the lambda, and the press that closes the dialog would be skipped.
class TestEditUrl : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the table of a test by the suffix _data, so the two names of a pair have to
    // change together.
    void showsAndWritesBack_data();
    void showsAndWritesBack();
    void writesTheEditedTexts_data();
    void writesTheEditedTexts();
    void refusesTheEdit_data();
    void refusesTheEdit();
    void cancelLeavesTheRow();
    void asksForASelection();
    void offersTheAssociationLists();
};

// A row follows one record through the dialog: the texts in the page file, the texts in the boxes,
// and the table row after OK with nothing typed.
void TestEditUrl::showsAndWritesBack_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("writtenBack");

    QTest::newRow("plain row, padding removed") << QStringList{"Bank", "http://bank", "pw", "Ann"}
                                                << QStringList{"Bank", "http://bank", "pw", "Ann"}
                                                << QStringList{"Bank", "http://bank", "pw", "Ann"};
    // NONE stands for an empty column. It is shown as an empty box, and an empty box is written
    // back as NONE, so OK without a change leaves these columns alike.
    QTest::newRow("empty markers")
        << QStringList{"NONE", "http://x", "NONE", "NONE"} << QStringList{"", "http://x", "", ""}
        << QStringList{"NONE", "http://x", "NONE", "NONE"};
    // The asterisk at the end of a description marks a comment. It is hidden from the user and put
    // back on OK.
    QTest::newRow("comment marker kept") << QStringList{"Bank*", "http://bank", "pw", "Ann"}
                                         << QStringList{"Bank", "http://bank", "pw", "Ann"}
                                         << QStringList{"Bank*", "http://bank", "pw", "Ann"};
    // Only a description that is exactly NONE is shown as empty. With the marker behind it the
    // word itself appears in the box, and the marker is added to it again on OK.
    QTest::newRow("empty description with comment")
        << QStringList{"NONE*", "http://x", "pw", "Ann"}
        << QStringList{"NONE", "http://x", "pw", "Ann"}
        << QStringList{"NONE*", "http://x", "pw", "Ann"};
    // Here OK does change the row: an empty text and a text of three blanks both show as empty
    // boxes and both come back as NONE.
    QTest::newRow("blank columns")
        << QStringList{"", "http://x", "", "   "} << QStringList{"", "http://x", "", ""}
        << QStringList{"NONE", "http://x", "NONE", "NONE"};
    // Padding is taken off the end only, so blanks at the front have to survive both directions.
    QTest::newRow("leading blanks stay") << QStringList{"  Bank", "  http://x", " pw", " Ann"}
                                         << QStringList{"  Bank", "  http://x", " pw", " Ann"}
                                         << QStringList{"  Bank", "  http://x", " pw", " Ann"};
}

// Rows read from the page file carry their padding; OK with the boxes as shown writes the
// texts back without it.
void TestEditUrl::showsAndWritesBack() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, writtenBack);
    TempWorkDir dir;
    // The comment goes in as the third argument, between the URL and the two associations. It has
    // no box in the list above and is checked separately through rowComments().
    writeThreeRows(
        dir, urlRecord(stored.at(0), stored.at(1), "middle comment", stored.at(2), stored.at(3)));
    Form1 form;
    form.show();
    clickRow(form, 1);

    QStringList boxes;
    ModalDriver driver;
    driver
        .window("Form3",
                [&](QWidget *dialog) {
                    // Read before the press, since OK ends the dialog.
                    boxes = boxesOf(dialog);
                    press(dialog, "Command1");
                })
        .start();
    press(&form, "Command4");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(boxes, shown);
    QCOMPARE(tableRows(form).at(1), writtenBack);
    // The row above still has its padding, "Above" and 115 blanks making 120 characters, which
    // shows that OK rewrote the edited row and not its neighbour.
    QCOMPARE(tableRows(form).at(0).at(0), QString("Above").leftJustified(120));
    QCOMPARE(rowComments(form), QStringList({"above comment", "middle comment", "below comment"}));
    QCOMPARE(form.table().selectedRow(), 1);
}

// The first column is the stored description, which decides whether a comment marker has to be
// kept. The typed texts never contain it.
void TestEditUrl::writesTheEditedTexts_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("row");

    // Blanks typed at the end are kept, unlike the padding of a stored text, which is removed
    // before it is shown.
    QTest::newRow("every box changed")
        << "Bank" << QStringList{"Credit union  ", "https://cu.example ", "new pw", "Bob"}
        << QStringList{"Credit union  ", "https://cu.example ", "new pw", "Bob"};
    QTest::newRow("associations cleared") << "Bank" << QStringList{"Bank", "http://b", "", ""}
                                          << QStringList{"Bank", "http://b", "NONE", "NONE"};
    // A URL of three blanks is not empty and is accepted. The empty URL is among the refusals of
    // refusesTheEdit().
    QTest::newRow("URL of blanks") << "Bank" << QStringList{"Bank", "   ", "pw", "Ann"}
                                   << QStringList{"Bank", "   ", "pw", "Ann"};
    QTest::newRow("description emptied") << "Bank" << QStringList{"", "http://b", "pw", "Ann"}
                                         << QStringList{"NONE", "http://b", "pw", "Ann"};
    // The two rules apply in turn: the empty box becomes NONE, then the marker of the stored
    // description is added, giving NONE*.
    QTest::newRow("description emptied keeps the marker")
        << "Bank*" << QStringList{"", "http://b", "pw", "Ann"}
        << QStringList{"NONE*", "http://b", "pw", "Ann"};
    QTest::newRow("new description keeps the marker")
        << "Bank*" << QStringList{"Savings", "http://b", "pw", "Ann"}
        << QStringList{"Savings*", "http://b", "pw", "Ann"};
}

void TestEditUrl::writesTheEditedTexts() {
    QFETCH(QString, description);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, row);
    TempWorkDir dir;
    writeThreeRows(dir, urlRecord(description, "http://bank", "middle comment", "pw", "Ann"));
    Form1 form;
    form.show();
    clickRow(form, 1);

    ModalDriver driver;
    driver
        .window("Form3",
                [&](QWidget *dialog) {
                    retypeUrlBoxes(dialog, typed);
                    press(dialog, "Command1");
                })
        .start();
    // This control opens the same dialog as Command4, which other tests press, so both ways in are
    // covered.
    press(&form, "editurl");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(tableRows(form).at(1), row);
    QCOMPARE(tableRows(form).at(2).at(0), QString("Below").leftJustified(120));
    QCOMPARE(rowComments(form), QStringList({"above comment", "middle comment", "below comment"}));
}

void TestEditUrl::refusesTheEdit_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // The shared rows fill the four columns declared above, so the call has to come after them and
    // their order and types must stay as they are.
    addAsteriskRefusalRows();
    QTest::newRow("empty URL") << "Bank"
                               << ""
                               << "URL Needed"
                               << "The URL box cannot be left empty.";
}

// The dialog stays open with the user's text, the focus in the description box; the row and
// the hand-over mark stay as they were.
void TestEditUrl::refusesTheEdit() {
    QFETCH(QString, description);
    QFETCH(QString, url);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TempWorkDir dir;
    writeThreeRows(dir, urlRecord("Bank", "http://bank", "middle comment", "pw", "Ann"));
    Form1 form;
    form.show();
    // Taken from the table itself, padding included, so the later comparison covers every cell of
    // all three rows.
    const QList<QStringList> before = tableRows(form);
    clickRow(form, 1);

    QStringList boxes;
    // The starting values are the failing ones, so a handler that never ran cannot pass the checks
    // below.
    bool stillOpen = false, focusInDescription = false, accepted = true;
    ModalDriver driver;
    driver
        .window("Form3",
                [&](QWidget *dialog) {
                    retype(dialog, "Text1", description);
                    retype(dialog, "Text2", url);
                    // The refusal message comes up and is answered within this press. The lines
                    // after it therefore see the dialog as the user finds it once the message is
                    // gone.
                    press(dialog, "Command1");
                    boxes = boxesOf(dialog);
                    stillOpen = dialog->isVisible();
                    focusInDescription = dialog->focusWidget() == control<QWidget>(dialog, "Text1");
                    // Looked at while the dialog is still open, so a row written before the
                    // refusal would be noticed even if closing the dialog restored it.
                    accepted = tableRows(form) != before;
                    press(dialog, "Command2");
                })
        .anyMessage()
        .start();
    press(&form, "Command4");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // Comparing with a list of one also proves that no second message followed.
    QCOMPARE(driver.messages(), QList{ModalDriver::SeenMessage::exclamation(title, text)});
    QCOMPARE(boxes, QStringList({description, url, "pw", "Ann"}));
    QVERIFY(stillOpen);
    QVERIFY(focusInDescription);
    QVERIFY(!accepted);
    QCOMPARE(tableRows(form), before);
}

void TestEditUrl::cancelLeavesTheRow() {
    TempWorkDir dir;
    writeThreeRows(dir, urlRecord("Bank*", "http://bank", "middle comment", "pw", "Ann"));
    Form1 form;
    form.show();
    const QList<QStringList> before = tableRows(form);
    clickRow(form, 1);

    QRect frame;
    ModalDriver driver;
    driver
        .window("Form3",
                [&](QWidget *dialog) {
                    // The position is taken while the dialog is on the screen, for the centring
                    // check at the end.
                    frame = dialog->frameGeometry();
                    retypeUrlBoxes(dialog, {"Changed", "http://changed", "", "Zed"});
                    press(dialog, "Command2");
                })
        .start();
    press(&form, "Command4");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(tableRows(form), before);
    QCOMPARE(rowComments(form), QStringList({"above comment", "middle comment", "below comment"}));
    QCOMPARE(form.table().selectedRow(), 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Integer division drops the odd pixel: a frame 501 wide on a screen 1920 wide has its left
    // edge at 709.
    QCOMPARE(frame.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), (screen.height() - frame.height()) / 2);
}

void TestEditUrl::asksForASelection() {
    TempWorkDir dir;
    // No row is clicked after this, and that missing selection is what brings up the message
    // instead of the dialog.
    writeThreeRows(dir, urlRecord("Bank", "http://bank"));
    Form1 form;
    form.show();
    ModalDriver driver;
    driver.message("Edit URL", "Please select a URL to which you would like to edit.").start();
    press(&form, "editurl");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().at(0).icon, QMessageBox::Warning);
    // The dialog was not even created, which a check for visibility would not tell.
    QCOMPARE(form.findChildren<Form3 *>().size(), 0);
}

// The lists offered are the association lists as they stand at each opening, and the row's
// own value is shown even when it is not one of them.
void TestEditUrl::offersTheAssociationLists() {
    TempWorkDir dir;
    writeThreeRows(dir, urlRecord("Bank", "http://bank", "", "unlisted", "Ann"));
    Form1 form;
    form.show();
    // The choices are counted from 1, and the count decides how many are offered.
    form.state().PasswordChoices(1) = "alpha";
    form.state().PasswordChoices(2) = "beta";
    form.state().PasswordChoiceCount = 2;
    form.state().EmailChoices(1) = "Ann";
    form.state().EmailChoiceCount = 1;
    clickRow(form, 1);

    QList<QStringList> offered, boxes;
    // The combo's name is put before each item so that one flat list shows which combo offered
    // what. Leaving through Command2 keeps the row unchanged for the next opening.
    auto look = [&](QWidget *dialog) {
        QStringList items;
        for (const char *name : {"Combo1", "Combo2"}) {
            auto *combo = control<QComboBox>(dialog, name);
            for (int i = 0; i < combo->count(); ++i)
                items.append(QString(name) + ":" + combo->itemText(i));
        }
        offered.append(items);
        boxes.append(boxesOf(dialog));
        press(dialog, "Command2");
    };
    for (int opening = 0; opening < 2; ++opening) {
        ModalDriver driver;
        driver.window("Form3", look).start();
        press(&form, "Command4");
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        // Only the count is lowered. "beta" stays in slot 2, yet the second opening must not offer
        // it.
        form.state().PasswordChoiceCount = 1;
    }
    QCOMPARE(offered.at(0), QStringList({"Combo1:alpha", "Combo1:beta", "Combo2:Ann"}));
    QCOMPARE(offered.at(1), QStringList({"Combo1:alpha", "Combo2:Ann"}));
    QCOMPARE(boxes.at(1), QStringList({"Bank", "http://bank", "unlisted", "Ann"}));
    // Two openings leave a single dialog under the form, so they do not pile up.
    QCOMPARE(form.findChildren<Form3 *>().size(), 1);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestEditUrl)
#include "test_editurl.moc"
