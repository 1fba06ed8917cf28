// SPDX-License-Identifier: MIT
#pragma once

#include "recordingbrowser.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The desktop's opener as the program finds it on PATH, for as long as the object lives: PATH
// is the given directory alone, holding a recording "xdg-open", one that cannot be started, or
// none at all.
class DesktopOpener {
public:
    enum Kind { Missing, Unstartable, Recording };

    DesktopOpener(const QString &directory, Kind kind);
    ~DesktopOpener();
    DesktopOpener(const DesktopOpener &) = delete;
    DesktopOpener &operator=(const DesktopOpener &) = delete;

    // The recording opener; only for Recording.
    const RecordingBrowser &recording() const { return *m_recording; }

private:
    QByteArray m_oldPath;
    std::optional<RecordingBrowser> m_recording;
};
