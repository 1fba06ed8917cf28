// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui {
class Form21;
}
class QLabel;
class QPushButton;
class QTreeWidget;
struct BookmarkImport;
class QTreeWidgetItem;

// Choose Folders to Import: when the folders of a bookmark file need more pages than are free,
// lists each with its URLs and pages, checked as BookmarkImport::firstChoice says, for the user
// to change. Import is offered only while the pages chosen fit in the free ones.
class Form21 : public QDialog {
    Q_OBJECT

public:
    Form21(const BookmarkImport &import, int freePages, QWidget *parent);
    ~Form21() override;

    QList<bool> chosen() const;

private:
    void updateCount();

    std::unique_ptr<Ui::Form21> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_importButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_questionLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QTreeWidget *m_folderTree = nullptr;
    QList<int> m_pages;
    int m_freePages;
};
