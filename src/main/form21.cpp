// SPDX-License-Identifier: MIT
#include "main/form21.h"
#include "ui_form21.h"

#include "data/appstate.h"
#include "ui/dialogwindow.h"
#include "urls/bookmarkentries.h"

#include <QHeaderView>

// Lets the user pick which folders to import when there are too few free pages for the whole file.
// The constructor turns the folders into checkable rows and keeps their page counts in m_pages, at
// the same positions, so the import object is not needed afterwards. A change of a check box runs
// updateCount(), which adds up the checked rows and opens or closes the Import button. After
// acceptance, chosen() gives one flag per folder in the order of import.folders.
Form21::Form21(const BookmarkImport &import, int freePages, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form21>())
    , m_freePages(freePages) {
    ui->setupUi(this);
    m_importButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_questionLabel = ui->Label1;
    m_countLabel = ui->Label2;
    m_folderTree = ui->List1;
    // The chained arg() calls fill the lowest remaining place marker first, so their order must
    // follow %1, %2, %3.
    m_questionLabel->setText(tr("The folders of this file need %1 pages, but only %2 of "
                                "Linkfold's %3 pages are free. Choose the folders to "
                                "import:")
                                 .arg(import.pagesNeeded())
                                 .arg(freePages)
                                 .arg(AppState::MaxPages));
    // Indexed in step with the folders below, so it has to hold a flag for each of them.
    const QList<bool> first = import.firstChoice(freePages);
    QList<QTreeWidgetItem *> items;
    for (qsizetype f = 0; f < import.folders.size(); ++f) {
        const BookmarkImport::Source &folder = import.folders.at(f);
        auto *item = new QTreeWidgetItem({folder.name, QString::number(folder.rows.size()),
                                          QString::number(folder.pageCount())});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, first.at(f) ? Qt::Checked : Qt::Unchecked);
        item->setTextAlignment(1, Qt::AlignRight);
        item->setTextAlignment(2, Qt::AlignRight);
        items.append(item);
        m_pages.append(folder.pageCount());
    }
    m_folderTree->addTopLevelItems(items);
    // A stretched last section would override the resize mode set for column 2 below.
    m_folderTree->header()->setStretchLastSection(false);
    m_folderTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_folderTree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_folderTree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    if (!items.isEmpty())
        m_folderTree->setCurrentItem(items.first());
    // Connected after the rows are filled in, so building the list triggers no recount; the call
    // of updateCount() below sets the first state.
    connect(m_folderTree, &QTreeWidget::itemChanged, this, &Form21::updateCount);
    connect(m_importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    updateCount();
    setFixedSize(sizeHint());
}

Form21::~Form21() = default;

QList<bool> Form21::chosen() const {
    QList<bool> chosen;
    for (int k = 0; k < m_folderTree->topLevelItemCount(); ++k)
        chosen.append(m_folderTree->topLevelItem(k)->checkState(0) == Qt::Checked);
    return chosen;
}

void Form21::updateCount() {
    int pages = 0;
    const QList<bool> checked = chosen();
    // With 5 free pages and checked folders of 3 and 4 pages, the sum is 7: the second text
    // appears and Import is disabled.
    for (qsizetype k = 0; k < checked.size(); ++k)
        pages += checked.at(k) ? m_pages.at(k) : 0;
    const bool fits = pages <= m_freePages;
    m_countLabel->setText(
        fits ? tr("%1 of %2 free pages chosen.").arg(pages).arg(m_freePages)
             : tr("%1 pages chosen, but only %2 are free.").arg(pages).arg(m_freePages));
    // A sum of zero fits too, but there would be nothing to import.
    m_importButton->setEnabled(fits && pages > 0);
}
