// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "passwords/form6.h"
#include "passwords/passworddialogs.h"
#include "ui/listtable.h"
#include "urls/urltable.h"

void Form1::connectPasswordCommands() {
    const auto open = [this] {
        openPasswords(BookOpening::FromFile);
    };
    connect(m_passwordsButton, &QPushButton::clicked, this, open);
    connect(ui->passwords2, &QAction::triggered, this, open);
    connect(ui->showpasswords, &QAction::toggled, this, [this](bool shown) {
        m_state.PasswordsShown = shown;
        showPasswordsAsChosen();
    });
    showPasswordsAsChosen();
}

void Form1::showPasswordsAsChosen() {
    ui->showpasswords->setChecked(m_state.PasswordsShown);
    // An empty association is no password.
    m_table->setTextHidden(UrlTable::PasswordColumn, !m_state.PasswordsShown, EmptyMarker);
}

// The Passwords window is made for each opening, so it always shows the file as it stands.
void Form1::openPasswords(BookOpening opening) {
    if (!m_passwordDialogs)
        m_passwordDialogs = new PasswordDialogs(this);
    Form6 form6(m_state, *m_passwordDialogs, this);
    if (!form6.load(opening))
        return;
    connect(this, &Form1::sessionEnding, &form6, &Form6::endSession);
    runModal(&form6);
}

void Form1::clearCopiedPassword() {
    if (m_passwordDialogs)
        m_passwordDialogs->clipboard().clearPassword();
}
