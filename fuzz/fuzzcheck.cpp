// SPDX-License-Identifier: MIT
#include "fuzzcheck.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

QTemporaryDir &scratchDir() {
    // Made at the first call and removed by its destructor at normal exit; std::abort() runs no
    // destructors, so the folder stays behind after a failed property.
    static QTemporaryDir dir;
    if (!dir.isValid())
        fuzzFailed("scratch folder created", __FILE__, __LINE__);
    return dir;
}

} // namespace

void fuzzFailed(const char *condition, const char *file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
    std::abort();
}

QString scratchFile(const QString &name, QByteArrayView bytes) {
    const QString path = scratchDir().filePath(name);
    // Starting from a new file keeps the permissions left by the previous input's save from
    // carrying over.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        fuzzFailed("scratch file written", __FILE__, __LINE__);
    return path;
}

QByteArray readScratchFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzzFailed("scratch file read", __FILE__, __LINE__);
    return file.readAll();
}

int fileMode(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // Masks off the file type: a regular file's 0100600 gives 0600, while -1 for a failed stat()
    // equals no mode.
    return int(info.st_mode & 07777);
}
