// SPDX-License-Identifier: MIT
#include "app/commandline.h"
#include "app/translations.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Runs with LANG=de_DE.UTF-8 (set by CTest), as a German user starts the program.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowIsGerman();
    void dialogIsGerman();
    void messageBoxButtonsAreQtsGerman();
    void helpIsGerman();
    void commandLineHelpIsGerman();

private:
    // One object for the whole run: initTestCase installs it, and commandLineHelpIsGerman later
    // passes its program() to planStart.
    Translations m_translations;
};

void TestTranslations::initTestCase() {
    // Checked first because every text below is compared in German. If LANG did not take effect,
    // Qt Test runs no further slot and this line gives the reason.
    QCOMPARE(QLocale::system().language(), QLocale::German);
    m_translations.install();
}

void TestTranslations::mainWindowIsGerman() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QCOMPARE(control<QMenu>(&form, "file")->title(), QString("&Datei"));
    QCOMPARE(control<QAction>(&form, "exit5")->text(), QString("&Beenden"));
    QCOMPARE(control<QPushButton>(&form, "Command3")->text(), QString("STARTEN!"));
    // Only the first word is expected in German; Untitled stays as it is.
    QCOMPARE(control<QPushButton>(&form, "Command9")->text(), QString("Seite 1 - Untitled"));
}

void TestTranslations::dialogIsGerman() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QString title;
    QString cancel;
    ModalDriver driver;
    // Started before the action is triggered, so that it is ready when the dialog opens. The
    // callback copies both texts out and then clicks the button, since the dialog is no longer
    // there to ask when they are compared.
    driver
        .window(QStringLiteral("Form16"),
                [&](QWidget *dialog) {
                    title = dialog->windowTitle();
                    auto *cancelButton = control<QPushButton>(dialog, "Command2");
                    cancel = cancelButton->text();
                    QTest::mouseClick(cancelButton, Qt::LeftButton);
                })
        .start();
    control<QAction>(&form, "newpage")->trigger();
    // Comes before the comparisons: if the dialog never appeared, failure() explains it better
    // than two empty strings would.
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(title, QString("Neue Seite hinzufügen"));
    QCOMPARE(cancel, QString("Abbrechen"));
}

void TestTranslations::messageBoxButtonsAreQtsGerman() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    ModalDriver driver;
    // Expects the German title and question and answers No, which is why the form must still be
    // visible afterwards.
    driver
        .message(QStringLiteral("Linkfold beenden"),
                 QStringLiteral("Möchten Sie Linkfold wirklich beenden?"), QMessageBox::No)
        .start();
    control<QAction>(&form, "exit5")->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(form.isVisible());

    // The buttons of every message box come from Qt's own German translation.
    QMessageBox box(QMessageBox::Warning, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QString("&Nein"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Abbrechen"));
}

void TestTranslations::helpIsGerman() {
    HelpWindow help;
    help.showTopic(HelpTopics::Contents);
    QCOMPARE(help.windowTitle(), QString("Linkfold-Hilfe - Inhalt"));
    // Shown in the same window, so the title has to follow the topic and not just be set once.
    help.showTopic(HelpTopics::Passwords);
    QCOMPARE(help.windowTitle(), QString("Linkfold-Hilfe - Das Passwortbuch"));
}

void TestTranslations::commandLineHelpIsGerman() {
    // The empty environment keeps variables of the calling shell out of the plan.
    const StartPlan plan =
        planStart({"linkfold", "--help"}, QProcessEnvironment(), &m_translations.program());
    QCOMPARE(plan.exitCode, 0);
    // The usage line has to open the output, while the option text below may stand anywhere in it.
    QVERIFY2(plan.output.startsWith("Aufruf: linkfold [Optionen] [Ordner]\n"),
             qPrintable(plan.output));
    QVERIFY2(plan.output.contains("Diese Hilfe anzeigen und beenden."), qPrintable(plan.output));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
