// SPDX-License-Identifier: MIT
#include "data/bookmarkfile.h"

#include "data/cp1252.h"
#include "data/htmlentities.h"

#include "data/recordfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace BookmarkFile {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
// "&#x0010FFFF;" and the longest name, "thetasym", fit well within it.
constexpr qsizetype MaxReferenceLength = 32;
// Where a META charset is looked for, as browsers look for it.
constexpr qsizetype CharsetScanLength = 1024;
constexpr qsizetype MaxIndentedDepth = 16;

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

QStringView trimmedSpace(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(text.at(start)))
        ++start;
    while (end > start && isSpace(text.at(end - 1)))
        --end;
    return text.sliced(start, end - start);
}

// A heading or a title is one line: its tabs and line breaks become blanks. Blanks are kept as
// they are, so that a text written by write() comes back unchanged.
QString oneLine(QStringView raw) {
    QString text = decodeEntities(trimmedSpace(raw));
    for (QChar &c : text) {
        if (isSpace(c))
            c = u' ';
    }
    return text;
}

char32_t numericEntity(QStringView digits) {
    bool ok = false;
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const uint value = (hex ? digits.sliced(1) : digits).toUInt(&ok, hex ? 16 : 10);
    if (!ok || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return ReplacementCharacter;
    return value;
}

// The character a reference stands for (0 for "&#0;", which stands for nothing kept), or none
// when the text is no reference.
std::optional<char32_t> entity(QStringView reference) {
    if (reference.isEmpty())
        return std::nullopt;
    if (reference.front() == u'#')
        return reference.size() > 1 ? std::optional(numericEntity(reference.sliced(1)))
                                    : std::nullopt;
    const char32_t c = HtmlNamedEntity(reference);
    return c == 0 ? std::nullopt : std::optional(c);
}

// Where the reference that starts with the "&" at `amp` ends (its ";"), or -1. Only a short
// stretch of name characters is looked at, so that text full of "&" is read in one pass.
qsizetype referenceEnd(QStringView text, qsizetype amp) {
    const qsizetype limit = qMin(text.size(), amp + 1 + MaxReferenceLength);
    for (qsizetype i = amp + 1; i < limit; ++i) {
        const QChar c = text.at(i);
        if (c == u';')
            return i;
        if (!c.isLetterOrNumber() && c != u'#')
            return -1;
    }
    return -1;
}

QString reference(char32_t c) {
    return QStringLiteral("&#%1;").arg(uint(c));
}

// The parts of a tag: its name in lower case, and where its attributes begin.
struct Tag {
    QString name;
    bool closing = false;
    QStringView attributes;
};

Tag tagOf(QStringView inside) {
    Tag tag;
    qsizetype i = 0;
    if (i < inside.size() && inside.at(i) == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype start = i;
    while (i < inside.size() && !isSpace(inside.at(i)) && inside.at(i) != u'/')
        ++i;
    tag.name = inside.sliced(start, i - start).toString().toLower();
    tag.attributes = inside.sliced(i);
    return tag;
}

// The value of an attribute, quoted or not, decoded; empty when the tag has none.
QString attribute(QStringView attributes, QStringView wanted) {
    qsizetype i = 0;
    const qsizetype n = attributes.size();
    while (i < n) {
        while (i < n && (isSpace(attributes.at(i)) || attributes.at(i) == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !isSpace(attributes.at(i)) && attributes.at(i) != u'=')
            ++i;
        const QStringView name = attributes.sliced(nameStart, i - nameStart);
        while (i < n && isSpace(attributes.at(i)))
            ++i;
        QStringView value;
        if (i < n && attributes.at(i) == u'=') {
            ++i;
            while (i < n && isSpace(attributes.at(i)))
                ++i;
            qsizetype valueStart = i;
            if (i < n && (attributes.at(i) == u'"' || attributes.at(i) == u'\'')) {
                const QChar quote = attributes.at(i);
                valueStart = ++i;
                while (i < n && attributes.at(i) != quote)
                    ++i;
                value = attributes.sliced(valueStart, i - valueStart);
                ++i;
            } else {
                while (i < n && !isSpace(attributes.at(i)))
                    ++i;
                value = attributes.sliced(valueStart, i - valueStart);
            }
        }
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return decodeEntities(value);
        if (name.isEmpty() && i < n)
            ++i;
    }
    return {};
}

// The end of the tag that starts at `start`: its ">" outside any quoted value. A quote opens a
// value only right after "=", so a quote inside a word ("TAGS=it's") is a letter. A tag that
// meets the next "<", or the end of the file, before its ">" is broken: -1, with `resume` at
// that "<".
qsizetype tagEnd(QStringView html, qsizetype start, qsizetype &resume) {
    QChar quote;
    bool valueNext = false;
    for (qsizetype i = start + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == u'<') {
            resume = i;
            return -1;
        }
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'>') {
            return i;
        } else if (c == u'=') {
            valueNext = true;
        } else if (valueNext && (c == u'"' || c == u'\'')) {
            quote = c;
            valueNext = false;
        } else if (!isSpace(c)) {
            valueNext = false;
        }
    }
    resume = html.size();
    return -1;
}

// The text without zero characters and with every lone surrogate replaced, so that whatever is
// read can be written again as UTF-8.
QString cleanText(QStringView text) {
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isNull())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c);
            clean.append(text.at(++i));
        } else if (c.isSurrogate()) {
            clean.append(QChar(QChar::ReplacementCharacter));
        } else {
            clean.append(c);
        }
    }
    return clean;
}

