// SPDX-License-Identifier: MIT
#include "main/form24.h"
#include "ui_form24.h"

#include "data/textutil.h"
#include "ui/dialogwindow.h"
#include "urls/urlsearch.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum Column { PageColumn, DescriptionColumn, UrlColumn, CommentColumn };

constexpr int GroupRole = Qt::UserRole;
constexpr int EntryRole = Qt::UserRole + 1;

QString firstLine(const QString &text) {
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return TrimTrailingBlanks(end < 0 ? text : text.left(end));
}

} // namespace

Form24::Form24(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form24>()) {
    ui->setupUi(this);
    m_summaryLabel = ui->Label1;
    m_groupTree = ui->Tree1;
    m_goToButton = ui->Command1;
    m_deleteButton = ui->Command2;
    m_closeButton = ui->Command3;
    m_groupTree->setRootIsDecorated(false);
    for (const auto &[column, width] :
         {std::pair{PageColumn, 190}, {DescriptionColumn, 230}, {UrlColumn, 300}})
        m_groupTree->setColumnWidth(column, width);
    connect(m_groupTree, &QTreeWidget::currentItemChanged, this, &Form24::updateButtons);
    connect(m_groupTree, &QTreeWidget::itemChanged, this, &Form24::updateButtons);
    connect(m_groupTree, &QTreeWidget::itemDoubleClicked, this, &Form24::goTo);
    connect(m_goToButton, &QPushButton::clicked, this, &Form24::goTo);
    connect(m_deleteButton, &QPushButton::clicked, this, &Form24::requestDeletion);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    FixSizeToScreen(this, sizeHint());
}

Form24::~Form24() = default;

void Form24::setGroups(const QList<DuplicateGroup> &groups, const QStringList &pageCaptions) {
    QTreeWidgetItem *current = m_groupTree->currentItem();
    QTreeWidgetItem *currentGroup =
        current && current->parent() ? current->parent() : current;
    const int wasCurrent = currentGroup ? m_groupTree->indexOfTopLevelItem(currentGroup) : 0;
    {
        // The buttons are set once the tree is whole.
        const QSignalBlocker blocker(m_groupTree);
        m_groupTree->clear();
        m_groups = groups;
        for (int group = 0; group < m_groups.size(); ++group)
            addGroup(group, pageCaptions);
        m_groupTree->expandAll();
        if (!m_groups.isEmpty()) {
            const int group = std::clamp(wasCurrent, 0, int(m_groups.size()) - 1);
            m_groupTree->setCurrentItem(m_groupTree->topLevelItem(group)->child(0));
        }
    }
    m_summaryLabel->setText(m_groups.isEmpty() ? tr("No duplicate URLs found.")
                            : m_groups.size() == 1
                                ? tr("1 URL is on more than one entry. Check the entries you "
                                     "want to delete, or choose one and go to it.")
                                : tr("%1 URLs are on more than one entry. Check the entries you "
                                     "want to delete, or choose one and go to it.")
                                      .arg(m_groups.size()));
    updateButtons();
}

void Form24::addGroup(int group, const QStringList &pageCaptions) {
    const QList<PageEntry> &entries = m_groups.at(group).entries;
    auto *heading =
        new QTreeWidgetItem(m_groupTree, {tr("%1 (%2 entries)")
                                              .arg(TrimTrailingBlanks(entries.first().record.Url))
                                              .arg(entries.size())});
    heading->setFlags(Qt::ItemIsEnabled);
    heading->setFirstColumnSpanned(true);
    QFont bold = heading->font(PageColumn);
    bold.setBold(true);
    heading->setFont(PageColumn, bold);
    for (int k = 0; k < entries.size(); ++k) {
        const PageEntry &entry = entries.at(k);
        auto *line = new QTreeWidgetItem(heading, {pageCaptions.value(entry.page - 1),
                                                   ShownDescription(entry.record.Description),
                                                   TrimTrailingBlanks(entry.record.Url),
                                                   firstLine(entry.record.Comment)});
        line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        line->setCheckState(PageColumn, Qt::Unchecked);
        line->setData(PageColumn, GroupRole, group);
        line->setData(PageColumn, EntryRole, k);
    }
}

// The entry a line of the tree shows; null for a group's heading.
const PageEntry *Form24::entryOf(const QTreeWidgetItem *item) const {
    if (!item || !item->parent())
        return nullptr;
    return &m_groups.at(item->data(PageColumn, GroupRole).toInt())
                .entries.at(item->data(PageColumn, EntryRole).toInt());
}

QList<PageEntry> Form24::checkedEntries() const {
    QList<PageEntry> checked;
    for (int group = 0; group < m_groupTree->topLevelItemCount(); ++group) {
        const QTreeWidgetItem *heading = m_groupTree->topLevelItem(group);
        for (int k = 0; k < heading->childCount(); ++k) {
            if (heading->child(k)->checkState(PageColumn) == Qt::Checked)
                checked.append(*entryOf(heading->child(k)));
        }
    }
    return checked;
}

void Form24::goTo() {
    const PageEntry *entry = entryOf(m_groupTree->currentItem());
    if (!entry)
        return;
    m_chosen = *entry;
    accept();
}

void Form24::requestDeletion() {
    const QList<PageEntry> entries = checkedEntries();
    if (!entries.isEmpty())
        emit deleteRequested(entries);
}

void Form24::updateButtons() {
    m_goToButton->setEnabled(entryOf(m_groupTree->currentItem()) != nullptr);
    m_deleteButton->setEnabled(!checkedEntries().isEmpty());
}
