// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form16;
}
class QLabel;
class QLineEdit;
class QPushButton;

// The page-name dialog. As "Add New Page" it asks for the name of a page to add; as Form17,
// "Rename Page", for a new name of the current page. OK hands the name on and the dialog stays
// until the page has been added or renamed.
class Form16 : public QDialog {
    Q_OBJECT

public:
    explicit Form16(QWidget *parent);
    ~Form16() override;

signals:
    void nameChosen(const QString &typedName);

protected:
    enum class Purpose { AddPage, RenamePage };
    Form16(Purpose purpose, QWidget *parent);

    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Form16> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_questionLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameBox = nullptr;
};

// "Rename Page": the page-name dialog with the captions of a renaming.
class Form17 : public Form16 {
    Q_OBJECT

public:
    explicit Form17(QWidget *parent);
};
