// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Form11;
}
class QLineEdit;
class QPushButton;
// "Edit E-Mail Address": shows the name and address of the row given to setEntry() and, after
// OK, gives the row as edited through entry(), with the mailing date cleared.
class Form11 : public QDialog {
    Q_OBJECT

public:
    explicit Form11(QWidget *parent = nullptr);
    ~Form11() override;

    void setEntry(const AddressRecord &entry) { m_entry = entry; }
    AddressRecord entry() const { return m_entry; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void accepted();

    std::unique_ptr<Ui::Form11> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLineEdit *m_nameBox = nullptr;
    QLineEdit *m_addressBox = nullptr;
    AddressRecord m_entry;
};
