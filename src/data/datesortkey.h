// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Both books keep dates as month/day/year display text and sort by a key built from it. The
// expiry date's year is the two characters typed; the mailing date's is the year mail was sent,
// written with four digits but read with two in older files.
enum class YearDigits { Two, TwoOrFour };

// Year, month and day joined, the parts split at the first two "/" with every blank removed;
// a month or day of one character gets a "0" in front. A two-character year is put in
// 1990 ... 2089 order ("97" gives "097", "02" gives "102", "25" stays). With TwoOrFour, a year of
// four digits in that span gives the key of its last two digits, so "26" and "2026" sort as one
// year; earlier years sort before the span and later ones after it. A text without "/" is its
// own key, blanks removed: the no-date text gives "NONE", after every dated key.
QString DateSortKey(const QString &text, YearDigits years);
