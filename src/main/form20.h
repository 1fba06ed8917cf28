// SPDX-License-Identifier: MIT
#pragma once

#include "urls/urlsearch.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

namespace Ui {
class Form20;
}
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ListTable;

// Find: lists every row of every page that contains a text. Choosing a result closes the
// dialog accepted, with chosen() telling which row it was.
class Form20 : public QDialog {
    Q_OBJECT

public:
    using Search = std::function<QList<FoundUrl>(const QString &text)>;

    Form20(Search search, QWidget *parent);
    ~Form20() override;

    const FoundUrl &chosen() const { return m_chosen; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void find();
    void showResults();
    void choose();
    void updateButtons();

    std::unique_ptr<Ui::Form20> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_findButton = nullptr;
    QPushButton *m_goToButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_foundLabel = nullptr;
    QListWidget *m_pageList = nullptr;
    QListWidget *m_descriptionList = nullptr;
    QListWidget *m_urlList = nullptr;
    QListWidget *m_commentList = nullptr;
    QLineEdit *m_findBox = nullptr;
    Search m_search;
    ListTable *m_table = nullptr;
    QList<FoundUrl> m_found;
    FoundUrl m_chosen;
};
