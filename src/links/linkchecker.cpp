// SPDX-License-Identifier: MIT
#include "links/linkchecker.h"

#include <QHostInfo>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

namespace {

using Status = LinkResult::Status;

// Takes no cookie and offers none: a check leaves no trace with the sites it asks.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
};

bool refusesHead(int status) {
    return status == 405 || status == 403 || status == 501;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool usesProxy(const QString &host) {
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(
        QNetworkProxyQuery(QUrl(QStringLiteral("http://") + host)));
    return !proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy;
}

void systemLookup(QObject *context, const QString &host, std::function<void(bool)> done) {
    QHostInfo::lookupHost(host, context, [done = std::move(done)](const QHostInfo &info) {
        done(info.error() == QHostInfo::NoError && !info.addresses().isEmpty());
    });
}

} // namespace

LinkChecker::LinkChecker(LinkCheckLimits limits, QObject *parent)
    : QObject(parent)
    , m_limits(limits) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    m_network.setCookieJar(new NoCookieJar(&m_network));
    m_lookup = [this](const QString &host, std::function<void(bool)> done) {
        systemLookup(this, host, std::move(done));
    };
}

LinkChecker::~LinkChecker() {
    stopReplies();
}

void LinkChecker::setHostLookup(HostLookup lookup) {
    m_lookup = std::move(lookup);
}

bool LinkChecker::isCheckable(const QString &url) {
    const QUrl parsed(url.trimmed());
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"));
}

QByteArray LinkChecker::userAgent() {
    return QByteArrayLiteral("Linkfold/" LINKFOLD_VERSION_TEXT);
}

void LinkChecker::start(const QStringList &urls) {
    stopReplies();
    ++m_run;
    m_jobs.clear();
    m_hosts.clear();
    m_hostOrder.clear();
    m_nextHost = m_active = m_done = m_broken = 0;
    m_running = true;
    for (const QString &url : urls) {
        Job job;
        job.url = url;
        job.current = QUrl(url.trimmed());
        m_jobs.append(job);
        enqueue(int(m_jobs.size()) - 1, false);
    }
    if (m_jobs.isEmpty()) {
        m_running = false;
        QTimer::singleShot(0, this, &LinkChecker::finished);
        return;
    }
    schedule();
}

void LinkChecker::cancel() {
    if (!m_running)
        return;
    ++m_run;
    m_running = false;
    stopReplies();
    m_hosts.clear();
    emit finished();
}

void LinkChecker::stopReplies() {
    for (Job &job : m_jobs) {
        if (!job.reply)
            continue;
        job.reply->disconnect(this);
        job.reply->abort();
        job.reply->deleteLater();
        job.reply = nullptr;
    }
    m_active = 0;
}

// A redirect or a retry goes before the host's waiting URLs: it is half done.
void LinkChecker::enqueue(int job, bool first) {
    const QString name = m_jobs.at(job).current.host();
    if (!m_hosts.contains(name))
        m_hostOrder.append(name);
    Host &host = m_hosts[name];
    if (first)
        host.queue.push_front(job);
    else
        host.queue.push_back(job);
}

// Starts requests host by host in turn, one from each while there is room, so that no host's
// long queue holds up the others.
void LinkChecker::schedule() {
    bool started = true;
    while (m_running && started && m_active < m_limits.inAll) {
        started = false;
        const int hosts = int(m_hostOrder.size());
        for (int i = 0; i < hosts && m_running && m_active < m_limits.inAll; ++i)
            started = startFrom(m_hostOrder.at((m_nextHost + i) % hosts)) || started;
        m_nextHost = hosts ? (m_nextHost + 1) % hosts : 0;
    }
}

// Starts the next request of the host when it may have one; true when it did.
bool LinkChecker::startFrom(const QString &name) {
    Host &host = m_hosts[name];
    if (host.queue.empty())
        return false;
    switch (host.lookup) {
    case Lookup::Unknown:
        lookUp(name);
        return false;
    case Lookup::Looking:
        return false;
    case Lookup::Missing: {
        const int job = host.queue.front();
        host.queue.pop_front();
        finish(job, Status::NoSuchHost);
        return true;
    }
    case Lookup::Found:
        break;
    }
    if (host.active >= m_limits.perHost)
        return false;
    const int job = host.queue.front();
    host.queue.pop_front();
    send(job);
    return true;
}

// A host reached through a proxy is the proxy's to find.
void LinkChecker::lookUp(const QString &name) {
    m_hosts[name].lookup = Lookup::Looking;
    if (usesProxy(name)) {
        m_hosts[name].lookup = Lookup::Found;
        QTimer::singleShot(0, this, &LinkChecker::schedule);
        return;
    }
    m_lookup(name, [this, name, run = m_run](bool found) {
        // Some lookups answer at once: the answer waits until the scheduling that asked is over.
        QMetaObject::invokeMethod(
            this,
            [this, name, run, found] {
                if (run == m_run)
                    hostLookedUp(name, found);
            },
            Qt::QueuedConnection);
    });
}

void LinkChecker::hostLookedUp(const QString &name, bool found) {
    m_hosts[name].lookup = found ? Lookup::Found : Lookup::Missing;
    schedule();
}

