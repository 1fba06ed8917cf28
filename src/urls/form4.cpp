// SPDX-License-Identifier: MIT
#include "urls/form4.h"
#include "ui_form4.h"

#include "data/records.h"
#include "data/textutil.h"
#include "ui/dialogwindow.h"
#include "ui/storabletext.h"
#include "urls/urlentry.h"

#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Edits a comment that must fit a field of fixed width, converting between its stored line breaks
// and those of the editor. On opening, lineBreakOf() picks the break the comment uses;
// limitLength() measures with it after each change, and acceptComment() writes with it. An edit
// reaches noteChange() before limitLength(), and the two share m_changeEnd, so overlong input is
// cut where it was inserted rather than at the end of the comment. m_opened keeps the comment as
// given, and m_comment is what the caller gets.
const QString StoredLineBreak = QStringLiteral("\r\n");

// The raw text of a QTextDocument separates paragraphs and lines with these two characters instead
// of a line feed.
bool isLineBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

// m_comment is copied from m_opened, which relies on the header declaring m_opened first. After
// Cancel, comment() therefore gives the original without its trailing blanks.
Form4::Form4(const QString &description, const QString &comment, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form4>())
    , m_description(description)
    , m_opened(TrimTrailingBlanks(comment))
    , m_comment(m_opened) {
    ui->setupUi(this);
    m_doneButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_clearButton = ui->Command3;
    m_commentBox = ui->Text1;
    m_commentBox->setMinimumSize(440, 220);
    connect(m_commentBox->document(), &QTextDocument::contentsChange, this, &Form4::noteChange);
    connect(m_commentBox, &QPlainTextEdit::textChanged, this, &Form4::limitLength);
    connect(m_doneButton, &QPushButton::clicked, this, &Form4::acceptComment);
    connect(m_clearButton, &QPushButton::clicked, this, &Form4::clearComment);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    FixSizeToScreen(this, sizeHint());
}

Form4::~Form4() = default;

QString Form4::displayedComment(const QString &stored) {
    QString text = stored;
    // The pairs have to go first; otherwise the CR of each pair would become a line feed of its
    // own and double the break.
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
    // With the pairs removed, only bare breaks are left to find. One bare line feed decides for
    // the whole comment, even beside CR LF pairs; a comment without breaks gets CR LF.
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
    QString description = TrimTrailingBlanks(m_description);
    if (description.endsWith(CommentMarker))
        description.chop(1);
    setWindowTitle(tr("Comment - ") + description);
    // Needed before setPlainText(), whose textChanged signal runs limitLength() and measures with
    // this break.
    m_lineBreak = lineBreakOf(m_opened);
    m_commentBox->setPlainText(displayedComment(m_opened));
    m_commentBox->setFocus();
}

// The editor's text with plain line breaks; unlike toPlainText() it keeps non-breaking spaces.
QString Form4::editorText() const {
    QString text = m_commentBox->document()->toRawText();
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
    // With CR LF, “ab”, a break and “c” count as 5 characters; with a bare break they count as 4.
    int excess = int(storedComment(editorText(), m_lineBreak).size()) - UrlRecord::CommentWidth;
    if (excess <= 0)
        return;
    QTextDocument *document = m_commentBox->document();
    // characterCount() includes the closing paragraph separator, which cannot be selected or
    // removed.
    const int end = qMin(m_changeEnd, document->characterCount() - 1);
    int start = end;
    while (excess > 0 && start > 0) {
        --start;
        // Example with CR LF and an excess of 3: going back over “x”, break, “y”, the y takes 1
        // and the break 2, so x stays. A break met at an excess of 1 leaves the text one below the
        // limit.
        excess -= isLineBreak(document->characterAt(start)) ? int(m_lineBreak.size()) : 1;
    }
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Joining the edit that caused the excess lets one undo take back both the insertion and the
    // cut.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void Form4::clearComment() {
    m_commentBox->clear();
    m_commentBox->setFocus();
}

void Form4::acceptComment() {
    if (!TextCanBeStored(this, {m_commentBox}))
        return;
    // Unchanged, a comment keeps its bytes, whatever mixture of line breaks it holds.
    const QString text = editorText();
    // In a changed comment each break is written as m_lineBreak, so a mixture becomes uniform.
    m_comment = text == displayedComment(m_opened) ? m_opened : storedComment(text, m_lineBreak);
    accept();
}
