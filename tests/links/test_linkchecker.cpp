// SPDX-License-Identifier: MIT
#include "httptestserver.h"
#include "links/linkchecker.h"
#include "links/linkresults.h"

#include "data/recordfile.h"
#include "tempworkdir.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Status = LinkResult::Status;
using Route = HttpTestServer::Route;

// Makes the enum known to Qt's meta-type system, so that results_data() can keep it in a test
// column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(LinkResult::Status)

namespace {

// Short, so that the tests which wait for a timeout stay quick; the slow route is measured against
// it.
constexpr int TimeoutMs = 300;

// Changes the timeout alone. The other limits keep their defaults, and two tests depend on that:
// they expect at most 4 requests at once to one host.
LinkCheckLimits testLimits() {
    LinkCheckLimits limits;
    limits.timeoutMs = TimeoutMs;
    return limits;
}

// Names under .invalid never resolve; asking a name server would leave the machine.
void lookUpWithoutNameServer(LinkChecker &checker) {
    // Answers before the lookup function returns: false for names ending in .invalid, true for the
    // rest.
    checker.setHostLookup([](const QString &host, std::function<void(bool)> done) {
        done(!host.endsWith(QLatin1String(".invalid")));
    });
}

// Checks the URLs and waits for the end; the results by URL.
QHash<QString, LinkResult> check(LinkChecker &checker, const QStringList &urls,
                                 int timeoutMs = 10000) {
    // The lambda below writes into this local by reference. The checker outlives the call, so the
    // connection must be cut before returning, or a later check with the same checker would write
    // into a variable that is gone.
    QHash<QString, LinkResult> results;
    const QMetaObject::Connection connection =
        QObject::connect(&checker, &LinkChecker::checked, &checker,
                         [&results](const QString &url, const LinkResult &r) { results[url] = r; });
    // Set up before the start, so that the end of the check is not missed.
    QSignalSpy finished(&checker, &LinkChecker::finished);
    checker.start(urls);
    // Running out of time only warns. The results so far are returned, and callers notice a
    // missing one through the default result that value() gives for it.
    if (!finished.wait(timeoutMs))
        qWarning("The check did not finish in time");
    QObject::disconnect(connection);
    return results;
}

Route answering(int status, const QByteArray &location = {}) {
    Route route;
    route.status = status;
    route.location = location;
    return route;
}

} // namespace

// Runs a real LinkChecker against small HTTP servers on this machine. Each kind of answer is a
// route on a server, and the tests compare both the result reported for a URL and the requests the
// server saw. Servers made in initTestCase() are shared by the table of results and the reset
// test; tests that count everything a server received make one of their own.
class TestLinkChecker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void results_data();
    void results();
    void resetGoesOverToGet();
    void getReadsNoMoreThanHeaders();
    void requestsCarryUserAgentAndNoCookies();
    void certificateErrorTellsReason();
    void hostsNeverSeeMoreThanTheirShare();
    void cancelStopsNewRequestsAtOnce();
    void resultsFileRoundTrip();
    void malformedResultsFileFails();

private:
    std::unique_ptr<HttpTestServer> m_server;
    // Has another address than m_server, so that a redirect to it leaves the first host. Its
    // requests are not part of the counts in results().
    std::unique_ptr<HttpTestServer> m_otherHost;
    // A port with nothing listening on it, for the refused connection.
    quint16 m_closedPort = 0;
};

