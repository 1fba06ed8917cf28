// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon, drawn from its SVG at whatever size the About box asks for.
QIcon LinkfoldIcon();

// The same icon as pictures drawn from the SVG when the program was built, at the sizes a
// window frame or task bar asks of it: showing it loads no SVG renderer.
QIcon LinkfoldFrameIcon();