void LinkChecker::send(int job) {
    Job &entry = m_jobs[job];
    QNetworkRequest request(entry.current);
    request.setRawHeader("User-Agent", userAgent());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(m_limits.timeoutMs);
    if (entry.useGet)
        request.setRawHeader("Range", "bytes=0-0");
    entry.certificateError.clear();
    QNetworkReply *reply = entry.useGet ? m_network.get(request) : m_network.head(request);
    entry.reply = reply;
    ++m_active;
    ++m_hosts[entry.current.host()].active;
    // A GET is answered as soon as its headers are in: the body is never read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, job, reply] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            answered(job);
    });
    connect(reply, &QNetworkReply::finished, this, [this, job] { answered(job); });
    connect(reply, &QNetworkReply::sslErrors, this, [this, job](const QList<QSslError> &errors) {
        if (!errors.isEmpty())
            m_jobs[job].certificateError = errors.first().errorString();
    });
}

void LinkChecker::answered(int job) {
    QNetworkReply *reply = std::exchange(m_jobs[job].reply, nullptr);
    if (!reply)
        return;
    reply->disconnect(this);
    --m_active;
    --m_hosts[m_jobs.at(job).current.host()].active;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        handleStatus(job, status.toInt(), QUrl(QString::fromUtf8(reply->rawHeader("Location"))));
    else
        handleFailure(job, reply);
    // Aborting from within the reply's own signal upsets it; its deletion ends the transfer.
    reply->deleteLater();
    schedule();
}

void LinkChecker::handleFailure(int job, QNetworkReply *reply) {
    const Job &entry = m_jobs.at(job);
    switch (reply->error()) {
    case QNetworkReply::HostNotFoundError:
        return finish(job, Status::NoSuchHost);
    case QNetworkReply::ConnectionRefusedError:
        return finish(job, Status::ConnectionRefused);
    // A transfer timeout cancels the reply; a cancel of ours disconnects it first.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        if (!entry.retried)
            return retry(job, entry.useGet);
        return finish(job, Status::TimedOut);
    // The network layer has sent the request again itself before it tells of a closed
    // connection: that was the retry.
    case QNetworkReply::RemoteHostClosedError:
        if (!entry.useGet)
            return retry(job, true);
        return finish(job, Status::Failed, reply->errorString());
    case QNetworkReply::SslHandshakeFailedError:
        return finish(job, Status::CertificateError,
                      entry.certificateError.isEmpty() ? reply->errorString()
                                                       : entry.certificateError);
    default:
        if (!entry.certificateError.isEmpty())
            return finish(job, Status::CertificateError, entry.certificateError);
        return finish(job, Status::Failed, reply->errorString());
    }
}

void LinkChecker::retry(int job, bool useGet) {
    Job &entry = m_jobs[job];
    // Moving from HEAD to GET is no retry: the server has not answered the GET yet.
    if (useGet == entry.useGet)
        entry.retried = true;
    entry.useGet = useGet;
    enqueue(job, true);
}

void LinkChecker::handleStatus(int job, int status, const QUrl &location) {
    if (refusesHead(status) && !m_jobs.at(job).useGet)
        return retry(job, true);
    if (isRedirect(status))
        return redirect(job, status, location);
    // 416: the server has the page, only not the one byte asked for.
    if ((status >= 200 && status < 300) || status == 416) {
        const Job &entry = m_jobs.at(job);
        if (entry.redirects == 0)
            return finish(job, Status::Ok);
        return finish(job, entry.permanent ? Status::MovedPermanently : Status::MovedTemporarily);
    }
    if (status == 404)
        return finish(job, Status::NotFound);
    if (status == 410)
        return finish(job, Status::Gone);
    if (status == 401 || status == 403)
        return finish(job, Status::Forbidden);
    if (status >= 500 && status < 600)
        return finish(job, Status::ServerError, QString::number(status));
    finish(job, Status::Failed, QStringLiteral("HTTP %1").arg(status));
}

void LinkChecker::redirect(int job, int status, const QUrl &location) {
    Job &entry = m_jobs[job];
    const QUrl next = entry.current.resolved(location);
    if (location.isEmpty() || !isCheckable(next.toString()))
        return finish(job, Status::Failed, tr("HTTP %1 to no web address").arg(status));
    if (entry.redirects >= m_limits.redirects)
        return finish(job, Status::Failed, tr("Too many redirects"));
    ++entry.redirects;
    entry.permanent = entry.permanent || status == 301 || status == 308;
    entry.current = next;
    entry.useGet = false;
    entry.retried = false;
    enqueue(job, true);
}

void LinkChecker::finish(int job, LinkResult::Status status, const QString &detail) {
    const Job &entry = m_jobs.at(job);
    LinkResult result;
    result.status = status;
    result.detail = detail;
    if (entry.redirects > 0)
        result.newUrl = entry.current;
    result.checked = QDateTime::currentDateTimeUtc();
    ++m_done;
    if (result.isProblem())
        ++m_broken;
    emit checked(entry.url, result);
    if (m_running && m_done == total()) {
        m_running = false;
        emit finished();
    }
}
