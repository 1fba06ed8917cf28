#include "data/bookmarkfile.h"

#include <QStringDecoder>

namespace BookmarkFile {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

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

struct NamedEntity {
    QStringView name;
    char32_t c;
};

constexpr NamedEntity NamedEntities[] = {{u"amp", u'&'},  {u"lt", u'<'},    {u"gt", u'>'},
                                         {u"quot", u'"'}, {u"apos", u'\''}, {u"nbsp", 0xA0}};

char32_t namedEntity(QStringView name) {
    for (const NamedEntity &entry : NamedEntities) {
        if (name == entry.name)
            return entry.c;
    }
    return 0;
}

char32_t numericEntity(QStringView digits) {
    bool ok = false;
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const uint value = (hex ? digits.sliced(1) : digits).toUInt(&ok, hex ? 16 : 10);
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return ReplacementCharacter;
    return value;
}

// The character a reference stands for, or 0 when the text is no reference.
char32_t entity(QStringView reference) {
    if (reference.isEmpty())
        return 0;
    if (reference.front() == u'#')
        return reference.size() > 1 ? numericEntity(reference.sliced(1)) : 0;
    return namedEntity(reference);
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

// The end of a tag that starts at `start`: its ">" outside any quoted value, or -1.
qsizetype tagEnd(QStringView html, qsizetype start) {
    QChar quote;
    for (qsizetype i = start + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

class Parser {
public:
    explicit Parser(QStringView html)
        : m_html(html) {
        m_folders.append(Folder{});
    }

    QList<Folder> run() {
        qsizetype pos = 0;
        while ((pos = m_html.indexOf(u'<', pos)) >= 0) {
            if (m_html.sliced(pos).startsWith(u"<!--")) {
                const qsizetype end = m_html.indexOf(u"-->", pos + 4);
                pos = end < 0 ? m_html.size() : end + 3;
                continue;
            }
            const qsizetype end = tagEnd(m_html, pos);
            if (end < 0)
                break;
            pos = handle(tagOf(m_html.sliced(pos + 1, end - pos - 1)), end + 1);
        }
        return m_folders;
    }

private:
    // Handles a tag whose text ends before `next`; returns where the scan goes on.
    qsizetype handle(const Tag &tag, qsizetype next) {
        if (tag.name == QLatin1String("dl"))
            tag.closing ? closeList() : openList();
        else if (tag.closing)
            return next;
        else if (tag.name == QLatin1String("dt"))
            settlePendingHeading();
        else if (tag.name == QLatin1String("h3"))
            return heading(next);
        else if (tag.name == QLatin1String("a"))
            return bookmark(tag, next);
        else if (tag.name == QLatin1String("dd"))
            return description(next);
        return next;
    }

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
        Folder folder;
        folder.name = parent == 0
                          ? m_pendingHeading
                          : m_folders.at(parent).name + QStringLiteral(" / ") + m_pendingHeading;
        m_folders[parent].hasSubfolders = true;
        m_folders.append(folder);
        return int(m_folders.size() - 1);
    }

    // The text up to the closing tag, and where the scan goes on after it.
    QStringView textUpTo(QStringView closing, qsizetype from, qsizetype &next) const {
        const qsizetype end = m_html.indexOf(closing, from, Qt::CaseInsensitive);
        if (end < 0) {
            next = m_html.size();
            return m_html.sliced(from);
        }
        next = end + closing.size();
        return m_html.sliced(from, end - from);
    }

    qsizetype heading(qsizetype from) {
        settlePendingHeading();
        qsizetype next = 0;
        m_pendingHeading = oneLine(textUpTo(u"</h3>", from, next));
        m_hasPendingHeading = true;
        m_lastBookmark = -1;
        return next;
    }

    qsizetype bookmark(const Tag &tag, qsizetype from) {
        settlePendingHeading();
        qsizetype next = 0;
        Bookmark bookmark;
        bookmark.url = trimmedSpace(attribute(tag.attributes, u"href")).toString();
        bookmark.title = oneLine(textUpTo(u"</a>", from, next));
        Folder &folder = m_folders[currentFolder()];
        folder.bookmarks.append(bookmark);
        m_lastBookmark = int(folder.bookmarks.size() - 1);
        return next;
    }

    // The text runs to the next tag; it belongs to the bookmark just before it, if any.
    qsizetype description(qsizetype from) {
        qsizetype end = m_html.indexOf(u'<', from);
        if (end < 0)
            end = m_html.size();
        if (m_lastBookmark >= 0)
            m_folders[currentFolder()].bookmarks[m_lastBookmark].description =
                decodeEntities(trimmedSpace(m_html.sliced(from, end - from)));
        m_lastBookmark = -1;
        return end;
    }

    QStringView m_html;
    QList<Folder> m_folders;
    QList<int> m_open;
    QString m_pendingHeading;
    bool m_hasPendingHeading = false;
    int m_lastBookmark = -1;
};

void appendLine(QByteArray &out, int depth, const QString &line) {
    out.append(QByteArray(depth * 4, ' '));
    out.append(line.toUtf8());
    out.append('\n');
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
        const qsizetype semicolon = c == u'&' ? text.indexOf(u';', i + 1) : -1;
        const char32_t ch = semicolon > i && semicolon - i <= 12
                                ? entity(text.sliced(i + 1, semicolon - i - 1))
                                : 0;
        if (ch == 0) {
            decoded.append(c);
            ++i;
            continue;
        }
        const char32_t chars[] = {ch};
        decoded.append(QString::fromUcs4(chars, 1));
        i = semicolon + 1;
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

QList<Folder> parse(QStringView html) {
    return Parser(html).run();
}

QList<Folder> parse(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString html = decoder.decode(bytes);
    return parse(QStringView(html));
}

QByteArray write(const QList<Folder> &folders) {
    QByteArray out;
    out.append("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
               "<TITLE>Bookmarks</TITLE>\n"
               "<H1>Bookmarks</H1>\n"
               "<DL><p>\n");
    for (const Folder &folder : folders) {
        appendLine(out, 1, QStringLiteral("<DT><H3>%1</H3>").arg(escape(folder.name)));
        appendLine(out, 1, QStringLiteral("<DL><p>"));
        for (const Bookmark &bookmark : folder.bookmarks) {
            appendLine(out, 2,
                       QStringLiteral("<DT><A HREF=\"%1\">%2</A>")
                           .arg(escape(bookmark.url), escape(bookmark.title)));
            if (!bookmark.description.isEmpty())
                appendLine(out, 2, QStringLiteral("<DD>") + escape(bookmark.description));
        }
        appendLine(out, 1, QStringLiteral("</DL><p>"));
    }
    out.append("</DL><p>\n");
    return out;
}

} // namespace BookmarkFile
