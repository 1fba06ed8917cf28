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

void appendFolded(QString &folded, QChar c) {
    if (c.unicode() < 0x80) {
        folded.append(c.toLower());
        return;
    }
    const QChar lower = c.toCaseFolded();
    if (const QStringView spelled = spelledOut(lower.unicode()); !spelled.isEmpty()) {
        folded.append(spelled);
        return;
    }
    if (c.isSurrogate()) {
        folded.append(c);
        return;
    }
    for (const QChar part : QString(lower).normalized(QString::NormalizationForm_KD)) {
        if (!part.isMark())
            folded.append(part.toCaseFolded());
    }
}

bool containsAny(const QString &folded, const QStringList &words) {
    for (const QString &word : words) {
        if (folded.contains(word))
            return true;
    }
    return false;
}

} // namespace

QString ShownDescription(const QString &description) {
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
        const QString folded = FoldedForFind(word);
        if (!folded.isEmpty())
            m_words.append(folded);
    }
}

bool UrlQuery::matches(const UrlRecord &row, QString *commentLine) const {
    if (m_words.isEmpty())
        return false;
    QStringList fields = {FoldedForFind(ShownDescription(row.Description)), FoldedForFind(row.Url),
                          FoldedForFind(row.Comment)};
    if (row.Url.contains(u'%'))
        fields.append(FoldedForFind(QUrl::fromPercentEncoding(row.Url.toUtf8())));
    for (const QString &word : m_words) {
        const auto holdsWord = [&word](const QString &field) {
            return field.contains(word);
        };
        if (std::none_of(fields.cbegin(), fields.cend(), holdsWord))
            return false;
    }
    if (commentLine)
        *commentLine =
            containsAny(fields.at(2), m_words) ? matchedCommentLine(row.Comment) : QString();
    return true;
}

QString UrlQuery::matchedCommentLine(const QString &comment) const {
    for (const QString &line : comment.split(u'\n')) {
        if (containsAny(FoldedForFind(line), m_words))
            return line.trimmed();
    }
    return {};
}
