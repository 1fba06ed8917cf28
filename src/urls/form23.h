// SPDX-License-Identifier: MIT
#pragma once

#include "links/linkresult.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class Form23;
}
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QSortFilterProxyModel;
class QStandardItemModel;

// An entry of a page as the results name it: its page and row counted from 1, as they were when
// the list was made, its shown description and its URL.
struct LinkEntry {
    int page = 0;
    int row = 0;
    QString pageCaption;
    QString description;
    QString url;
};

struct LinkResultRow {
    LinkEntry entry;
    LinkResult result;
};

// The results of the link check, one row per entry, sortable by each column, with the problems
// alone shown at first. It is no modal window: Go To shows the entry in the main window.
class Form23 : public QDialog {
    Q_OBJECT

public:
    explicit Form23(QWidget *parent);
    ~Form23() override;

    void setRows(const QList<LinkResultRow> &rows);
    // Check Again waits while a check runs.
    void setChecking(bool checking);

signals:
    void goToRequested(const LinkEntry &entry);
    void replaceRequested(const QList<LinkResultRow> &rows);
    void deleteRequested(const LinkEntry &entry);
    void checkAgainRequested(const QStringList &urls);

private:
    QList<LinkResultRow> selectedRows() const;
    void goTo();
    void replace();
    void remove();
    void checkAgain();
    void applyFilter();
    void updateButtons();

    std::unique_ptr<Ui::Form23> ui;
    // The controls by their part in the window, named once after setupUi().
    QCheckBox *m_problemsOnlyBox = nullptr;
    QPushButton *m_goToButton = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_checkAgainButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QTableView *m_resultsTable = nullptr;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_filter = nullptr;
    QList<LinkResultRow> m_rows;
    bool m_checking = false;
};
