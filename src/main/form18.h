// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class Form18;
}
class QListWidget;
class ListTable;

// The page picker: one row per page, named as the page button names it; a double-click on a
// row chooses that page, and the dialog stays until the page is shown.
class Form18 : public QDialog {
    Q_OBJECT

public:
    explicit Form18(QWidget *parent);
    ~Form18() override;

    // One row for each caption, none selected.
    void setPages(const QStringList &captions);
    // Marks the page on screen as such; a double-click on it chooses nothing unless it may be
    // chosen. Called after setPages().
    void markCurrentPage(int n, bool choosable);

signals:
    // The page counted from 1.
    void pageChosen(int n);

private:
    void choosePage();

    std::unique_ptr<Ui::Form18> ui;
    // The controls by their part in the window, named once after setupUi().
    QListWidget *m_pageList = nullptr;
    ListTable *m_table = nullptr;
    int m_unchoosablePage = 0;
};
