// SPDX-License-Identifier: MIT
#include "app/version.h"
#include "help/form12.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

// Checks the About box, first by itself for its texts, fonts and size, then as opened from the
// main window's menu. The menu tests go through runAbout, which triggers the action and runs a
// step on the box while it is open. The step acts on the box and notes what it sees; the test
// checks the outcome once the box has closed again. Form1 stays alive meanwhile, so the hidden box
// can still be looked up among its children.
class TestForm12 : public QObject {
    Q_OBJECT

private slots:
    void showsNameVersionAndIcon();
    void isBorderlessAndFixed();
    void closesOnAClickOnEachPart_data();
    void closesOnAClickOnEachPart();
    void isCreatedOnceThenHiddenAndShown();
};

namespace {

// Opens the About box from the main window's menu and lets the step act on it while it is up.
bool runAbout(Form1 &form, std::function<void(QWidget *)> step) {
    // The driver has to be started before the action is triggered: the box is modal, and the step
    // must run while it is still up.
    ModalDriver driver;
    driver.window(QStringLiteral("Form12"), std::move(step)).start();
    control<QAction>(&form, "about")->trigger();
    // The reason is logged here, as the caller gets only true or false to verify.
    if (!driver.finish())
        qWarning("%s", qPrintable(driver.failure()));
    return driver.failure().isEmpty();
}

} // namespace

void TestForm12::showsNameVersionAndIcon() {
    Form12 box;
    QCOMPARE(box.objectName(), QString("Form12"));
    QCOMPARE(box.windowTitle(), QString("About Linkfold"));
    auto *frame = control<QGroupBox>(&box, "Frame1");
    QVERIFY(frame->title().isEmpty());

    auto *picture = control<QLabel>(&box, "Picture1");
    auto *name = control<QLabel>(&box, "Label1");
    auto *version = control<QLabel>(&box, "Label2");
    auto *line = control<QLabel>(&box, "Label3");
    auto *licence = control<QLabel>(&box, "Label4");
    for (QWidget *part : {static_cast<QWidget *>(picture), static_cast<QWidget *>(name),
                          static_cast<QWidget *>(version), static_cast<QWidget *>(line),
                          static_cast<QWidget *>(licence)})
        QVERIFY2(frame->isAncestorOf(part), qPrintable(part->objectName()));

    QVERIFY(!picture->pixmap().isNull());
    // The size is compared exactly, so an icon of other measures needs a change here too.
    QCOMPARE(picture->pixmap().size(), QSize(64, 64));
    QCOMPARE(name->text(), QString("Linkfold"));
    QVERIFY(name->font().bold());
    // Measured against the application's font, so the check holds whatever font size the platform
    // sets.
    QVERIFY(name->font().pointSizeF() > QApplication::font().pointSizeF() * 1.5);
    // The literal and the build's version are checked separately. If LINKFOLD_VERSION became 1.1,
    // an unchanged box would pass here and fail in the next check; once its text is changed, this
    // literal has to follow.
    QCOMPARE(version->text(), QString("Version 1.0"));
    // The box is not generated from the build's version: a new release has to change it.
    QCOMPARE(version->text(), QString("Version " LINKFOLD_VERSION));
    QVERIFY(version->font().bold());
    QVERIFY(!line->text().isEmpty());
    QVERIFY(!line->text().contains('\n'));
    QCOMPARE(licence->text(), QString("Released under the MIT licence."));
}

void TestForm12::isBorderlessAndFixed() {
    Form12 box;
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Equal minimum and maximum sizes are what keeps the box from being resized.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    // Shown before measuring, because a layout need not have placed its widgets while the window
    // is hidden.
    box.show();
    // Everything fits: the frame and the line across its bottom are not cut.
    auto *frame = control<QGroupBox>(&box, "Frame1");
    QVERIFY(box.rect().contains(frame->geometry()));
    for (const char *name : {"Label3", "Label4"}) {
        auto *line = control<QLabel>(&box, name);
        // The size hint is the width the label asks for its text; a narrower label could cut it
        // off.
        QVERIFY2(line->width() >= line->sizeHint().width(), name);
    }
}

void TestForm12::closesOnAClickOnEachPart_data() {
    QTest::addColumn<QString>("part");
    // Parts are given by object name; "Form12" stands for the box itself.
    QTest::newRow("background") << QString("Form12");
    QTest::newRow("frame") << QString("Frame1");
    QTest::newRow("icon") << QString("Picture1");
    QTest::newRow("name") << QString("Label1");
    QTest::newRow("version") << QString("Label2");
    QTest::newRow("text") << QString("Label3");
    QTest::newRow("licence") << QString("Label4");
}

void TestForm12::closesOnAClickOnEachPart() {
    QFETCH(QString, part);
    TempWorkDir dir;
    Form1 form;
    form.show();
    // Both are noted while the box is up and checked after runAbout, since a failing QVERIFY
    // inside the step would leave only the step and not the test.
    bool wasModal = false;
    bool stayedOpenOnPress = false;
    QVERIFY(runAbout(form, [&](QWidget *box) {
        wasModal = QApplication::activeModalWidget() == box && box->isModal();
        // The box is used directly, being the window itself and not one of the parts inside it.
        QWidget *target = part == box->objectName() ? box : control<QWidget>(box, part);
        // A point of the part that no child covers: the box's own margin, the frame's corner.
        const QPoint point = target == box ? QPoint(3, 3)
                             : target->objectName() == "Frame1"
                                 ? QPoint(target->width() - 4, target->height() - 4)
                                 : target->rect().center();
        // Press and release are sent separately to show that the box closes on the release: after
        // the press alone it must still be visible.
        QTest::mousePress(target, Qt::LeftButton, {}, point);
        stayedOpenOnPress = box->isVisible();
        QTest::mouseRelease(target, Qt::LeftButton, {}, point);
    }));
    QVERIFY(wasModal);
    QVERIFY(stayedOpenOnPress);
    // Still found as a child of the main window, so closing has hidden the box and not deleted it.
    auto *box = form.findChild<Form12 *>();
    QVERIFY(box);
    QVERIFY(box->isHidden());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestForm12::isCreatedOnceThenHiddenAndShown() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QList<QWidget *> shown;
    // The first opening may create the box; the second has to bring the same one back.
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(runAbout(form, [&](QWidget *box) {
            shown.append(box);
            QTest::mouseClick(control<QWidget>(box, "Label2"), Qt::LeftButton);
        }));
    }
    QCOMPARE(shown.size(), 2);
    // The same pointer twice means the box was reused, and the count below rules out a second one
    // left under the main window.
    QCOMPARE(shown.at(0), shown.at(1));
    QCOMPARE(form.findChildren<Form12 *>().size(), 1);
}

QTEST_MAIN(TestForm12)
#include "test_form12.moc"
