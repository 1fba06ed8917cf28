// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <memory>

struct AppState;
class Form19;
class QWidget;

// The browser path held in the browser file; empty when none is stored or it cannot be read.
QString StoredBrowserPath(const QString &browserFilePath);
// The desktop's handler of links and mail addresses found on PATH; empty when there is none.
QString DesktopOpenerPath();

// Starts the browser stored in the browser file with one argument. When none is stored, the
// desktop's default handler opens it, and only where there is none is the user asked to locate
// the browser. The locator window is created on first use and then
// only hidden and shown, until it is closed by its window frame.
class BrowserLauncher : public QObject {
    Q_OBJECT

public:
    enum class Result { Started, Cancelled, Failed };

    BrowserLauncher(AppState &state, QWidget *dialogParent);
    ~BrowserLauncher() override;

    // The whole operation with its messages and the locator. An empty argument starts the
    // browser with no argument at all; one that begins with "-" is refused.
    Result LaunchInBrowser(const QString &argument);

    // Shows the locator modally.
    void showLocator();

signals:
    // The locator, a window of the program, has closed: the window under it runs its Activate.
    void locatorClosed();

private:
    [[nodiscard]] bool openWithDesktopDefault(const QString &argument);
    Form19 &locator();

    AppState &m_state;
    QWidget *m_dialogParent;
    std::unique_ptr<Form19> m_locator;
    // The locator was last closed with Cancel.
    bool m_locateCancelled = false;
};
