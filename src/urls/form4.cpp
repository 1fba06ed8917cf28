#include "urls/form4.h"
#include "ui_form4.h"

#include "data/appstate.h"
#include "data/records.h"
#include "data/textutil.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/storabletext.h"
#include "urls/urlentry.h"
#include "urls/urltable.h"

#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString StoredLineBreak = QStringLiteral("\r\n");

bool isLineBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

Form4::Form4(AppState &state, ListTable &table, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form4>())
    , m_state(state)
    , m_table(table) {
    ui->setupUi(this);
    ui->Text1->setMinimumSize(440, 220);
    connect(ui->Text1->document(), &QTextDocument::contentsChange, this, &Form4::noteChange);
    connect(ui->Text1, &QPlainTextEdit::textChanged, this, &Form4::limitLength);
    connect(ui->Command1, &QPushButton::clicked, this, &Form4::acceptComment);
    connect(ui->Command3, &QPushButton::clicked, this, &Form4::clearComment);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    FixSizeToScreen(this, sizeHint());
}

Form4::~Form4() = default;

QString Form4::displayedComment(const QString &stored) {
    QString text = stored;
    text.replace(StoredLineBreak, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString Form4::storedComment(const QString &displayed, const QString &lineBreak) {
    QString text = displayed;
    text.replace(QLatin1Char('\n'), lineBreak);
    return text;
}

QString Form4::lineBreakOf(const QString &stored) {
    const QString bare = QString(stored).remove(StoredLineBreak);
    if (bare.contains(QLatin1Char('\n')))
        return QStringLiteral("\n");
    if (bare.contains(QLatin1Char('\r')))
        return QStringLiteral("\r");
    return StoredLineBreak;
}

void Form4::showEvent(QShowEvent *event) {
    // A window restored by the system is not opened anew.
    if (!event->spontaneous())
        activate();
    QDialog::showEvent(event);
}

void Form4::activate() {
    QString description = TrimTrailingBlanks(m_state.CommentRowDescription);
    if (description.endsWith(CommentMarker))
        description.chop(1);
    setWindowTitle(tr("Comment - ") + description);
    m_opened = TrimTrailingBlanks(m_state.RowComments(m_state.CommentRowNumber));
    m_lineBreak = lineBreakOf(m_opened);
    ui->Text1->setPlainText(displayedComment(m_opened));
    ui->Text1->setFocus();
}

// The editor's text with plain line breaks; unlike toPlainText() it keeps non-breaking spaces.
QString Form4::editorText() const {
    QString text = ui->Text1->document()->toRawText();
    for (QChar &c : text) {
        if (isLineBreak(c))
            c = QLatin1Char('\n');
    }
    return text;
}

void Form4::noteChange(int position, int /*removed*/, int added) {
    m_changeEnd = position + added;
}

// The comment field holds UrlRecord::CommentWidth characters as stored, where a line break
// takes the width of the comment's own: whatever an edit inserts beyond that is taken off the
// end of the insertion.
void Form4::limitLength() {
    int excess = int(storedComment(editorText(), m_lineBreak).size()) - UrlRecord::CommentWidth;
    if (excess <= 0)
        return;
    QTextDocument *document = ui->Text1->document();
    const int end = qMin(m_changeEnd, document->characterCount() - 1);
    int start = end;
    while (excess > 0 && start > 0) {
        --start;
        excess -= isLineBreak(document->characterAt(start)) ? int(m_lineBreak.size()) : 1;
    }
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void Form4::clearComment() {
    ui->Text1->clear();
    ui->Text1->setFocus();
}

void Form4::acceptComment() {
    if (!TextCanBeStored(this, {ui->Text1}))
        return;
    // Unchanged, a comment keeps its bytes, whatever mixture of line breaks it holds.
    const QString text = editorText();
    m_state.RowComments(m_state.CommentRowNumber) =
        text == displayedComment(m_opened) ? m_opened : storedComment(text, m_lineBreak);
    accept();
    updateCommentMarkers();
}

// Every row with a comment ends its description with the marker, and no other row does.
void Form4::updateCommentMarkers() {
    const int rows = m_table.rowCount();
    for (int k = 1; k <= rows; ++k) {
        QString &comment = m_state.RowComments(k);
        comment = TrimTrailingBlanks(comment);
        const QString description =
            TrimTrailingBlanks(m_table.text(k - 1, UrlTable::DescriptionColumn));
        if (comment.isEmpty() && description.endsWith(CommentMarker))
            m_table.setText(k - 1, UrlTable::DescriptionColumn, description.chopped(1));
    }
    for (int k = 1; k <= rows; ++k) {
        if (m_state.RowComments(k).isEmpty())
            continue;
        QString description = TrimTrailingBlanks(m_table.text(k - 1, UrlTable::DescriptionColumn));
        if (!description.endsWith(CommentMarker))
            description += CommentMarker;
        m_table.setText(k - 1, UrlTable::DescriptionColumn, description);
    }
}
