// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "help/form12.h"
#include "help/helpkeys.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"

// Routes help requests and the Contents command to one help window, and the About command to a
// dialog of its own. Both are created at first use, with this window as parent, and kept for later
// requests.
void Form1::connectHelpCommands() {
    m_helpKeys = new HelpKeys(this);
    connect(m_helpKeys, &HelpKeys::helpRequested, this,
            [this](int context) { helpWindow()->showTopic(context); });
    connect(ui->contents, &QAction::triggered, this, &Form1::contents);
    connect(ui->about, &QAction::triggered, this, &Form1::about);
}

HelpWindow *Form1::helpWindow() {
    // The member is null until the first request, so callers go through this function.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    return m_helpWindow;
}

void Form1::contents() {
    // The main window's topic is the contents, whatever topic the help window shows now.
    helpWindow()->showTopic(HelpTopics::Contents);
}

void Form1::about() {
    if (!m_form12)
        m_form12 = new Form12(this);
    runModal(m_form12);
}
