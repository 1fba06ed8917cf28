// SPDX-License-Identifier: MIT
#include "main/form18.h"
#include "ui_form18.h"

#include "ui/dialogwindow.h"
#include "ui/listtable.h"

#include <QListWidget>

Form18::Form18(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form18>()) {
    ui->setupUi(this);
    m_pageList = ui->List1;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    m_pageList->setFont(font);
    m_table = new ListTable({m_pageList}, this);
    connect(m_table, &ListTable::doubleClicked, this, &Form18::choosePage);
    FixSizeToScreen(this, QSize(360, 320));
}

Form18::~Form18() = default;

void Form18::setPages(const QStringList &captions) {
    m_pageList->clear();
    m_pageList->addItems(captions);
    m_table->selectRow(-1);
    m_unchoosablePage = 0;
}

void Form18::markCurrentPage(int n, bool choosable) {
    QListWidgetItem *item = m_pageList->item(n - 1);
    item->setText(tr("%1 (this page)").arg(item->text()));
    if (!choosable) {
        item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        m_unchoosablePage = n;
    }
}

void Form18::choosePage() {
    // A double-click below the last row with none selected names no page.
    const int row = m_table->selectedRow();
    if (row >= 0 && row + 1 != m_unchoosablePage)
        emit pageChosen(row + 1);
}
