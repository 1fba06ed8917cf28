// SPDX-License-Identifier: MIT
#include "data/appstate.h"

#include "data/recordfile.h"

#include <QDir>

// Builds data file paths and guards records that a load left out. A load notes such a file in the
// shared state, and a later write first calls BackUpUnloadedRecords, which copies each noted file
// once.
QString AppState::dataFilePath(const QString &fileName) const {
    return QDir(WorkingDirectory).filePath(fileName);
}

QString AppState::pageFileName(int pageNumber) {
    return QStringLiteral("urls %1.lf").arg(pageNumber);
}

UnloadedRecords UnloadedRecords::of(const RecordFile &file, qint64 total, qint64 loaded) {
    return {file.path(), total, loaded, file.bytesBeyond(total)};
}

bool NoteUnloadedRecords(AppState &state, const UnloadedRecords &unloaded) {
    if (!unloaded.any() || state.FilesWithUnloadedRecords.contains(unloaded.path))
        return false;
    state.FilesWithUnloadedRecords.insert(unloaded.path);
    return true;
}

bool BackUpUnloadedRecords(AppState &state, const QString &path, FileError &error) {
    if (!state.FilesWithUnloadedRecords.contains(path))
        return true;
    RecordFile file(path, 1);
    if (!file.copyToOwnFile(path + QStringLiteral(".bak"))) {
        error = file.error();
        return false;
    }
    // Forgotten only after the copy succeeded, so a failed backup is tried again before the next
    // write.
    state.FilesWithUnloadedRecords.remove(path);
    return true;
}
