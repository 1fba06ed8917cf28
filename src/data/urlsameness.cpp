// SPDX-License-Identifier: MIT
#include "data/urlsameness.h"

#include "data/appstate.h"
#include "data/pagestore.h"

#include <QRegularExpression>

#include <utility>

namespace {

const QRegularExpression
    SchemeAndAuthority(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(//([^/?#]*))?"));

constexpr std::pair<const char *, int> DefaultPorts[] = {
    {"http", 80},   {"https", 443}, {"ftp", 21},  {"gopher", 70},
    {"telnet", 23}, {"ws", 80},     {"wss", 443}, {"wais", 210},
};

// The comparison is exact, so the scheme has to come in lower case, as NormalizedUrl passes it.
int defaultPort(const QString &scheme) {
    for (const auto &[name, port] : DefaultPorts) {
        if (scheme == QLatin1String(name))
            return port;
    }
    // A port of digits alone never converts to -1, so a scheme without an entry keeps its written
    // port.
    return -1;
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// A character outside Latin-1 becomes 0 here and so counts as no digit.
int hexValue(QChar c) {
    const char l = c.toLatin1();
    if (l >= '0' && l <= '9')
        return l - '0';
    if (l >= 'a' && l <= 'f')
        return l - 'a' + 10;
    if (l >= 'A' && l <= 'F')
        return l - 'A' + 10;
    return -1;
}

QString normalizedEscapes(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        // Both digits must lie within the text. A "%" without them is copied alone and the scan
        // goes on right after it, so "%%41" gives "%A".
        const int high = text.at(k) == u'%' && k + 2 < text.size() ? hexValue(text.at(k + 1)) : -1;
        const int low = high >= 0 ? hexValue(text.at(k + 2)) : -1;
        if (low < 0) {
            out += text.at(k);
            continue;
        }
        const char decoded = char(high * 16 + low);
        // "%7e" is 7 * 16 + 14 = 126, a "~", and is decoded. "%2f" stays an escape, as "%2F",
        // because a bare "/" would split the path differently.
        if (isUnreserved(decoded))
            out += QLatin1Char(decoded);
        else
            out += u'%' + text.mid(k + 1, 2).toUpper();
        // Steps over the two digits; the loop itself steps over the "%". Output is not scanned
        // again, so "%2541" stays as it is.
        k += 2;
    }
    return out;
}

// The host in lower case and without the scheme's default port; the user part as it is.
QString normalizedAuthority(const QString &authority, const QString &scheme) {
    // Without an "@" this is -1, which makes the user part empty and the host the whole authority.
    const qsizetype at = authority.lastIndexOf(u'@');
    const QString user = authority.left(at + 1);
    QString host = authority.mid(at + 1).toLower();
    const qsizetype colon = host.lastIndexOf(u':');
    // A "]" after the last colon means that the colon belongs to a bracketed IPv6 address: "[::1]"
    // has no port, "[::1]:80" has one.
    if (colon >= 0 && !host.mid(colon).contains(u']')) {
        const QString port = host.mid(colon + 1);
        if (port.isEmpty() || port.toInt() == defaultPort(scheme))
            host.truncate(colon);
    }
    return user + host;
}

} // namespace

QString NormalizedUrl(const QString &url) {
    const QString trimmed = url.trimmed();
    const QRegularExpressionMatch match = SchemeAndAuthority.match(trimmed);
    if (!match.hasMatch())
        return normalizedEscapes(trimmed);
    const QString scheme = match.captured(1).toLower();
    QString rest = normalizedEscapes(trimmed.mid(match.capturedLength()));
    if (!match.hasCaptured(2))
        return scheme + u':' + rest;
    if (rest.isEmpty() || rest.front() == u'?' || rest.front() == u'#')
        rest.prepend(u'/');
    // Escapes are decoded before the host is lowered, so that a letter written as one is lowered
    // too: "%41.com" ends as "a.com".
    return scheme + QStringLiteral("://") +
           normalizedAuthority(normalizedEscapes(match.captured(3)), scheme) + rest;
}

namespace {

std::optional<UrlPlace> findIn(const QList<UrlRecord> &rows, int page, const QString &normalized,
                               int skippedRow) {
    for (int row = 0; row < rows.size(); ++row) {
        if (row != skippedRow && NormalizedUrl(rows.at(row).Url) == normalized)
            return UrlPlace{page, row, rows.at(row).Description};
    }
    return std::nullopt;
}

// The rows of page n: those shown for the page on screen, the file's for the others; none when
// the file cannot be read.
QList<UrlRecord> rowsOfPage(PageStore &store, const QList<UrlRecord> &shownRows, int shownPage,
                            int page) {
    QList<UrlRecord> rows;
    if (page == shownPage)
        return shownRows;
    // Whatever a failed read left in the list is dropped, so such a page counts as empty.
    if (!store.readPage(page, rows))
        rows.clear();
    return rows;
}

} // namespace

std::optional<UrlPlace> FindSameUrl(PageStore &store, const AppState &state,
                                    const QList<UrlRecord> &shownRows, int shownPage,
                                    const QString &url, int skippedRow) {
    const QString normalized = NormalizedUrl(url);
    // The shown rows come first, so a match among them wins over one on a page with a lower
    // number.
    if (auto place = findIn(shownRows, shownPage, normalized, skippedRow))
        return place;
    for (int page = 1; page <= state.PageCount; ++page) {
        if (page == shownPage)
            continue;
        // skippedRow counts rows of the shown page only; passing it on would hide an unrelated row
        // of this page.
        if (auto place =
                findIn(rowsOfPage(store, shownRows, shownPage, page), page, normalized, -1))
            return place;
    }
    return std::nullopt;
}

QSet<QString> NormalizedUrlsOfPages(PageStore &store, const AppState &state,
                                    const QList<UrlRecord> &shownRows, int shownPage) {
    QSet<QString> urls;
    // Unlike FindSameUrl, this takes the shown rows only when shownPage lies within 1 to
    // PageCount.
    for (int page = 1; page <= state.PageCount; ++page) {
        for (const UrlRecord &row : rowsOfPage(store, shownRows, shownPage, page))
            urls.insert(NormalizedUrl(row.Url));
    }
    return urls;
}
