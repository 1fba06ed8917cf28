#include "main/form21.h"
#include "ui_form21.h"

#include "data/appstate.h"
#include "ui/dialogwindow.h"
#include "urls/bookmarkentries.h"

#include <QHeaderView>

Form21::Form21(const BookmarkImport &import, int freePages, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form21>())
    , m_freePages(freePages) {
    ui->setupUi(this);
    ui->Label1->setText(QStringLiteral("The folders of this file need %1 pages, but only %2 of "
                                       "Linkfold's %3 pages are free. Choose the folders to "
                                       "import:")
                            .arg(import.pagesNeeded())
                            .arg(freePages)
                            .arg(AppState::MaxPages));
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
    ui->List1->addTopLevelItems(items);
    ui->List1->header()->setStretchLastSection(false);
    ui->List1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->List1->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->List1->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    if (!items.isEmpty())
        ui->List1->setCurrentItem(items.first());
    connect(ui->List1, &QTreeWidget::itemChanged, this, &Form21::updateCount);
    connect(ui->Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    updateCount();
    setFixedSize(sizeHint());
}

Form21::~Form21() = default;

QList<bool> Form21::chosen() const {
    QList<bool> chosen;
    for (int k = 0; k < ui->List1->topLevelItemCount(); ++k)
        chosen.append(ui->List1->topLevelItem(k)->checkState(0) == Qt::Checked);
    return chosen;
}

void Form21::updateCount() {
    int pages = 0;
    const QList<bool> checked = chosen();
    for (qsizetype k = 0; k < checked.size(); ++k)
        pages += checked.at(k) ? m_pages.at(k) : 0;
    const bool fits = pages <= m_freePages;
    ui->Label2->setText(
        fits
            ? QStringLiteral("%1 of %2 free pages chosen.").arg(pages).arg(m_freePages)
            : QStringLiteral("%1 pages chosen, but only %2 are free.").arg(pages).arg(m_freePages));
    ui->Command1->setEnabled(fits && pages > 0);
}
