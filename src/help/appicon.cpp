// SPDX-License-Identifier: MIT
#include "help/appicon.h"

#include "help/helptopics.h"

#include <QDir>

QIcon LinkfoldIcon() {
    HelpTopics::loadResources();
    // The icon engine draws each size from the SVG when it is first asked for, not all of them.
    return QIcon(QStringLiteral(":/help/linkfold.svg"));
}

// The build puts each size in a folder of its own, as in an icon theme.
QIcon LinkfoldFrameIcon() {
    HelpTopics::loadResources();
    QIcon icon;
    const QDir sizes(QStringLiteral(":/help/frameicon"));
    for (const QString &size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/apps/linkfold.png")));
    return icon;
}