class Parser {
public:
    explicit Parser(QStringView html)
        : m_html(html) {}

    Contents run() {
        qsizetype pos = 0;
        while ((pos = m_html.indexOf(u'<', pos)) >= 0) {
            if (m_html.sliced(pos).startsWith(u"<!--")) {
                pos = commentEnd(pos);
                continue;
            }
            qsizetype resume = 0;
            const qsizetype end = tagEnd(m_html, pos, resume);
            if (end < 0) {
                noteDamaged(pos, resume);
                pos = resume;
                continue;
            }
            pos = handle(tagOf(m_html.sliced(pos + 1, end - pos - 1)), end + 1);
        }
        settlePendingHeading();
        return std::move(m_contents);
    }

private:
    // A comment that never closes ends at the next "<", as a broken tag does; once no "-->"
    // is left, no later comment looks for one again.
    qsizetype commentEnd(qsizetype pos) {
        const qsizetype end = m_noCommentEnd ? -1 : m_html.indexOf(u"-->", pos + 4);
        if (end >= 0)
            return end + 3;
        m_noCommentEnd = true;
        const qsizetype next = m_html.indexOf(u'<', pos + 1);
        return next < 0 ? m_html.size() : next;
    }

    void noteDamaged(qsizetype start, qsizetype resume) {
        const Tag tag = tagOf(m_html.sliced(start + 1, resume - start - 1));
        if (tag.closing || (tag.name != QLatin1String("a") && tag.name != QLatin1String("h3")))
            return;
        m_contents.damaged.append({lineAt(start), tag.name == QLatin1String("h3")});
    }

    // Lines are counted on from the last position asked for, which only grows.
    int lineAt(qsizetype pos) {
        m_line += int(m_html.sliced(m_lineCountedTo, pos - m_lineCountedTo).count(u'\n'));
        m_lineCountedTo = pos;
        return m_line;
    }

    // Handles a tag whose text ends before `next`; returns where the scan goes on.
    qsizetype handle(const Tag &tag, qsizetype next) {
        if (tag.name == QLatin1String("dl"))
            tag.closing ? closeList() : openList();
        else if (tag.closing)
            return next;
        else if (tag.name == QLatin1String("dt"))
            settlePendingHeading();
        else if (tag.name == QLatin1String("h3"))
            return heading(tag, next);
        else if (tag.name == QLatin1String("a"))
            return bookmark(tag, next);
        else if (tag.name == QLatin1String("dd"))
            return description(next);
        return next;
    }

    QList<Folder> &folders() { return m_contents.folders; }

    int currentFolder() const { return m_open.isEmpty() ? 0 : m_open.last(); }

    void openList() {
        if (m_hasPendingHeading)
            m_open.append(newFolder());
        else
            m_open.append(currentFolder());
        m_lastBookmark = -1;
    }

