// SPDX-License-Identifier: MIT
#include "main/form20.h"
#include "ui_form20.h"

#include "ui/dialogwindow.h"
#include "ui/listtable.h"

#include <QListWidget>
#include <QShowEvent>

// Runs a search handed in by the caller and shows its hits as rows spread over four parallel
// lists. showEvent() resets the window through activate(), find() fills m_found, and showResults()
// copies it into the lists, so a row number in the table is also an index into m_found. choose()
// relies on that match to keep the picked hit in m_chosen before accepting.
Form20::Form20(Search search, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form20>())
    , m_search(std::move(search)) {
    ui->setupUi(this);
    m_findButton = ui->Command1;
    m_goToButton = ui->Command2;
    m_closeButton = ui->Command3;
    m_foundLabel = ui->Label2;
    m_pageList = ui->List1;
    m_descriptionList = ui->List2;
    m_urlList = ui->List3;
    m_commentList = ui->List4;
    m_findBox = ui->Text1;
    m_table = new ListTable({m_pageList, m_descriptionList, m_urlList, m_commentList}, this);
    // Uniform sizes let a list measure one item and reuse the result, which keeps long result
    // lists quick to lay out.
    for (int c = 0; c < m_table->columnCount(); ++c)
        m_table->column(c)->setUniformItemSizes(true);
    // Typing refreshes the buttons but leaves the listed results alone; they stay until the next
    // find() or opening.
    connect(m_findBox, &QLineEdit::textChanged, this, &Form20::updateButtons);
    connect(m_findButton, &QPushButton::clicked, this, &Form20::find);
    connect(m_goToButton, &QPushButton::clicked, this, &Form20::choose);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &ListTable::clicked, this, &Form20::updateButtons);
    connect(m_table, &ListTable::doubleClicked, this, &Form20::choose);
    FixSizeToScreen(this, sizeHint());
}

Form20::~Form20() = default;

void Form20::showEvent(QShowEvent *event) {
    // A window restored by the system is not opened anew.
    if (!event->spontaneous())
        activate();
    QDialog::showEvent(event);
}

// The pages may have changed since the last opening: the old results go, the text stays.
void Form20::activate() {
    m_found.clear();
    showResults();
    m_foundLabel->clear();
    m_findBox->selectAll();
    m_findBox->setFocus();
}

void Form20::find() {
    // An empty text would start a search without a criterion, so the previous results and label
    // are left standing.
    if (m_findBox->text().isEmpty())
        return;
    m_found = m_search(m_findBox->text());
    showResults();
    m_foundLabel->setText(m_found.isEmpty()     ? tr("No URL holds this text.")
                          : m_found.size() == 1 ? tr("1 URL found.")
                                                : tr("%1 URLs found.").arg(m_found.size()));
}

void Form20::showResults() {
    for (QListWidget *list : {m_pageList, m_descriptionList, m_urlList, m_commentList})
        list->clear();
    for (const FoundUrl &found : std::as_const(m_found)) {
        m_pageList->addItem(found.pageCaption);
        m_descriptionList->addItem(found.description);
        m_urlList->addItem(found.url);
        m_commentList->addItem(found.commentLine);
    }
    // Row 0 is preselected so that Go To works right after a search; -1 stands for no row when
    // nothing was found.
    m_table->selectRow(m_found.isEmpty() ? -1 : 0);
    updateButtons();
}

void Form20::choose() {
    const int row = m_table->selectedRow();
    if (row < 0)
        return;
    // The copy outlives m_found, which the next opening clears, so chosen() can still be read
    // after the dialog closes.
    m_chosen = m_found.at(row);
    accept();
}

void Form20::updateButtons() {
    m_findButton->setEnabled(!m_findBox->text().isEmpty());
    m_goToButton->setEnabled(m_table->selectedRow() >= 0);
}
