// SPDX-License-Identifier: MIT
#include "links/linkresults.h"

#include "data/recordfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString FormatKey = QStringLiteral("format");
const QString ResultsKey = QStringLiteral("results");
const QString UrlKey = QStringLiteral("url");
const QString StatusKey = QStringLiteral("result");
const QString DetailKey = QStringLiteral("detail");
const QString NewUrlKey = QStringLiteral("newUrl");
const QString CheckedKey = QStringLiteral("checked");
constexpr int Format = 1;

QJsonObject toJson(const QString &url, const LinkResult &result) {
    QJsonObject object{{UrlKey, url},
                       {StatusKey, LinkResult::statusName(result.status)},
                       {CheckedKey, result.checked.toUTC().toString(Qt::ISODate)}};
    if (!result.detail.isEmpty())
        object.insert(DetailKey, result.detail);
    if (!result.newUrl.isEmpty())
        object.insert(NewUrlKey, result.newUrl.toString());
    return object;
}

LinkResult fromJson(const QJsonObject &object) {
    LinkResult result;
    result.status = LinkResult::statusFromName(object.value(StatusKey).toString());
    result.detail = object.value(DetailKey).toString();
    result.newUrl = QUrl(object.value(NewUrlKey).toString());
    result.checked = QDateTime::fromString(object.value(CheckedKey).toString(), Qt::ISODate);
    return result;
}

} // namespace

QString LinkResults::key(const QString &url) {
    return url.trimmed();
}

LinkResult LinkResults::result(const QString &url) const {
    return m_results.value(key(url));
}

void LinkResults::set(const QString &url, const LinkResult &result) {
    m_results.insert(key(url), result);
}

bool LinkResults::load(const QString &path, FileError &error) {
    m_results.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        error = {path, file.errorString()};
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject() ||
        document.object().value(FormatKey).toInt() != Format) {
        error = {path, QCoreApplication::translate(
                           "LinkResults", "The file is not a list of link-check results.")};
        return false;
    }
    for (const QJsonValue value : document.object().value(ResultsKey).toArray()) {
        const QJsonObject object = value.toObject();
        const QString url = key(object.value(UrlKey).toString());
        if (!url.isEmpty())
            m_results.insert(url, fromJson(object));
    }
    return true;
}

bool LinkResults::save(const QString &path, FileError &error) const {
    // In the order of the URLs, so that a file synchronised between machines changes only where
    // a result did.
    QStringList urls = m_results.keys();
    urls.sort();
    QJsonArray results;
    for (const QString &url : std::as_const(urls))
        if (m_results.value(url).status != LinkResult::Status::NotChecked)
            results.append(toJson(url, m_results.value(url)));
    const QJsonObject document{{FormatKey, Format}, {ResultsKey, results}};
    return RecordFile::replaceFile(path, QJsonDocument(document).toJson(), error);
}
