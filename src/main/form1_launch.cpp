// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/textutil.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "urls/browserlauncher.h"
#include "urls/urltable.h"

using namespace UrlTable;

namespace {

// Opens the selected row's URL through the launcher, from the menu command, the button or a double
// click. The three routes meet in launchSelectedUrl(), which takes the title for its message when
// no row is selected.
const char *const LaunchUrlTitle = QT_TRANSLATE_NOOP("Form1", "Launch URL On Internet");

} // namespace

void Form1::connectLaunchCommands() {
    // Created before the connections, as the next one takes its raw pointer.
    m_launcher = std::make_unique<BrowserLauncher>(m_state, this);
    connect(m_launcher.get(), &BrowserLauncher::locatorClosed, this, &Form1::activate);
    connect(ui->launch, &QAction::triggered, this, [this] { launchSelectedUrl(tr("Launch!")); });
    connect(m_launchButton, &QPushButton::clicked, this,
            [this] { launchSelectedUrl(tr(LaunchUrlTitle)); });
    connect(m_table, &ListTable::doubleClicked, this, [this](int column) {
        // A double click in another column launches nothing.
        if (column == DescriptionColumn || column == UrlColumn)
            launchSelectedUrl(tr(LaunchUrlTitle));
    });
    connect(ui->changebrowser4, &QAction::triggered, this,
            changing([this] { m_launcher->showLocator(); }));
}

void Form1::launchSelectedUrl(const QString &noSelectionTitle) {
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(this, noSelectionTitle,
                              tr("Please select a URL you would like to open on the "
                                 "Internet."));
        return;
    }
    // The URL column keeps its own selection, in step with the description column.
    const int urlRow = ListTable::selectedRow(m_table->column(UrlColumn));
    // With row 4 selected but no selection in the URL column, urlRow is negative and the URL is
    // taken from row 4.
    m_launcher->LaunchInBrowser(
        TrimTrailingBlanks(m_table->text(urlRow >= 0 ? urlRow : row, UrlColumn)));
}
