#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form4;
}
class ListTable;
struct AppState;

// The comment editor for one row of the main window's table. Done stores the comment and
// brings the comment markers of every row's description up to date.
class Form4 : public QDialog {
    Q_OBJECT

public:
    Form4(AppState &state, ListTable &table, QWidget *parent);
    ~Form4() override;

    // A comment as the page file holds it and as the editor shows it. The program writes line
    // breaks as CR LF; a comment written with bare line feeds or carriage returns keeps them,
    // so that it still fits its field.
    static QString displayedComment(const QString &stored);
    static QString storedComment(const QString &displayed, const QString &lineBreak);
    static QString lineBreakOf(const QString &stored);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    QString editorText() const;
    void noteChange(int position, int removed, int added);
    void limitLength();
    void clearComment();
    void acceptComment();
    void updateCommentMarkers();

    std::unique_ptr<Ui::Form4> ui;
    AppState &m_state;
    ListTable &m_table;
    int m_changeEnd = 0;
    QString m_opened;
    QString m_lineBreak;
};