    void closeList() {
        settlePendingHeading();
        if (!m_open.isEmpty())
            m_open.removeLast();
        m_lastBookmark = -1;
    }

    // A heading that no list follows is an empty folder.
    void settlePendingHeading() {
        if (m_hasPendingHeading)
            newFolder();
    }

    int newFolder() {
        m_hasPendingHeading = false;
        const int parent = currentFolder();
        folders()[parent].hasSubfolders = true;
        folders().append(
            Folder{std::exchange(m_pendingHeading, {}), parent, {}, false, m_pendingToolbar});
        return int(folders().size() - 1);
    }

    // A text runs to the next tag: its closing tag, or whatever comes in its place.
    QStringView textFrom(qsizetype from, qsizetype &next) const {
        next = m_html.indexOf(u'<', from);
        if (next < 0)
            next = m_html.size();
        return m_html.sliced(from, next - from);
    }

    qsizetype heading(const Tag &tag, qsizetype from) {
        settlePendingHeading();
        qsizetype next = 0;
        m_pendingHeading = oneLine(textFrom(from, next));
        m_pendingToolbar = attribute(tag.attributes, u"personal_toolbar_folder")
                               .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        m_hasPendingHeading = true;
        m_lastBookmark = -1;
        return next;
    }

    qsizetype bookmark(const Tag &tag, qsizetype from) {
        settlePendingHeading();
        qsizetype next = 0;
        Bookmark bookmark;
        bookmark.url = trimmedSpace(attribute(tag.attributes, u"href")).toString();
        bookmark.title = oneLine(textFrom(from, next));
        Folder &folder = folders()[currentFolder()];
        folder.bookmarks.append(bookmark);
        m_lastBookmark = int(folder.bookmarks.size() - 1);
        return next;
    }

    // The text belongs to the bookmark just before it, if any.
    qsizetype description(qsizetype from) {
        qsizetype next = 0;
        const QStringView text = textFrom(from, next);
        if (m_lastBookmark >= 0)
            folders()[currentFolder()].bookmarks[m_lastBookmark].description =
                decodeEntities(trimmedSpace(text));
        m_lastBookmark = -1;
        return next;
    }

    QStringView m_html;
    Contents m_contents;
    QList<int> m_open;
    QString m_pendingHeading;
    bool m_pendingToolbar = false;
    bool m_hasPendingHeading = false;
    int m_lastBookmark = -1;
    bool m_noCommentEnd = false;
    int m_line = 1;
    qsizetype m_lineCountedTo = 0;
};

// The name after "charset=" in the first bytes, in lower case; empty when there is none.
QByteArray declaredCharset(const QByteArray &bytes) {
    const QByteArray head = bytes.first(qMin(bytes.size(), CharsetScanLength)).toLower();
    qsizetype i = head.indexOf("charset");
    if (i < 0)
        return {};
    i += 7;
    while (i < head.size() &&
           (head.at(i) == ' ' || head.at(i) == '=' || head.at(i) == '"' || head.at(i) == '\''))
        ++i;
    const qsizetype start = i;
    while (i < head.size() && (QChar::isLetterOrNumber(uchar(head.at(i))) ||
                               QByteArrayView("-_.:").contains(head.at(i))))
        ++i;
    return head.sliced(start, i - start);
}

// Browsers read a file said to be Latin-1 or ASCII as Windows-1252, as the data files are.
bool isWindows1252(const QByteArray &charset) {
    for (const char *name : {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1",
                             "iso_8859-1", "latin1", "l1", "us-ascii", "ascii"}) {
        if (charset == name)
            return true;
    }
    return false;
}

QString decodeFile(const QByteArray &bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8).decode(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    const QByteArray charset = declaredCharset(bytes);
    if (isWindows1252(charset))
        return Cp1252::decode(bytes);
    if (!charset.isEmpty() && charset != "utf-8" && charset != "utf8") {
        QStringDecoder declared(charset.constData());
        if (declared.isValid())
            return declared.decode(bytes);
    }
    return QStringDecoder(QStringDecoder::Utf8).decode(bytes);
}

