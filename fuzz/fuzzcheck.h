// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

// A property that must hold for every input; a failure aborts, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzFailed(#condition, __FILE__, __LINE__);                                            \
    } while (false)

[[noreturn]] void fuzzFailed(const char *condition, const char *file, int line);

inline QByteArrayView inputBytes(const uint8_t *data, size_t size) {
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A data file in a private folder that lives as long as the process; each input replaces it.
QString scratchFile(const QString &name, QByteArrayView bytes);
QByteArray readScratchFile(const QString &path);
int fileMode(const QString &path);
