// SPDX-License-Identifier: MIT
#include "urls/browserlauncher.h"

#include "data/appstate.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "ui/messages.h"
#include "urls/form19.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

BrowserLauncher::BrowserLauncher(AppState &state, QWidget *dialogParent)
    : m_state(state)
    , m_dialogParent(dialogParent) {}

BrowserLauncher::~BrowserLauncher() = default;

BrowserLauncher::Result BrowserLauncher::LaunchInBrowser(const QString &argument) {
    // A browser reads an argument that begins with "-" as one of its options, not as a URL.
    if (argument.startsWith(QLatin1Char('-'))) {
        Messages::exclamation(
            m_dialogParent, QCoreApplication::translate("BrowserLauncher", "URL Not Opened"),
            QCoreApplication::translate("BrowserLauncher",
                                        "This URL begins with \"-\", so the browser would "
                                        "take it for one of its own options. It has not "
                                        "been opened. Please edit the URL so that it begins "
                                        "with its scheme, such as \"http://\"."));
        return Result::Failed;
    }
    // A browser file that cannot be created or opened is read as holding no browser, and the
    // locator reports the file when it tries to store one.
    (void)RecordFile(m_state.BrowserFilePath, BrowserRecord::Size).ensureExists();
    QString path = StoredBrowserPath(m_state.BrowserFilePath);
    if (path.isEmpty()) {
        if (openWithDesktopDefault(argument))
            return Result::Started;
        // The browser located could not be stored.
        if (m_state.FolderReadOnly) {
            Messages::readOnlyFolder(m_dialogParent, m_state.WorkingDirectory);
            return Result::Cancelled;
        }
        showLocator();
        // A locator closed by its frame counts as cancelled when its last use was.
        if (std::exchange(m_locateCancelled, false))
            return Result::Cancelled;
        path = StoredBrowserPath(m_state.BrowserFilePath);
    }
    // Started directly, never by a shell: the argument reaches the browser as it stands.
    const QStringList arguments = argument.isEmpty() ? QStringList() : QStringList{argument};
    if (path.isEmpty() || !QProcess::startDetached(path, arguments)) {
        Messages::exclamation(
            m_dialogParent, QCoreApplication::translate("BrowserLauncher", "Error"),
            QCoreApplication::translate("BrowserLauncher",
                                        "Error loading file! Make sure the file you've "
                                        "selected is your browser's EXE file.") +
                QStringLiteral("\n\n") +
                QCoreApplication::translate("BrowserLauncher",
                                            "The file that could not be started: %1")
                    .arg(path.isEmpty()
                             ? QCoreApplication::translate("BrowserLauncher", "none chosen")
                             : path));
        return Result::Failed;
    }
    return Result::Started;
}

// The desktop's own handler of the URL or mail address, as other programs use it. There is
// nothing for it to open in an empty argument.
bool BrowserLauncher::openWithDesktopDefault(const QString &argument) {
    if (argument.isEmpty())
        return false;
    const QString opener = DesktopOpenerPath();
    return !opener.isEmpty() && QProcess::startDetached(opener, {argument});
}

QString DesktopOpenerPath() {
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

void BrowserLauncher::showLocator() {
    const int outcome = locator().exec();
    if (outcome != Form19::FrameClosed)
        m_locateCancelled = outcome == Form19::Cancelled;
    // After a close by its frame the window starts afresh the next time it is shown.
    if (outcome == Form19::FrameClosed)
        m_locator.reset();
    emit locatorClosed();
}

QString StoredBrowserPath(const QString &browserFilePath) {
    RecordFile file(browserFilePath, BrowserRecord::Size);
    QByteArray record;
    if (!file.readRecord(1, record))
        return {};
    return BrowserRecord::fromBytes(record).Path;
}

Form19 &BrowserLauncher::locator() {
    if (!m_locator)
        m_locator = std::make_unique<Form19>(m_state, m_dialogParent);
    return *m_locator;
}
