// SPDX-License-Identifier: MIT
#pragma once

#include "data/duplicateurls.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

namespace Ui {
class Form24;
}
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Find Duplicates: the entries of every page that share a URL, a group for each URL. Go To
// closes the window accepted, with chosen() telling which entry it was; Delete asks the main
// window to delete the entries checked.
class Form24 : public QDialog {
    Q_OBJECT

public:
    explicit Form24(QWidget *parent);
    ~Form24() override;

    // The groups to list; page k's caption is `pageCaptions[k - 1]`. No entry is checked
    // afterwards, and the entry made current is the first of the group that was current.
    void setGroups(const QList<DuplicateGroup> &groups, const QStringList &pageCaptions);
    const QList<DuplicateGroup> &groups() const { return m_groups; }
    const PageEntry &chosen() const { return m_chosen; }

signals:
    void deleteRequested(const QList<PageEntry> &entries);

private:
    QTreeWidgetItem *addGroup(int group, const QStringList &pageCaptions);
    const PageEntry *entryOf(const QTreeWidgetItem *item) const;
    QList<PageEntry> checkedEntries() const;
    void goTo();
    void requestDeletion();
    void updateButtons();

    std::unique_ptr<Ui::Form24> ui;
    // The controls by their part in the window, named once after setupUi().
    QLabel *m_summaryLabel = nullptr;
    QTreeWidget *m_groupTree = nullptr;
    QPushButton *m_goToButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QList<DuplicateGroup> m_groups;
    PageEntry m_chosen;
};
