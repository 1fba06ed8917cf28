#include "data/recordfile.h"
#include "data/records.h"
#include "faultinjection.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "ui/messages.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Hostile data folders, each made for real: the program warns about the file by name, reports
// nothing as saved, leaves the file there as it was, and still ends when the user asks.
class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void aFileThatIsNoFileIsNeverOpened_data();
    void aFileThatIsNoFileIsNeverOpened();
    void aReadOnlyFolderIsReported();
    void aFullDiskIsReported();
};

namespace {

using Files = QMap<QString, QByteArray>;

// Environment of the unprivileged step: the folder it works in.
const char *const StepFolderVariable = "LINKFOLD_FAULT_STEP_FOLDER";

Files fullFolder(int rows = 3) {
    QByteArray page;
    for (int i = 1; i <= rows; ++i)
        page +=
            UrlRecord{
                QString("site %1").arg(i), QString("http://%1.example/").arg(i), {}, "NONE", "NONE"}
                .toBytes();
    return {{"urls 1.lf", page},
            {"pageno.lf", PageNameRecord{"Home"}.toBytes()},
            {"passwords.lf", PasswordRecord{"ann", "secret", "       NONE"}.toBytes()},
            {"email.lf", AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes()}};
}

bool writeFiles(const QString &folder, const Files &files) {
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(QDir(folder).filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fileErrorText(const QString &path, const QString &reason) {
    return Messages::fileErrorText({path, reason});
}

void trigger(Form1 &form, const char *action) {
    control<QAction>(&form, action)->trigger();
}

void press(QWidget *window, const char *button) {
    control<QPushButton>(window, button)->click();
}

void clickFirstRow(Form1 &form) {
    QListWidget *list = control<QListWidget>(&form, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
}

bool isFifo(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// What stands at the path, for comparing before and after.
QString kindOf(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + info.symLinkTarget();
    if (isFifo(path))
        return "FIFO";
    return info.isDir() ? "folder" : info.isFile() ? "file" : "other";
}

// Update Database, then Exit, when every save of the page fails with a reason of the system.
void saveAndExitFailing(Form1 &form, const QString &folder, ModalDriver &driver) {
    const QString page = QDir(folder).filePath("urls 1.lf");
    driver.message(Messages::FileErrorTitle, {});
    driver.start();
    trigger(form, "update");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes)
        .message(Messages::FileErrorTitle, {})
        .message("Exit Linkfold", {}, QMessageBox::Yes)
        .start();
    trigger(form, "exit5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!form.isVisible());
    QCOMPARE(driver.messages().size(), 4);
    for (int i : {0, 2}) {
        QVERIFY2(driver.messages().at(i).text.startsWith(fileErrorText(page, {})),
                 qPrintable(driver.messages().at(i).text));
    }
}

// The user's steps in a folder that cannot be written to: each failure is told, the page and
// the address book are not replaced, and the program ends.
void runReadOnlyStep(const QString &folder) {
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    {
        Form1 form;
        form.show();
        form.table().appendRow({"new", "http://new.example/", "NONE", "NONE"});
        ModalDriver driver;
        driver.window("Form9", [](QWidget *w) { press(w, "Command5"); })
            .message(Messages::FileErrorTitle, {})
            .message("Email Addresses", {}, QMessageBox::Yes)
            .start();
        press(&form, "Command2");
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        QVERIFY(driver.messages().first().text.startsWith(
            fileErrorText(QDir(folder).filePath("email.lf"), {})));
        ModalDriver saving;
        saveAndExitFailing(form, folder, saving);
    }
    QVERIFY(QDir::setCurrent(previous));
}

} // namespace

void TestFaults::aFileThatIsNoFileIsNeverOpened_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");
    for (const char *file : {"urls 1.lf", "pageno.lf", "passwords.lf", "email.lf", "browser.lf"}) {
        for (Fault fault : {Fault::Folder, Fault::Fifo, Fault::DeviceLink, Fault::NullLink})
            QTest::addRow("%s, %s", file, faultName(fault)) << QString(file) << fault;
    }
}

void TestFaults::aFileThatIsNoFileIsNeverOpened() {
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    TempWorkDir dir;
    const Files files = fullFolder();
    QVERIFY(writeFiles(dir.path(), files));
    const QString path = dir.filePath(file);
    QVERIFY(injectFault(path, fault));
    const QString kind = kindOf(path);
    const QString warning = fileErrorText(path, RecordFile::NotARegularFile);
    // A FIFO opened by mistake would block the program for good: the alarm ends the run.
    ::alarm(30);

    ModalDriver driver;
    if (file != "browser.lf")
        driver.message(Messages::FileErrorTitle, warning);
    driver.start();
    Form1 form;
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // The step that would read or write the file again: each is refused and said so.
    if (file == "urls 1.lf") {
        driver.message(Messages::FileErrorTitle, warning).start();
        trigger(form, "update");
    } else if (file == "passwords.lf" || file == "email.lf") {
        driver.message(Messages::FileErrorTitle, warning).start();
        press(&form, file == "passwords.lf" ? "Command1" : "Command2");
    } else if (file == "browser.lf") {
        driver.window("Form19", [](QWidget *w) { press(w, "Command2"); }).start();
        clickFirstRow(form);
        press(&form, "Command3");
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // Ending: Exit for the page, whose save fails again; the close box for the others, where
    // only the page names' save can fail.
    driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes);
    if (file == "urls 1.lf" || file == "pageno.lf")
        driver.message(Messages::FileErrorTitle, warning)
            .message("Exit Linkfold", {}, QMessageBox::Yes);
    driver.start();
    if (file == "urls 1.lf")
        trigger(form, "exit5");
    else
        form.close();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    ::alarm(0);
    QVERIFY(!form.isVisible());

    QCOMPARE(kindOf(path), kind);
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.key() != file)
            QCOMPARE(dir.read(it.key()), it.value());
    }
    for (const ModalDriver::SeenMessage &seen : driver.messages())
        QVERIFY2(seen.title != "Update Database", "a save that failed was reported as done");
}

// The folder and its files belong to an ordinary user who cannot write the folder: files can be
// written in place but not replaced. Root may write anywhere, so the step runs as "nobody".
void TestFaults::aReadOnlyFolderIsReported() {
    const QString stepFolder = qEnvironmentVariable(StepFolderVariable);
    if (!stepFolder.isEmpty()) {
        runReadOnlyStep(stepFolder);
        return;
    }
    QTemporaryDir base(QDir::tempPath() + "/linkfold-readonly-XXXXXX");
    QVERIFY(base.isValid());
    const QString folder = base.filePath("data");
    QVERIFY(QDir().mkdir(folder));
    const Files files = fullFolder();
    QVERIFY(writeFiles(folder, files));
    if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        runReadOnlyStep(folder);
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else {
        const passwd *nobody = ::getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (!nobody || setpriv.isEmpty())
            QSKIP("running as root, and there is no user \"nobody\" or no setpriv to drop to");
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        for (const QString &name : files.keys()) {
            const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
            QVERIFY(::chown(path.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
        QVERIFY(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) ==
                0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        QProcess step;
        step.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(StepFolderVariable, folder);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", folder);
        environment.remove("XDG_RUNTIME_DIR");
        step.setProcessEnvironment(environment);
        step.setWorkingDirectory(folder);
        step.start(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                             QCoreApplication::applicationFilePath(), "aReadOnlyFolderIsReported"});
        QVERIFY(step.waitForStarted());
        QVERIFY(step.waitForFinished(60000));
        QCOMPARE(step.exitStatus(), QProcess::NormalExit);
        QCOMPARE(step.exitCode(), 0);
    }
    for (auto it = files.begin(); it != files.end(); ++it)
        QCOMPARE(bytesOf(QDir(folder).filePath(it.key())), it.value());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList(files.keys()));
}

// A disk with no room left: a small file system of its own, filled to the last block.
void TestFaults::aFullDiskIsReported() {
    if (::geteuid() != 0)
        QSKIP("mounting a small file system to fill needs root");
    TempWorkDir dir;
    const QString folder = dir.filePath("disk");
    QVERIFY(QDir().mkdir(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=100k") != 0)
        QSKIP(qPrintable(QString("no tmpfs could be mounted: %1").arg(qt_error_string(errno))));
    struct Unmount {
        QString folder;
        ~Unmount() { ::umount(QFile::encodeName(folder).constData()); }
    } unmount{folder};
    const Files files = fullFolder(60);
    QVERIFY(writeFiles(folder, files));
    {
        QFile filler(QDir(folder).filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
        }
    }
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    {
        Form1 form;
        form.show();
        form.table().appendRow({"new", "http://new.example/", "NONE", "NONE"});
        ModalDriver driver;
        saveAndExitFailing(form, folder, driver);
    }
    QVERIFY(QDir::setCurrent(previous));
    for (auto it = files.begin(); it != files.end(); ++it)
        QCOMPARE(bytesOf(QDir(folder).filePath(it.key())), it.value());
}

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
