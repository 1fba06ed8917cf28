// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form4;
}
class QPlainTextEdit;
class QPushButton;
// The comment editor for one row of the main window's table: it shows the row's description
// and comment, and after Done gives the comment back through comment().
class Form4 : public QDialog {
    Q_OBJECT

public:
    Form4(const QString &description, const QString &comment, QWidget *parent);

    // The comment as Done stored it, as the page file holds it.
    QString comment() const { return m_comment; }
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

    std::unique_ptr<Ui::Form4> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_doneButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPlainTextEdit *m_commentBox = nullptr;
    QString m_description;
    int m_changeEnd = 0;
    QString m_opened;
    QString m_comment;
    QString m_lineBreak;
};
