// SPDX-License-Identifier: MIT
#include "data/appstate.h"

#include <QTest>

// Checks that the path of a data file is the working directory and the file name joined by one
// slash, also where the directory is the root and already ends in one. QtTest runs the test once
// per row of its table.
class TestAppState : public QObject {
    Q_OBJECT

private slots:
    void dataFilesLieInTheWorkingDirectory_data();
    void dataFilesLieInTheWorkingDirectory();
};

void TestAppState::dataFilesLieInTheWorkingDirectory_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    QTest::newRow("a folder") << "/home/ann/links"
                              << "pageno.lf"
                              << "/home/ann/links/pageno.lf";
    QTest::newRow("the root") << "/"
                              << "pageno.lf"
                              << "/pageno.lf";
    // Also pins how a page file is named: number 12 gives "urls 12.lf".
    QTest::newRow("a page file in the root") << "/" << AppState::pageFileName(12) << "/urls 12.lf";
}

void TestAppState::dataFilesLieInTheWorkingDirectory() {
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    AppState state;
    state.WorkingDirectory = directory;
    QTEST(state.dataFilePath(fileName), "path");
}

QTEST_APPLESS_MAIN(TestAppState)
#include "test_appstate.moc"
