// SPDX-License-Identifier: MIT
#pragma once

class Interactions;

// A check of 2 000 URLs on 50 loopback hosts whose every answer takes 100 ms, against the floor
// that the limits allow: 2 000 × 0.1 s ÷ 32 at once.
struct LinkCheckFigures {
    double seconds = 0;
    double floorSeconds = 0;
    double addedMb = 0;
    double idleNextMs = 0;
    double busyNextMs = 0;
};

LinkCheckFigures MeasureLinkCheck(Interactions &interactions, int rounds);
