// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Clock readings that another process can compare with its own.
qint64 MonotonicNs();
