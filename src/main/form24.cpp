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

// Shows groups of entries that share a URL as one flat list, where a heading line is followed by
// its entry lines. The lines carry indexes into m_groups instead of copies: GroupRole on both
// kinds, EntryRole on entry lines alone, and entryOf() turns them back into an entry. Because of
// this, the list and m_groups must be replaced together, as setGroups() does. Checked lines are
// gathered by checkedEntries() and sent out with deleteRequested(), while goTo() keeps the current
// entry in m_chosen and accepts.
enum Column { PageColumn, DescriptionColumn, UrlColumn, CommentColumn };

// Index into m_groups, set on headings as well, so that setGroups() can read the group from
// whichever line is current.
constexpr int GroupRole = Qt::UserRole;
// Index into the group's entries. Its absence is what marks a line as a heading.
constexpr int EntryRole = Qt::UserRole + 1;

QString firstLine(const QString &text) {
    // Cuts at the first carriage return or line feed, so "one\r\ntwo" gives "one" and a text that
    // starts with a line break gives an empty one.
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
    // The space bar checks the current line's box, wherever on the line it was clicked.
    connect(m_groupTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // The check box sits in PageColumn, so the current cell is moved there. The move
                // raises this signal again, but by then the column matches and the chain ends.
                // NoUpdate leaves the selection as it is.
                if (current.column() != PageColumn)
                    m_groupTree->selectionModel()->setCurrentIndex(
                        current.siblingAtColumn(PageColumn), QItemSelectionModel::NoUpdate);
            });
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
    const QTreeWidgetItem *current = m_groupTree->currentItem();
    // Remembered by position, not by URL, and read before clear() destroys the item. Without a
    // current line it is 0.
    const int wasCurrent = current ? current->data(PageColumn, GroupRole).toInt() : 0;
    {
        // The buttons are set once the list is whole.
        const QSignalBlocker blocker(m_groupTree);
        m_groupTree->clear();
        m_groups = groups;
        QList<QTreeWidgetItem *> firstEntries;
        for (int group = 0; group < m_groups.size(); ++group)
            firstEntries.append(addGroup(group, pageCaptions));
        // If group 4 was current and 3 groups remain, the clamp gives 2, the last one. If group 1
        // was removed from the middle, index 1 now names the group that followed it.
        if (!firstEntries.isEmpty())
            m_groupTree->setCurrentItem(
                firstEntries.at(std::clamp(wasCurrent, 0, int(firstEntries.size()) - 1)));
    }
    m_summaryLabel->setText(m_groups.isEmpty() ? tr("No duplicate URLs found.")
                            : m_groups.size() == 1
                                ? tr("1 URL is on more than one entry. Check the entries you "
                                     "want to delete, or choose one and go to it.")
                                : tr("%1 URLs are on more than one entry. Check the entries you "
                                     "want to delete, or choose one and go to it.")
                                      .arg(m_groups.size()));
    // The blocker held back the tree's own signals, so the buttons must be brought up to date by
    // hand.
    updateButtons();
}

// A heading with the URL, then a line for each entry; returns the first entry's line.
QTreeWidgetItem *Form24::addGroup(int group, const QStringList &pageCaptions) {
    // A group needs at least one entry, since the heading takes its URL from the first.
    const QList<PageEntry> &entries = m_groups.at(group).entries;
    auto *heading =
        new QTreeWidgetItem(m_groupTree, {tr("%1 (%2 entries)")
                                              .arg(TrimTrailingBlanks(entries.first().record.Url))
                                              .arg(entries.size())});
    // Not enabled, so that the keys go from entry to entry; drawn as the entries are.
    heading->setFlags(Qt::NoItemFlags);
    heading->setForeground(PageColumn, palette().text());
    // Takes effect only on an item that already belongs to a tree, which the constructor call
    // above has seen to.
    heading->setFirstColumnSpanned(true);
    heading->setData(PageColumn, GroupRole, group);
    QFont bold = heading->font(PageColumn);
    bold.setBold(true);
    heading->setFont(PageColumn, bold);
    QTreeWidgetItem *first = nullptr;
    for (int k = 0; k < entries.size(); ++k) {
        const PageEntry &entry = entries.at(k);
        // Entry lines are top-level items like the headings, not their children. Page numbers
        // start at 1 and captions at 0; value() gives an empty caption when the page has none.
        auto *line = new QTreeWidgetItem(m_groupTree, {pageCaptions.value(entry.page - 1),
                                                       ShownDescription(entry.record.Description),
                                                       TrimTrailingBlanks(entry.record.Url),
                                                       firstLine(entry.record.Comment)});
        line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        line->setCheckState(PageColumn, Qt::Unchecked);
        line->setData(PageColumn, GroupRole, group);
        line->setData(PageColumn, EntryRole, k);
        if (!first)
            first = line;
    }
    return first;
}

// The entry a line of the list shows; null for a group's heading.
const PageEntry *Form24::entryOf(const QTreeWidgetItem *item) const {
    // data() returns an invalid variant for a role that was not set, which is how a heading is
    // told from entry 0.
    if (!item || !item->data(PageColumn, EntryRole).isValid())
        return nullptr;
    // The pointer leads into m_groups and is valid only until the next setGroups(), so callers
    // copy the entry if they keep it.
    return &m_groups.at(item->data(PageColumn, GroupRole).toInt())
                .entries.at(item->data(PageColumn, EntryRole).toInt());
}

QList<PageEntry> Form24::checkedEntries() const {
    QList<PageEntry> checked;
    for (int k = 0; k < m_groupTree->topLevelItemCount(); ++k) {
        const QTreeWidgetItem *line = m_groupTree->topLevelItem(k);
        // Headings are skipped because entryOf() gives null for them. The result follows the order
        // of the list.
        if (const PageEntry *entry = entryOf(line);
            entry && line->checkState(PageColumn) == Qt::Checked)
            checked.append(*entry);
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
    // These are copies, so they stay valid even if a receiver of the signal calls setGroups() and
    // replaces m_groups.
    const QList<PageEntry> entries = checkedEntries();
    if (entries.isEmpty())
        return;
    emit deleteRequested(entries);
    // Delete is disabled once the entries checked are gone.
    m_groupTree->setFocus();
}

void Form24::updateButtons() {
    m_goToButton->setEnabled(entryOf(m_groupTree->currentItem()) != nullptr);
    m_deleteButton->setEnabled(!checkedEntries().isEmpty());
}
