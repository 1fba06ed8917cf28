#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class Form2;
}
class ListTable;
class QRadioButton;
struct AppState;

// The Add URL dialog: each accepted entry is appended to the main window's table at once, and
// the dialog stays open for the next one.
class Form2 : public QDialog {
    Q_OBJECT

public:
    Form2(AppState &state, ListTable &table, QWidget *parent);
    ~Form2() override;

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
    AppState &m_state;
    ListTable &m_table;
    // The prefixes of the scheme options but None.
    QStringList m_schemePrefixes;
};
