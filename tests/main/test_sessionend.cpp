// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "data/textutil.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "ui/listtable.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

const QByteArray Row = UrlRecord{"site", "http://site/", "", "NONE", "NONE"}.toBytes();
const QByteArray Added = UrlRecord{"added", "http://added/", "", "NONE", "NONE"}.toBytes();
const QByteArray Book = PasswordRecord{"ann", "secret", "       NONE"}.toBytes();

QByteArray pageNames(const QStringList &names) {
    QByteArray bytes;
    for (const QString &name : names)
        bytes += PageNameRecord{name}.toBytes();
    return bytes;
}

// The standard error stream goes to a file while this lives.
class CapturedErrors {
public:
    CapturedErrors() {
        QVERIFY(m_file.open());
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CapturedErrors() {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QString text() {
        std::fflush(stderr);
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

void obstruct(const TempWorkDir &dir, const QString &name) {
    QFile::remove(dir.filePath(name));
    QVERIFY(QDir(dir.path()).mkpath(name + "/inside"));
}

} // namespace

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void nothingIsAskedWhateverIsOpen_data();
    void nothingIsAskedWhateverIsOpen();
};

void TestSessionEnd::nothingIsAskedWhateverIsOpen_data() {
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("the Delete Page question") << "Delete Page"
                                              << "deletepage"
                                              << "urls 1.lf";
    QTest::newRow("the Exit question") << "Exit Linkfold"
                                       << "exit5"
                                       << "urls 1.lf";
    QTest::newRow("Add New Page") << "Form16"
                                  << "newpage"
                                  << "urls 1.lf";
    QTest::newRow("Rename Page") << "Form17"
                                 << "renamepage"
                                 << "pageno.lf";
    QTest::newRow("the page picker") << "Form18"
                                     << "Command9"
                                     << "urls 1.lf";
    QTest::newRow("the password book") << "Form6"
                                       << "Command1"
                                       << "urls 1.lf";
    QTest::newRow("the password book, which cannot be saved") << "Form6"
                                                              << "Command1"
                                                              << "passwords.lf";
    QTest::newRow("the address book, which cannot be saved") << "Form9"
                                                             << "Command2"
                                                             << "email.lf";
}

// Whatever the user has open, the end of the session saves without a message: what it cannot
// save it names on the error stream, and it saves every other file.
void TestSessionEnd::nothingIsAskedWhateverIsOpen() {
    QFETCH(QString, open);
    QFETCH(QString, command);
    QFETCH(QString, obstacle);
    TempWorkDir dir;
    dir.write("urls 1.lf", Row);
    dir.write("pageno.lf", pageNames({"First", "Second"}));
    dir.write("passwords.lf", Book);
    Form1 form;
    form.show();
    // A change that only a save puts on disk.
    form.table().appendRow({"added", "http://added/", "NONE", "NONE"});
    QList<int> exitStatuses;
    connect(&form, &Form1::sessionEnded, this, [&](int status) { exitStatuses.append(status); });
    CapturedErrors errors;

    const auto endTheSession = [&] {
        obstruct(dir, obstacle);
        // The page picker has read the names again by now; only a save stores this one.
        form.state().PageNames(2) = FitToWidth("Renamed", AppState::PageNameWidth);
        form.endSession();
        // A second signal finds the session ended.
        form.endSession();
    };
    ModalDriver driver;
    if (open.startsWith("Form")) {
        driver.window(open, [&](QWidget *w) {
            endTheSession();
            // Only the address book window stays open, and it saves again when it closes.
            if (open == "Form9")
                QVERIFY(QDir(dir.filePath(obstacle)).removeRecursively());
            if (w->isVisible())
                qobject_cast<QDialog *>(w)->reject();
        });
    } else {
        // Runs as soon as the message box's own event loop does, before the driver answers.
        QTimer::singleShot(0, this, endTheSession);
        driver.message(open, {}, QMessageBox::No);
    }
    driver.start();
    if (auto *action = form.findChild<QAction *>(command))
        action->trigger();
    else
        control<QPushButton>(&form, command)->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(exitStatuses, QList<int>{1});
    const QString expected =
        QString("linkfold: \"%1\" could not be saved: ").arg(dir.filePath(obstacle));
    QVERIFY2(errors.text().contains(expected), qPrintable(errors.text()));
    if (obstacle != "urls 1.lf")
        QCOMPARE(dir.read("urls 1.lf"), Row + Added);
    if (obstacle != "pageno.lf")
        QCOMPARE(dir.read("pageno.lf"), pageNames({"First", "Renamed"}));
    if (obstacle != "passwords.lf")
        QCOMPARE(dir.read("passwords.lf"), Book);
}

QTEST_MAIN(TestSessionEnd)
#include "test_sessionend.moc"
