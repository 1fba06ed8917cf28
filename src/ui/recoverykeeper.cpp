// SPDX-License-Identifier: MIT
#include "ui/recoverykeeper.h"

RecoveryKeeper::RecoveryKeeper(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::bringInStep);
}

void RecoveryKeeper::track(const RecoveryFile &file, std::function<Records()> current) {
    m_timer.stop();
    m_file = file;
    m_current = std::move(current);
    m_saved = m_current();
}

void RecoveryKeeper::noteChange() {
    if (m_file && !m_timer.isActive())
        m_timer.start();
}

void RecoveryKeeper::saved() {
    m_timer.stop();
    if (!m_file)
        return;
    m_saved = m_current();
    removeCopy();
}

void RecoveryKeeper::discard() {
    m_timer.stop();
    removeCopy();
}

void RecoveryKeeper::flush() {
    m_timer.stop();
    bringInStep();
}

bool RecoveryKeeper::hasChanges() const {
    return m_file && m_current() != m_saved;
}

void RecoveryKeeper::fileNowHolds(const Records &records) {
    m_saved = records;
    noteChange();
}

// The copy is a second line of defence: a failure to write it is not worth interrupting the
// user, whose changes are still on screen and whose next save reports its own failure. A copy
// that could not be replaced keeps the changes it held.
void RecoveryKeeper::bringInStep() {
    if (!m_file)
        return;
    const Records now = m_current();
    if (now == m_saved)
        removeCopy();
    else
        (void)m_file->write(now);
}

// A copy that cannot be removed after a save is older than the file, and start-up removes it;
// after changes given up, start-up asks about it once more.
void RecoveryKeeper::removeCopy() {
    if (m_file)
        (void)m_file->remove();
}
