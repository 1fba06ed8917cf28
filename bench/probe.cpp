// SPDX-License-Identifier: MIT
#include "probe.h"

#include <ctime>

qint64 MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 3 s and 5 ns give 3'000'000'005, multiplied in 64 bits.
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
