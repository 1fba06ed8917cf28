// SPDX-License-Identifier: MIT
#pragma once

#include "addresses/addresstable.h"

#include <QDialog>

#include <optional>

#include <memory>

namespace Ui {
class Form15;
}
class QPushButton;
class QRadioButton;

// "Sort Addresses": after OK, key() tells whether the Email Addresses window's table is to be
// sorted by name or by mailing date, or not at all. The option chosen last stays chosen for the
// rest of the run.
class Form15 : public QDialog {
    Q_OBJECT

public:
    explicit Form15(QWidget *parent = nullptr);
    ~Form15() override;

    std::optional<AddressSortKey> key() const;

private:
    std::unique_ptr<Ui::Form15> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QRadioButton *m_byNameOption = nullptr;
    QRadioButton *m_byMailingDateOption = nullptr;
};
