// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "browsers/browserprofiles.h"
#include "data/bookmarkfile.h"
#include "data/recordfile.h"
#include "ui/messages.h"

#include <QDir>

void Form1::connectBrowserImportCommands() {
    // Listed anew at each opening: a browser installed or a profile added meanwhile shows up.
    connect(ui->importfrombrowser, &QMenu::aboutToShow, this, &Form1::listBrowserProfiles);
}

void Form1::listBrowserProfiles() {
    ui->importfrombrowser->clear();
    const QList<BrowserProfile> profiles = FindBrowserProfiles(QDir::homePath());
    if (profiles.isEmpty()) {
        QAction *none = ui->importfrombrowser->addAction(tr("No browser profiles found"));
        none->setObjectName(QStringLiteral("nobrowserprofiles"));
        none->setEnabled(false);
        return;
    }
    for (qsizetype k = 0; k < profiles.size(); ++k) {
        const BrowserProfile &profile = profiles.at(k);
        QString text = tr("%1 – %2").arg(profile.browser, profile.name);
        QAction *item = ui->importfrombrowser->addAction(text.replace(u'&', QLatin1String("&&")));
        item->setObjectName(QStringLiteral("importprofile%1").arg(k + 1));
        connect(item, &QAction::triggered, this,
                changing([this, profile] { importFromBrowser(profile); }));
    }
}

void Form1::importFromBrowser(const BrowserProfile &profile) {
    BookmarkFile::Contents contents;
    QString error;
    if (!ReadBrowserBookmarks(profile, contents, error)) {
        Messages::fileError(this, {profile.path, error});
        return;
    }
    if (contents.folders.size() <= 1) {
        Messages::exclamation(
            this, tr("Import from Browser"),
            tr("The profile \"%1\" of %2 holds no bookmarks.").arg(profile.name, profile.browser));
        return;
    }
    importBookmarkContents(contents);
}
