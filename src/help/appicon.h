#pragma once

#include <QIcon>

// The program's icon, drawn from its SVG at the sizes that window frames, task bars and the
// About box ask for.
QIcon LinkfoldIcon();
