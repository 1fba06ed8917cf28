// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>

// Faults made on the real file system: something that is not a regular file stands in the
// place of a data file, so that every open of it must be refused.
enum class Fault {
    Folder,     // a folder holding a file, so that it can be neither replaced nor removed
    Fifo,       // opening it for reading or writing blocks until the other end is opened
    DeviceLink, // a symbolic link to /dev/zero (its device), which reads without end
    NullLink,   // a symbolic link to /dev/null (its device), reading as empty, taking any write
    Socket,     // a Unix socket, which cannot be opened at all
};

Q_DECLARE_METATYPE(Fault)

// Replaces whatever stands at the path by the fault; false when it could not be made.
[[nodiscard]] bool injectFault(const QString &path, Fault fault);
// Removes the fault again, so that the path is free.
[[nodiscard]] bool removeFault(const QString &path);
const char *faultName(Fault fault);
