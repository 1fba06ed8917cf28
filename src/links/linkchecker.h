// SPDX-License-Identifier: MIT
#pragma once

#include "links/linkresult.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

class QNetworkReply;

// The limits a check keeps to.
struct LinkCheckLimits {
    int timeoutMs = 20000;
    int perHost = 4;
    int inAll = 32;
    int redirects = 10;
};

// Checks URLs over HTTP: HEAD first, a GET that reads no more than the headers where a server
// refuses HEAD, redirects followed one by one, one retry after a timeout or a dropped
// connection. Each host name is looked up once; no more requests run at once than the limits
// allow. Nothing is kept: no cookies, no cache.
class LinkChecker : public QObject {
    Q_OBJECT

public:
    // Tells `done` whether the host name has an address.
    using HostLookup =
        std::function<void(const QString &host, std::function<void(bool found)> done)>;

    explicit LinkChecker(LinkCheckLimits limits = {}, QObject *parent = nullptr);
    ~LinkChecker() override;

    // Replaces the system's name lookup, which a test cannot use without leaving the machine.
    void setHostLookup(HostLookup lookup);

    // Only http: and https: URLs with a host can be checked.
    static bool isCheckable(const QString &url);
    static QByteArray userAgent();

    // Checks each of the URLs once; each result comes by checked(), then finished().
    void start(const QStringList &urls);
    // Stops every request at once; the results found so far stay as they came.
    void cancel();
    bool isRunning() const { return m_running; }

    int total() const { return int(m_jobs.size()); }
    int done() const { return m_done; }
    int broken() const { return m_broken; }

signals:
    void checked(const QString &url, const LinkResult &result);
    void finished();

private:
    struct Job {
        QString url;
        QUrl current;
        int redirects = 0;
        bool permanent = false;
        bool useGet = false;
        bool retried = false;
        QString certificateError;
        QNetworkReply *reply = nullptr;
    };
    enum class Lookup { Unknown, Looking, Found, Missing };
    struct Host {
        Lookup lookup = Lookup::Unknown;
        int active = 0;
        std::deque<int> queue;
    };

    void enqueue(int job, bool first);
    void schedule();
    bool startFrom(const QString &name);
    void lookUp(const QString &name);
    void hostLookedUp(const QString &name, bool found);
    void send(int job);
    void answered(int job);
    void handleFailure(int job, QNetworkReply *reply);
    void handleStatus(int job, int status, const QUrl &location);
    void redirect(int job, int status, const QUrl &location);
    void retry(int job, bool useGet);
    void finish(int job, LinkResult::Status status, const QString &detail = {});
    void stopReplies();

    LinkCheckLimits m_limits;
    QNetworkAccessManager m_network;
    HostLookup m_lookup;
    QList<Job> m_jobs;
    QHash<QString, Host> m_hosts;
    QStringList m_hostOrder;
    int m_nextHost = 0;
    int m_active = 0;
    int m_done = 0;
    int m_broken = 0;
    // Tells a late name lookup which run asked for it.
    int m_run = 0;
    bool m_running = false;
};