void TestLinkChecker::initTestCase() {
    // The system's proxy settings are used, and a proxy of the test machine's must not see
    // these requests.
    for (const char *name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    m_server = std::make_unique<HttpTestServer>(QHostAddress(QStringLiteral("127.0.0.1")));
    m_otherHost = std::make_unique<HttpTestServer>(QHostAddress(QStringLiteral("127.0.0.2")));
    m_otherHost->setRoute("/", answering(200));

    Route refusingHead;
    refusingHead.refuseHead = true;
    Route slow;
    // 3 times 300 ms is 900 ms, well past the limit, so the request times out even on a machine
    // that runs slowly.
    slow.delayMs = TimeoutMs * 3;
    Route silent;
    silent.silent = true;
    Route reset;
    reset.reset = true;
    // A full address, unlike the other redirects, which name a path on the same server.
    const QByteArray elsewhere = m_otherHost->url("/").toLatin1();
    const QList<std::pair<QByteArray, Route>> routes = {
        {"/ok", answering(200)},
        {"/refuseshead", refusingHead},
        {"/moved", answering(301, "/ok")},
        {"/temporary", answering(302, "/ok")},
        {"/loop1", answering(302, "/loop2")},
        {"/loop2", answering(302, "/loop1")},
        {"/elsewhere", answering(308, elsewhere)},
        {"/movedgone", answering(301, "/gone")},
        {"/forbidden", answering(403)},
        {"/notfound", answering(404)},
        {"/gone", answering(410)},
        {"/servererror", answering(500)},
        {"/teapot", answering(418)},
        {"/slow", slow},
        {"/silent", silent},
        {"/reset", reset},
    };
    for (const auto &[path, route] : routes)
        m_server->setRoute(path, route);

    // Lets the system pick a free port, and gives it up again when this function returns.
    // Connections to it are then refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    m_closedPort = closed.serverPort();
}

void TestLinkChecker::results_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArrayList>("paths");
    // Requests to the paths above, all together.
    QTest::addColumn<int>("requests");

    // Adds a row for a path on m_server. Unless other paths are given, only requests to the row's
    // own path are counted. For "/moved" that is 1, though the check also goes on to "/ok".
    const auto row = [this](const char *name, const QByteArray &path, Status status,
                            const QString &text, int requests, QByteArrayList paths = {}) {
        QTest::newRow(name) << m_server->url(path) << status << text
                            << (paths.isEmpty() ? QByteArrayList{path} : paths) << requests;
    };
    const QString ok = m_server->url("/ok");
    row("200", "/ok", Status::Ok, "OK", 1);
    row("HEAD refused, GET 200", "/refuseshead", Status::Ok, "OK", 2);
    row("301 to 200", "/moved", Status::MovedPermanently, "Moved permanently → " + ok, 1);
    row("302 to 200", "/temporary", Status::MovedTemporarily, "Moved temporarily", 1);
    // The first request and ten redirects.
    row("302 loop", "/loop1", Status::Failed, "Failed: Too many redirects", 11,
        {"/loop1", "/loop2"});
    row("308 to another host", "/elsewhere", Status::MovedPermanently,
        "Moved permanently → " + m_otherHost->url("/"), 1);
    // What the redirect leads to decides: a page moved to one that is gone is reported as gone.
    row("301 to 410", "/movedgone", Status::Gone, "Gone 410", 1);
    // A 403 may only be the server's dislike of HEAD, so a GET must follow and makes 2 requests.
    // The 404 below is taken at once.
    row("403 to HEAD and GET", "/forbidden", Status::Forbidden, "Forbidden", 2);
    row("404", "/notfound", Status::NotFound, "Not found 404", 1);
    row("410", "/gone", Status::Gone, "Gone 410", 1);
    row("500", "/servererror", Status::ServerError, "Server error 500", 1);
    row("418", "/teapot", Status::Failed, "Failed: HTTP 418", 1);
    // One retry after a timeout.
    row("slow past the limit", "/slow", Status::TimedOut, "Timed out", 2);
    row("accepts and says nothing", "/silent", Status::TimedOut, "Timed out", 2);
    // No request can reach m_server here, so there are no paths to count and 0 are expected.
    QTest::newRow("connection refused")
        << QStringLiteral("http://127.0.0.1:%1/").arg(m_closedPort) << Status::ConnectionRefused
        << "Connection refused" << QByteArrayList{} << 0;
    QTest::newRow("no such host") << QStringLiteral("http://nowhere.invalid/") << Status::NoSuchHost
                                  << "No such host" << QByteArrayList{} << 0;
}

void TestLinkChecker::results() {
    QFETCH(QString, url);
    QFETCH(Status, status);
    QFETCH(QString, text);
    QFETCH(QByteArrayList, paths);
    QFETCH(int, requests);

    const auto seen = [&] {
        int n = 0;
        for (const QByteArray &path : paths)
            n += m_server->requests(path);
        return n;
    };
    // The server is shared by the rows and its counts keep growing, so only the difference made by
    // this check is compared.
    const int before = seen();
    LinkChecker checker(testLimits());
    lookUpWithoutNameServer(checker);
    const QHash<QString, LinkResult> results = check(checker, {url});

    QVERIFY(results.contains(url));
    QCOMPARE(results.value(url).status, status);
    if (!text.isEmpty())
        QCOMPARE(results.value(url).text(), text);
    QCOMPARE(seen() - before, requests);
    QCOMPARE(checker.done(), 1);
    // Exactly one URL was checked, so the broken count is 1 if its status is a problem and 0 if
    // not.
    QCOMPARE(checker.broken(), results.value(url).isProblem() ? 1 : 0);
}

