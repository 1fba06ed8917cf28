// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes that survive a full disk, a crash and a power cut: each either happens whole and is on
// the disk when it returns true, or leaves the file as it was and returns false with the system's
// reason in errorString(). Every byte written is checked, and the file is synced before the call
// reports it written.
class DurableFile {
public:
    explicit DurableFile(QString path);

    // Replaces the file whole: the bytes go to a new owner-only file of Linkfold's own beside it,
    // synced, renamed over the old one; the folder is synced so that the rename is kept too. A
    // symbolic link is followed to the file it names (which may not exist yet), and that file is
    // replaced; the link stays. Should anything fail, the new file is removed.
    [[nodiscard]] bool replace(const QByteArray &bytes);
    // Writes the bytes in place at the offset, creating the file owner-only when missing. Should
    // the write fail part-way, the bytes it covered are put back and a file that grew is cut back
    // to its old length.
    [[nodiscard]] bool writeAt(qint64 offset, const QByteArray &bytes);
    // Renames the file over target in one step, then syncs the folder.
    [[nodiscard]] bool renameOver(const QString &target);
    // Removes the file (a missing one is no error), then syncs the folder.
    [[nodiscard]] bool remove();

    const QString &errorString() const { return m_error; }

    // The path, then each file that a link on the way names, up to the first that is no link
    // (which may not exist); empty for a chain too long or circular.
    static QStringList linkChain(const QString &path);

private:
    bool fail(int error);
    bool fail(const QString &reason);
    bool syncFolderOf(const QString &path);

    QString m_path;
    QString m_error;
};
