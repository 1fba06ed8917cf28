// SPDX-License-Identifier: MIT
#pragma once

#include "data/recoveryfile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// Keeps the recovery file of the data file a window shows in step with what the window holds
// and its file does not. Changes are written a second after the first of them, together with
// every change made meanwhile, so that typing costs no write; the copy goes once the window
// holds what its file holds again.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    using Records = QList<QByteArray>;

    static constexpr int DelayMs = 1000;

    explicit RecoveryKeeper(QObject *parent = nullptr);

    // The window shows the data file of `file`, which holds what `current` gives now. Nothing is
    // written or removed: a copy already there belongs to whoever restores it.
    void track(const RecoveryFile &file, std::function<Records()> current);
    // What the window holds may have changed.
    void noteChange();
    // The data file was written with what the window holds: the copy goes.
    void saved();
    // The changes are given up: the copy goes.
    void discard();
    // Brings the copy in step at once, where nothing runs later to do it.
    void flush();
    // Whether the window holds what its file does not.
    bool hasChanges() const;
    // What the window holds now.
    Records current() const { return m_current ? m_current() : Records(); }
    // What the file held when it was last read or written.
    const Records &savedRecords() const { return m_saved; }
    // The file was changed elsewhere and holds these records now: what the window holds is
    // compared with them from now on.
    void fileNowHolds(const Records &records);

private:
    void bringInStep();
    void removeCopy();

    std::optional<RecoveryFile> m_file;
    std::function<Records()> m_current;
    Records m_saved;
    QTimer m_timer;
};
