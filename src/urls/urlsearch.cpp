// SPDX-License-Identifier: MIT
#include "urls/urlsearch.h"

#include "data/textutil.h"
#include "urls/urlentry.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// Latin letters that have no decomposition into a base letter and marks.
QStringView spelledOut(char16_t c) {
    switch (c) {
    case u'ß':
        return u"ss";
    case u'æ':
        return u"ae";
    case u'œ':
        return u"oe";
    case u'ø':
        return u"o";
    case u'ð':
    case u'đ':
        return u"d";
    case u'þ':
        return u"th";
    case u'ł':
        return u"l";
    default:
        return {};
    }
}

// One UTF-16 unit may add several characters, one or none. The ASCII test comes first as the short
// way for plain text.
void appendFolded(QString &folded, QChar c) {
    if (c.unicode() < 0x80) {
        folded.append(c.toLower());
        return;
    }
    // Folding precedes the lookup because the table lists small letters only: 'Æ' becomes 'æ',
    // which then gives "ae".
    const QChar lower = c.toCaseFolded();
    if (const QStringView spelled = spelledOut(lower.unicode()); !spelled.isEmpty()) {
        folded.append(spelled);
        return;
    }
    // Half of a surrogate pair cannot be decomposed alone, so both halves pass unchanged.
    if (c.isSurrogate()) {
        folded.append(c);
        return;
    }
    // 'é' splits into 'e' and an accent, and the accent is dropped. Parts are folded again since a
    // compatibility form may bring capitals: '™' gives "TM", then "tm".
    for (const QChar part : QString(lower).normalized(QString::NormalizationForm_KD)) {
        if (!part.isMark())
            folded.append(part.toCaseFolded());
    }
}

bool isAscii(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A field as Find compares it with folded words: most texts are plain ASCII, which need no
// folding of their own, only a comparison without case.
class ComparedField {
public:
    // `m_ascii` must stay declared before `m_text`, whose initialiser reads it.
    explicit ComparedField(const QString &text)
        : m_ascii(isAscii(text))
        , m_text(m_ascii ? text : FoldedForFind(text)) {}

    // `word` must already be folded, because only the field's side is adapted here.
    bool holds(const QString &word) const {
        return m_text.contains(word, m_ascii ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
    bool holdsAny(const QStringList &words) const {
        return std::any_of(words.cbegin(), words.cend(),
                           [this](const QString &word) { return holds(word); });
    }

private:
    bool m_ascii;
    QString m_text;
};

} // namespace

QString ShownDescription(const QString &description) {
    // Blanks go first, since the marker is looked for at the very end.
    QString shown = TrimTrailingBlanks(description);
    if (shown.endsWith(CommentMarker))
        shown.chop(1);
    return shown;
}

QString FoldedForFind(QStringView text) {
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text)
        appendFolded(folded, c);
    return folded;
}

UrlQuery::UrlQuery(const QString &text) {
    for (const QString &word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // A word of accents alone folds to nothing and is dropped, as an empty word would be found
        // in any text.
        const QString folded = FoldedForFind(word);
        if (!folded.isEmpty())
            m_words.append(folded);
    }
}

bool UrlQuery::matches(const UrlRecord &row, QString *commentLine) const {
    // Without this an empty query would match every row, the loop below having nothing to refuse.
    if (m_words.isEmpty())
        return false;
    const QString url = TrimTrailingBlanks(row.Url);
    // The comment must stay at index 2, which is read below; the decoded URL is therefore appended
    // last.
    QList<ComparedField> fields = {ComparedField(ShownDescription(row.Description)),
                                   ComparedField(url), ComparedField(row.Comment)};
    if (url.contains(u'%'))
        fields.append(ComparedField(QUrl::fromPercentEncoding(url.toUtf8())));
    for (const QString &word : m_words) {
        const auto holdsWord = [&word](const ComparedField &field) {
            return field.holds(word);
        };
        if (std::none_of(fields.cbegin(), fields.cend(), holdsWord))
            return false;
    }
    // Written only on a match; after a refusal the caller's string is untouched.
    if (commentLine)
        *commentLine = fields.at(2).holdsAny(m_words) ? matchedCommentLine(row.Comment) : QString();
    return true;
}

// Words hold no line break, so one found in the comment lies within a single line.
QString UrlQuery::matchedCommentLine(const QString &comment) const {
    for (const QString &line : comment.split(u'\n')) {
        if (ComparedField(line).holdsAny(m_words))
            return line.trimmed();
    }
    return {};
}