// The network layer sends a request again itself, up to twice, when the connection drops before
// an answer: how often it did varies, but a HEAD dropped is followed by GETs alone, not by a
// loop of the check's own.
void TestLinkChecker::resetGoesOverToGet() {
    const QString url = m_server->url("/reset");
    LinkChecker checker(testLimits());
    const LinkResult result = check(checker, {url}).value(url);

    QCOMPARE(result.status, Status::Failed);
    QByteArrayList methods;
    for (const HttpTestServer::Request &request : m_server->requestsOf("/reset"))
        methods.append(request.method);
    // One HEAD and one GET at the least; with up to two repeats for each, 3 + 3 = 6 at the most.
    QVERIFY2(methods.size() >= 2 && methods.size() <= 6, methods.join(' '));
    QCOMPARE(methods.first(), "HEAD");
    QCOMPARE(methods.last(), "GET");
    // Holds only if nothing but GETs follows the first GET. For HEAD, HEAD, GET, GET the first GET
    // is at index 2, and 4 - 2 equals the 2 GETs; a later HEAD would make the sides differ.
    QCOMPARE(methods.count("GET"), methods.size() - methods.indexOf("GET"));
}

void TestLinkChecker::getReadsNoMoreThanHeaders() {
    // A server of its own, so that the bytes counted at the end belong to this check alone.
    HttpTestServer server;
    Route huge;
    huge.refuseHead = true;
    // 2 to the power of 30 is 1,073,741,824 bytes, far more than any buffer would hide.
    huge.bodyBytes = qint64(1) << 30;
    server.setRoute("/huge", huge);
    LinkChecker checker(testLimits());
    const QString url = server.url("/huge");

    QCOMPARE(check(checker, {url}).value(url).status, Status::Ok);
    const QList<HttpTestServer::Request> requests = server.requestsOf("/huge");
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).method, "HEAD");
    QCOMPARE(requests.at(1).method, "GET");
    // The GET asks for the first byte only. This route offers its large body all the same, so the
    // checker must also stop reading by itself.
    QCOMPARE(requests.at(1).headers.value("range"), "bytes=0-0");
    // What the socket buffers take before the reply is dropped; a read body would be 1 GB.
    QVERIFY2(server.bodyBytesSent() < 16 * 1024 * 1024,
             qPrintable(QString::number(server.bodyBytesSent())));
}

void TestLinkChecker::requestsCarryUserAgentAndNoCookies() {
    HttpTestServer server;
    Route cookie = answering(302, "/after");
    // The path "/" makes the cookie valid for "/after" too, so a client that kept cookies would
    // send it with the very next request.
    cookie.extraHeaders = "Set-Cookie: session=1; Path=/\r\n";
    server.setRoute("/cookie", cookie);
    server.setRoute("/after", answering(200));
    LinkChecker checker(testLimits());
    (void)check(checker, {server.url("/cookie")});
    (void)check(checker, {server.url("/cookie")});

    // One visit for each of the two checks. They use the same checker, so a cookie kept from one
    // check to the next would show as well.
    QCOMPARE(server.requests("/after"), 2);
    for (const HttpTestServer::Request &request : server.requestsOf("/after")) {
        QCOMPARE(request.headers.value("user-agent"), "Linkfold/1.0");
        QVERIFY(!request.headers.contains("cookie"));
    }
}

void TestLinkChecker::certificateErrorTellsReason() {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // Fails and does not skip when the tool is missing, so the case cannot go untested unnoticed.
    QVERIFY2(!openssl.isEmpty(), "openssl makes the test's certificate");
    QTemporaryDir dir;
    QProcess make;
    // Makes a certificate signed by itself, which no known authority vouches for. The key has no
    // passphrase, as none is given when it is read below.
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                         "/CN=127.0.0.1", "-keyout", dir.filePath("key.pem"), "-out",
                         dir.filePath("cert.pem")});
    QVERIFY(make.waitForFinished(30000));
    QCOMPARE(make.exitCode(), 0);
    QFile certFile(dir.filePath("cert.pem"));
    QFile keyFile(dir.filePath("key.pem"));
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));

    HttpTestServer server;
    server.useTls(QSslCertificate(&certFile), QSslKey(&keyFile, QSsl::Rsa));
    server.setRoute("/", answering(200));
    LinkChecker checker(testLimits());
    // Taken after useTls(), as the address must begin with https.
    const QString url = server.url("/");
    QVERIFY(url.startsWith("https:"));
    const LinkResult result = check(checker, {url}).value(url);

    QCOMPARE(result.status, Status::CertificateError);
    // A bare heading is not enough: some reason must follow it.
    QVERIFY2(result.text().startsWith("Certificate error: ") && result.detail.size() > 5,
             qPrintable(result.text()));
    // The connection has to end during the handshake, before any HTTP request is sent.
    QCOMPARE(server.totalRequests(), 0);
}

