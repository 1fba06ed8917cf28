// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"
#include "urls/urlentry.h"

#include <QDialog>

#include <memory>
#include <utility>

namespace Ui {
class Form3;
}
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct AppState;

// The Edit URL dialog: shows the entry given to setEntry() and, after OK, gives the entry as
// edited through entry().
class Form3 : public QDialog {
    Q_OBJECT

public:
    Form3(const AppState &state, QWidget *parent);
    ~Form3() override;

    // The row to edit, as the table holds it.
    void setEntry(const UrlRecord &entry);
    // Finds another entry of the URL typed, asked about before OK takes it.
    void setSameUrlLookup(SameUrlLookup lookup) { m_sameUrl = std::move(lookup); }
    // The row with the edited texts; its comment and comment marker as they were.
    UrlRecord entry() const { return m_entry; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void takeDescription();
    void fillAssociations();
    void ok();
    bool urlIsGiven();
    void handBack();

    std::unique_ptr<Ui::Form3> ui;
    // The controls by their part in the window, named once after setupUi().
    QComboBox *m_passwordBox = nullptr;
    QComboBox *m_emailBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QGroupBox *m_entryFrame = nullptr;
    QLineEdit *m_descriptionBox = nullptr;
    QLineEdit *m_urlBox = nullptr;
    const AppState &m_state;
    UrlRecord m_entry;
    bool m_hasComment = false;
    SameUrlLookup m_sameUrl;
};
