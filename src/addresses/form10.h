// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Form10;
}
class QLineEdit;
class QPushButton;

// "Add New E-Mail Address": after OK, entry() is the name and address to add as the new last
// row of the Email Addresses window's table.
class Form10 : public QDialog {
    Q_OBJECT

public:
    explicit Form10(QWidget *parent = nullptr);
    ~Form10() override;

    AddressRecord entry() const { return m_entry; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addNow();

    std::unique_ptr<Ui::Form10> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLineEdit *m_nameBox = nullptr;
    QLineEdit *m_addressBox = nullptr;
    AddressRecord m_entry;
};