// Three hosts, 4 at once to each and 6 in all; every request waits a while.
void TestLinkChecker::hostsNeverSeeMoreThanTheirShare() {
    // Declared before the servers, which are given its address, so that it outlives them.
    ActiveRequests all;
    std::vector<std::unique_ptr<HttpTestServer>> servers;
    QStringList urls;
    Route waiting;
    // The wait makes requests overlap. With instant answers the limits might not be reached, and
    // the test would show little.
    waiting.delayMs = 60;
    for (int k = 1; k <= 3; ++k) {
        servers.push_back(std::make_unique<HttpTestServer>(
            QHostAddress(QStringLiteral("127.0.0.%1").arg(k)), &all));
        servers.back()->setDefaultRoute(waiting);
        // 3 hosts with 12 pages each make 36 URLs, enough to keep every host's share full for a
        // while.
        for (int n = 0; n < 12; ++n)
            urls.append(servers.back()->url("/page" + QByteArray::number(n)));
    }
    LinkCheckLimits limits = testLimits();
    // Less than the 3 * 4 = 12 that the hosts' shares would allow together, so this limit is the
    // one that holds requests back.
    limits.inAll = 6;
    LinkChecker checker(limits);
    const QHash<QString, LinkResult> results = check(checker, urls);

    QCOMPARE(results.size(), urls.size());
    for (const auto &server : servers) {
        QCOMPARE(server->totalRequests(), 12);
        QVERIFY(server->maxActive() <= 4);
    }
    // Compared for equality: the checker must not exceed 6, and must also make full use of them.
    QCOMPARE(all.most, 6);
}

void TestLinkChecker::cancelStopsNewRequestsAtOnce() {
    HttpTestServer server;
    Route waiting;
    waiting.delayMs = 200;
    server.setDefaultRoute(waiting);
    QStringList urls;
    for (int n = 0; n < 20; ++n)
        urls.append(server.url("/page" + QByteArray::number(n)));
    LinkChecker checker(testLimits());
    QSignalSpy checked(&checker, &LinkChecker::checked);
    QSignalSpy finished(&checker, &LinkChecker::finished);
    checker.start(urls);
    // One host takes 4 requests at once, so 4 of the 20 are under way and 16 still wait when the
    // check is cancelled.
    QTRY_COMPARE(server.totalRequests(), 4);

    checker.cancel();
    // Compared without waiting: finished must be emitted before cancel() returns.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!checker.isRunning());
    // Three times the delay of an answer, long enough for late answers to arrive or for waiting
    // requests to be sent by mistake.
    QTest::qWait(600);
    QCOMPARE(server.totalRequests(), 4);
    // The 4 requests under way must not give results after the cancel either.
    QCOMPARE(checked.size(), 0);
    QCOMPARE(finished.size(), 1);
}

void TestLinkChecker::resultsFileRoundTrip() {
    TempWorkDir dir;
    LinkResults results;
    LinkResult moved;
    moved.status = Status::MovedPermanently;
    moved.newUrl = QUrl("https://example.org/new");
    moved.checked = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    LinkResult refused;
    refused.status = Status::CertificateError;
    refused.detail = "The certificate has expired";
    refused.checked = moved.checked;
    // Stored with spaces at the end and looked up without them below, so both must lead to the
    // same entry.
    results.set("http://example.org/old  ", moved);
    results.set("https://expired.example/", refused);
    FileError error;
    QVERIFY(results.save(dir.filePath(".linkfold-links.json"), error));

    // A fresh object, so what it returns can only come from the file.
    LinkResults read;
    QVERIFY(read.load(dir.filePath(".linkfold-links.json"), error));
    QCOMPARE(read.count(), 2);
    const LinkResult back = read.result("http://example.org/old");
    QCOMPARE(back.status, Status::MovedPermanently);
    QCOMPARE(back.newUrl, moved.newUrl);
    QCOMPARE(back.checked, moved.checked);
    QCOMPARE(read.result("https://expired.example/").text(),
             "Certificate error: The certificate has expired");
    // An address without a stored result is not an error; it counts as not checked. An edited URL
    // thus loses its old result.
    QCOMPARE(read.result("http://example.org/edited").status, Status::NotChecked);
}

void TestLinkChecker::malformedResultsFileFails() {
    TempWorkDir dir;
    LinkResults results;
    FileError error;
    // A file that does not exist loads as an empty set of results and is no failure.
    QVERIFY(results.load(dir.filePath(".linkfold-links.json"), error));
    QCOMPARE(results.count(), 0);
    // Breaks off inside the array, as a file cut short would.
    dir.write(".linkfold-links.json", "{\"format\": 1, \"results\": [");
    QVERIFY(!results.load(dir.filePath(".linkfold-links.json"), error));
    // The error must name the file and give a reason, so that a message to the user can tell both.
    QCOMPARE(error.path, dir.filePath(".linkfold-links.json"));
    QVERIFY(!error.reason.isEmpty());
}

QTEST_MAIN(TestLinkChecker)
#include "test_linkchecker.moc"
