#include "main/form1.h"
#include "ui_form1.h"

#include "ui/listtable.h"
#include "ui/messages.h"
#include "urls/form2.h"
#include "urls/form3.h"
#include "urls/form4.h"
#include "urls/urltable.h"

using namespace UrlTable;

void Form1::connectUrlCommands() {
    connect(ui->add, &QAction::triggered, this, changing(&Form1::openAddUrl));
    connect(ui->Command5, &QPushButton::clicked, this, changing(&Form1::openAddUrl));
    connect(ui->editurl, &QAction::triggered, this, changing(&Form1::openEditUrl));
    connect(ui->Command4, &QPushButton::clicked, this, changing(&Form1::openEditUrl));
    connect(ui->delete_, &QAction::triggered, this, changing(&Form1::deleteUrl));
    connect(ui->Command6, &QPushButton::clicked, this, changing(&Form1::deleteUrl));
    connect(ui->comment, &QAction::triggered, this, changing(&Form1::openCommentEditor));
    connect(ui->Command7, &QPushButton::clicked, this, changing(&Form1::openCommentEditor));
    connect(ui->sortbydescription, &QAction::triggered, this,
            changing([this] { UrlTable::Sort(*m_table, m_state, DescriptionColumn); }));
    connect(ui->sortbypasswords, &QAction::triggered, this,
            changing([this] { UrlTable::Sort(*m_table, m_state, PasswordColumn); }));
    connect(ui->sortbyemail, &QAction::triggered, this,
            changing([this] { UrlTable::Sort(*m_table, m_state, EmailColumn); }));
}

void Form1::openAddUrl() {
    if (!m_form2)
        m_form2 = new Form2(m_state, *m_table, this);
    runModal(m_form2);
}

void Form1::openEditUrl() {
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(this, tr("Edit URL"),
                              tr("Please select a URL to which you would like to edit."));
        return;
    }
    m_state.EditRowDescription = m_table->text(row, DescriptionColumn);
    m_state.EditRowUrl = m_table->text(row, UrlColumn);
    m_state.EditRowPassword = m_table->text(row, PasswordColumn);
    m_state.EditRowEmail = m_table->text(row, EmailColumn);
    if (!m_form3)
        m_form3 = new Form3(m_state, this);
    runModal(m_form3);
}

void Form1::deleteUrl() {
    const QString title = tr("Delete URL");
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(this, title, tr("Please select a URL you would like to delete."));
        return;
    }
    if (!Messages::askYesNo(this, title, tr("Are you sure you want to delete this URL?"),
                            QMessageBox::No))
        return;
    removeTableRow(row);
}

void Form1::removeTableRow(int row) {
    // The comments of the rows below move up one slot with their rows.
    const int rows = m_table->rowCount();
    for (int k = row + 1; k < rows; ++k)
        m_state.RowComments(k) = m_state.RowComments(k + 1);
    m_state.RowComments(rows).clear();
    m_table->removeRow(row);
    UpdateRowButtons();
}

void Form1::openCommentEditor() {
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(
            this, tr("Insert Comment"),
            tr("Please select a URL to which you would like to attach a comment."));
        return;
    }
    m_state.CommentRowDescription = m_table->text(row, DescriptionColumn);
    m_state.CommentRowNumber = row + 1;
    Form4 editor(m_state, *m_table, this);
    runModal(&editor);
}