void appendLine(QByteArray &out, qsizetype depth, const QString &line) {
    // Deeper folders are not indented further, so that the file grows with its folders alone.
    out.append(QByteArray(qMin<qsizetype>(depth, MaxIndentedDepth) * 4, ' '));
    out.append(line.toUtf8());
    out.append('\n');
}

void appendBookmarks(QByteArray &out, qsizetype depth, const QList<Bookmark> &bookmarks) {
    for (const Bookmark &bookmark : bookmarks) {
        appendLine(out, depth,
                   QStringLiteral("<DT><A HREF=\"%1\">%2</A>")
                       .arg(escape(bookmark.url), escape(bookmark.title)));
        if (!bookmark.description.isEmpty())
            appendLine(out, depth, QStringLiteral("<DD>") + escape(bookmark.description));
    }
}

} // namespace

QString decodeEntities(QStringView text) {
    if (!text.contains(u'&'))
        return text.toString();
    QString decoded;
    decoded.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const qsizetype end = c == u'&' ? referenceEnd(text, i) : -1;
        const std::optional<char32_t> ch =
            end > i ? entity(text.sliced(i + 1, end - i - 1)) : std::nullopt;
        if (!ch) {
            decoded.append(c);
            ++i;
            continue;
        }
        if (*ch != 0) {
            const char32_t chars[] = {*ch};
            decoded.append(QString::fromUcs4(chars, 1));
        }
        i = end + 1;
    }
    return decoded;
}

QString escape(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first < text.size() && isSpace(text.at(first)))
        ++first;
    while (last >= first && isSpace(text.at(last)))
        --last;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'&')
            escaped.append(u"&amp;");
        else if (c == u'<')
            escaped.append(u"&lt;");
        else if (c == u'>')
            escaped.append(u"&gt;");
        else if (c == u'"')
            escaped.append(u"&quot;");
        else if (c == u'\r' || c == u'\n' || (isSpace(c) && (i < first || i > last)))
            escaped.append(reference(c.unicode()));
        else
            escaped.append(c);
    }
    return escaped;
}

Contents parse(QStringView html) {
    const QString clean = cleanText(html);
    return Parser(clean).run();
}

Contents parse(const QByteArray &bytes) {
    return parse(QStringView(decodeFile(bytes)));
}

QByteArray write(const QList<Folder> &folders) {
    QByteArray out;
    out.append("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
               "<TITLE>Bookmarks</TITLE>\n"
               "<H1>Bookmarks</H1>\n"
               "<DL><p>\n");
    if (!folders.isEmpty())
        appendBookmarks(out, 1, folders.first().bookmarks);
    // The folders open around the one being written, innermost last.
    QList<int> open;
    for (int f = 1; f < folders.size(); ++f) {
        const Folder &folder = folders.at(f);
        while (!open.isEmpty() && open.last() != folder.parent) {
            open.removeLast();
            appendLine(out, open.size() + 1, QStringLiteral("</DL><p>"));
        }
        const qsizetype depth = open.size() + 1;
        appendLine(out, depth,
                   QStringLiteral("<DT><H3%1>%2</H3>")
                       .arg(folder.toolbar ? QStringLiteral(" PERSONAL_TOOLBAR_FOLDER=\"true\"")
                                           : QString(),
                            escape(folder.name)));
        appendLine(out, depth, QStringLiteral("<DL><p>"));
        appendBookmarks(out, depth + 1, folder.bookmarks);
        open.append(f);
    }
    while (!open.isEmpty()) {
        open.removeLast();
        appendLine(out, open.size() + 1, QStringLiteral("</DL><p>"));
    }
    out.append("</DL><p>\n");
    return out;
}

bool read(const QString &path, QByteArray &bytes, FileError &error) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = {path, QFileInfo(path).isFile()
                           ? file.errorString()
                           : QCoreApplication::translate("Form1", "not a file")};
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = {path, file.errorString()};
        return false;
    }
    return true;
}

bool holdsBookmarks(const Contents &contents) {
    for (const Folder &folder : contents.folders) {
        if (!folder.bookmarks.isEmpty())
            return true;
    }
    return contents.folders.size() > 1 || !contents.damaged.isEmpty();
}

} // namespace BookmarkFile
