// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"
#include "passwords/passwordentryboxes.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Form7;
}

// "Add New Password": after OK, entry() is the new row of the password book. Starts empty at
// every showing.
class Form7 : public QDialog {
    Q_OBJECT

public:
    explicit Form7(QWidget *parent = nullptr);
    ~Form7() override;

    PasswordRecord entry() const { return m_entry; }
    // Whether the password box starts showing what is typed.
    void setPasswordShown(bool shown);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void addPassword();

    std::unique_ptr<Ui::Form7> ui;
    PasswordEntryBoxes m_boxes;
    PasswordRecord m_entry;
};
