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
    const AppState &m_state;
    const RowModel &m_page;
    // The prefixes of the scheme options but None.
    QStringList m_schemePrefixes;
    SameUrlLookup m_sameUrl;
};
