// SPDX-License-Identifier: MIT
#include "httptestserver.h"

#include <QSslSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {

// Answers HTTP requests, over plain sockets or TLS, from a table of routes keyed by path. A
// connection goes from incomingConnection through serve to readRequest, which parses and counts
// the request and passes it to answer, at once or after the route's delay. Progress is kept in two
// dynamic properties on the socket: the bytes received so far, and a flag that is unset before the
// request, true while it is held and false afterwards. It all runs on signals, so the thread needs
// a running event loop.
const char *const ActiveProperty = "httpTestServerActive";
const char *const BufferProperty = "httpTestServerBuffer";

QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 308:
        return "Permanent Redirect";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 410:
        return "Gone";
    default:
        return "Status";
    }
}

// Closing with a zero linger time sends a reset in place of the orderly end.
void resetConnection(QTcpSocket *socket) {
    // Lingering is switched on with a time of zero; it must be set while the descriptor is still
    // open, hence before abort().
    const linger noLinger{1, 0};
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger,
                 sizeof noLinger);
    socket->abort();
}

} // namespace

HttpTestServer::HttpTestServer(const QHostAddress &address, ActiveRequests *shared, QObject *parent)
    : QTcpServer(parent)
    , m_address(address)
    , m_shared(shared) {
    // No port is given, so the system picks a free one, which url() reads back through
    // serverPort().
    if (!listen(address))
        qFatal("The test server cannot listen on %s: %s", qPrintable(address.toString()),
               qPrintable(errorString()));
}

void HttpTestServer::useTls(const QSslCertificate &certificate, const QSslKey &key) {
    m_certificate = certificate;
    m_key = key;
}

void HttpTestServer::setRoute(const QByteArray &path, const Route &route) {
    m_routes.insert(path, route);
}

QString HttpTestServer::url(const QByteArray &path) const {
    return QStringLiteral("%1://%2:%3%4")
        .arg(m_certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https"),
             m_address.toString())
        .arg(serverPort())
        .arg(QString::fromLatin1(path));
}

void HttpTestServer::incomingConnection(qintptr descriptor) {
    // Decided for each connection as it arrives, so plain connections already accepted stay plain
    // after useTls().
    if (m_certificate.isNull()) {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        serve(socket);
        return;
    }
    auto *socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    serve(socket);
    socket->startServerEncryption();
}

void HttpTestServer::serve(QTcpSocket *socket) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { ended(socket); });
}

void HttpTestServer::readRequest(QTcpSocket *socket) {
    // A request may arrive in several pieces, so they are gathered until the blank line that ends
    // the headers.
    QByteArray buffer = socket->property(BufferProperty).toByteArray() + socket->readAll();
    socket->setProperty(BufferProperty, buffer);
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // One request per connection.
    if (end < 0 || socket->property(ActiveProperty).isValid())
        return;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes off.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.first().trimmed().split(' ');
    Request request{first.value(0), first.value(1), {}};
    for (qsizetype k = 1; k < lines.size(); ++k) {
        // Only the first colon separates, so "Host: localhost:80" is stored as "host" with
        // "localhost:80"; a repeated header keeps its last value.
        const qsizetype colon = lines.at(k).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(k).left(colon).trimmed().toLower(),
                                   lines.at(k).mid(colon + 1).trimmed());
    }
    m_requests[request.path].append(request);
    ++m_total;
    // Once set, the property stays valid even when it turns false, which is how later data on this
    // connection is ignored.
    socket->setProperty(ActiveProperty, true);
    for (ActiveRequests *count : {&m_own, m_shared})
        if (count)
            count->most = qMax(count->most, ++count->now);
    // Emitted after counting and before the route is looked up, so a directly connected slot sees
    // the new counts and can still change the route.
    emit requestReceived(request.path);

    const Route route = m_routes.value(request.path, m_defaultRoute);
    // The request stays held, and counted in now, until the connection ends.
    if (route.silent)
        return;
    // With the socket as context, the answer is dropped if the socket is deleted during the delay.
    if (route.delayMs > 0)
        QTimer::singleShot(route.delayMs, socket,
                           [this, socket, request, route] { answer(socket, request, route); });
    else
        answer(socket, request, route);
}

void HttpTestServer::answer(QTcpSocket *socket, const Request &request, const Route &route) {
    const bool head = request.method == "HEAD";
    // Released before anything is written, so a client that has its answer and asks again is not
    // counted twice at once. A GET with a body stays held until its connection ends.
    if (route.bodyBytes == 0 || head)
        requestDone(socket);
    if (route.reset) {
        // Flushed at once, because abort() discards whatever is still in the socket's buffer.
        socket->write("HTTP/1.1 200 OK\r\nContent-Le");
        socket->flush();
        resetConnection(socket);
        return;
    }
    const int status = head && route.refuseHead ? 405 : route.status;
    const qint64 bodyBytes = head ? 0 : route.bodyBytes;
    // The length is the route's even for HEAD, which gets no body. Each line in extraHeaders must
    // bring its own line break, as the next header follows directly.
    QByteArray headers = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) +
                         "\r\nContent-Length: " + QByteArray::number(route.bodyBytes) +
                         "\r\nConnection: close\r\n" + route.extraHeaders;
    if (!route.location.isEmpty())
        headers += "Location: " + route.location + "\r\n";
    socket->write(headers + "\r\n");
    if (bodyBytes > 0)
        return sendBody(socket, bodyBytes);
    socket->disconnectFromHost();
}

// Writes the body a piece at a time, each when the last has left, as long as the client takes it.
void HttpTestServer::sendBody(QTcpSocket *socket, qint64 bodyBytes) {
    // A body of 150000 bytes leaves as 65536, 65536 and 18928.
    static constexpr qint64 Piece = 64 * 1024;
    // Shared, because the connected copy of the lambda and the one called below must count down
    // the same number.
    auto left = std::make_shared<qint64>(bodyBytes);
    auto more = [this, socket, left] {
        if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (*left <= 0)
            return socket->disconnectFromHost();
        const qint64 size = qMin(Piece, *left);
        *left -= size;
        // Counts what was handed to the socket, which can be more than the client has read.
        m_bodyBytesSent += size;
        socket->write(QByteArray(size, 'x'));
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

// A request counts as held until its answer is written or its connection ends.
void HttpTestServer::requestDone(QTcpSocket *socket) {
    // False both before a full request has come and after its release, so a connection that ends
    // then does not lower the counts again.
    if (!socket->property(ActiveProperty).toBool())
        return;
    socket->setProperty(ActiveProperty, false);
    for (ActiveRequests *count : {&m_own, m_shared})
        if (count)
            --count->now;
}

void HttpTestServer::ended(QTcpSocket *socket) {
    requestDone(socket);
    // Deleted later because this runs inside the socket's own signal.
    socket->deleteLater();
}
