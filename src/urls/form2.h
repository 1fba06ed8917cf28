// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"
#include "urls/urlentry.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <utility>

namespace Ui {
class Form2;
}
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRadioButton;
class RowModel;
struct AppState;

// The Add URL dialog: each accepted entry is handed on at once by entryAdded(), and the dialog
// stays open for the next one. It refuses an entry when the page's rows fill the page.
class Form2 : public QDialog {
    Q_OBJECT

public:
    Form2(const AppState &state, const RowModel &page, QWidget *parent);
    ~Form2() override;

    // Finds an entry of the URL typed, asked about before it is added.
    void setSameUrlLookup(SameUrlLookup lookup) { m_sameUrl = std::move(lookup); }
    // The next opening starts with this URL and description filled in, as a link brought in.
    void presetEntry(const QString &url, const QString &description);

signals:
    void entryAdded(const UrlRecord &entry);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectSchemeOptions();
    void activate();
    void resetEntry();
    void fillChoices();
    void startUrlWith(const QString &prefix);
    qsizetype schemeLength(const QString &url) const;
    void addNow();
    bool entryIsAcceptable();
    void appendEntry();

    std::unique_ptr<Ui::Form2> ui;
    // The controls by their part in the window, named once after setupUi().
    QComboBox *m_passwordBox = nullptr;
    QComboBox *m_emailBox = nullptr;
    QPushButton *m_addNowButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QGroupBox *m_entryFrame = nullptr;
    QRadioButton *m_httpOption = nullptr;
    QRadioButton *m_ftpOption = nullptr;
    QRadioButton *m_httpsOption = nullptr;
    QRadioButton *m_newsOption = nullptr;
    QRadioButton *m_telnetOption = nullptr;
    QRadioButton *m_waisOption = nullptr;
    QRadioButton *m_gopherOption = nullptr;
    QRadioButton *m_noSchemeOption = nullptr;
    QLineEdit *m_descriptionBox = nullptr;
    QLineEdit *m_urlBox = nullptr;
    QString m_presetUrl;
    QString m_presetDescription;
    const AppState &m_state;
    const RowModel &m_page;
    // The prefixes of the scheme options but None.
    QStringList m_schemePrefixes;
    SameUrlLookup m_sameUrl;
};
