// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon, drawn from its SVG at whatever size window frames, task bars and the
// About box ask for.
QIcon LinkfoldIcon();
