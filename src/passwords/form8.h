// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"
#include "passwords/passwordentryboxes.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Form8;
}

// "Edit Password": shows the row given to setEntry() and, after OK, gives it as edited through
// entry().
class Form8 : public QDialog {
    Q_OBJECT

public:
    explicit Form8(QWidget *parent = nullptr);
    ~Form8() override;

    // The row as the table holds it.
    void setEntry(const PasswordRecord &entry) { m_entry = entry; }
    PasswordRecord entry() const { return m_entry; }
    // Whether the password box shows the password.
    void setPasswordShown(bool shown) { m_passwordShown = shown; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void acceptEdit();

    std::unique_ptr<Ui::Form8> ui;
    PasswordEntryBoxes m_boxes;
    PasswordRecord m_entry;
    bool m_passwordShown = false;
};
