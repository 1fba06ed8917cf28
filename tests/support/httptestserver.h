// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// Requests held at once, counted over every server that shares it.
struct ActiveRequests {
    int now = 0;
    int most = 0;
};

// A small HTTP/1.1 server on a loopback address, one answer per connection, with a way of
// answering for each path. It counts what it was asked and how many requests it held at once.
class HttpTestServer : public QTcpServer {
    Q_OBJECT

public:
    struct Route {
        int status = 200;
        QByteArray location;
        // HEAD is answered 405.
        bool refuseHead = false;
        int delayMs = 0;
        // The connection is taken and never answered.
        bool silent = false;
        // The connection is reset in the middle of the headers.
        bool reset = false;
        // The length of the body a GET gets, sent for as long as the client reads.
        qint64 bodyBytes = 0;
        QByteArray extraHeaders;
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers;
    };

    explicit HttpTestServer(const QHostAddress &address = QHostAddress::LocalHost,
                            ActiveRequests *shared = nullptr, QObject *parent = nullptr);

    // Serves HTTPS with this certificate and key from then on.
    void useTls(const QSslCertificate &certificate, const QSslKey &key);

    void setRoute(const QByteArray &path, const Route &route);
    // The way of answering a path without a route of its own.
    void setDefaultRoute(const Route &route) { m_defaultRoute = route; }

    // "http://ADDRESS:PORT" followed by the path.
    QString url(const QByteArray &path) const;

    int requests(const QByteArray &path) const { return int(m_requests.value(path).size()); }
    QList<Request> requestsOf(const QByteArray &path) const { return m_requests.value(path); }
    int totalRequests() const { return m_total; }
    int maxActive() const { return m_own.most; }
    qint64 bodyBytesSent() const { return m_bodyBytesSent; }

signals:
    void requestReceived(const QByteArray &path);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(QTcpSocket *socket);
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request, const Route &route);
    void sendBody(QTcpSocket *socket, qint64 bodyBytes);
    void requestDone(QTcpSocket *socket);
    void ended(QTcpSocket *socket);

    QHostAddress m_address;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QByteArray, Route> m_routes;
    Route m_defaultRoute;
    QHash<QByteArray, QList<Request>> m_requests;
    int m_total = 0;
    ActiveRequests m_own;
    ActiveRequests *m_shared;
    qint64 m_bodyBytesSent = 0;
};
