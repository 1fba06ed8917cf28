// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A small file system of its own (a tmpfs), mounted on a fresh folder for the life of the
// object, so that a disk with no room left can be made for real. Mounting needs root: a test
// asks isMounted() and skips with skipReason() otherwise.
class SmallDisk {
public:
    // The size is rounded up to whole pages by the kernel.
    explicit SmallDisk(const QString &folder, qint64 bytes = 64 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    QString path() const { return m_folder; }
    QString filePath(const QString &name) const;

    // Fills the disk with a file of its own until no more than `leaveFree` bytes are left.
    [[nodiscard]] bool fill(qint64 leaveFree = 0);
    // Removes the filling again.
    [[nodiscard]] bool unfill();
    qint64 freeBytes() const;

    static constexpr const char *FillerName = "filler";

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_skipReason;
};
