// SPDX-License-Identifier: MIT
#include "help/appicon.h"

#include "help/helptopics.h"

QIcon LinkfoldIcon() {
    HelpTopics::loadResources();
    // The icon engine draws each size from the SVG when a window frame or the About box first
    // asks for it, not all of them at start-up.
    return QIcon(QStringLiteral(":/help/linkfold.svg"));
}
