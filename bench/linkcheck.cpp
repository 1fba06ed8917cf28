// SPDX-License-Identifier: MIT
#include "linkcheck.h"

#include "httptestserver.h"
#include "interactions.h"
#include "links/linkchecker.h"
#include "probe.h"

#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Hosts = 50;
constexpr int Urls = 2000;
constexpr int AnswerMs = 100;

// The resident memory now, where the peak would keep what the earlier measures left.
double residentMb() {
    // The kernel gives the figure in kB after the six characters of "VmRSS:"; 51200 kB becomes 50
    // MB. Without such a line the result is 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// An even count takes the upper of the two middle values: 1, 2, 3, 4 gives 3. No values give 0,
// which can happen to the busy rounds when the check ends before the first one.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

struct Servers {
    std::vector<std::unique_ptr<HttpTestServer>> hosts;
    QStringList urls;

    Servers() {
        HttpTestServer::Route slow;
        slow.delayMs = AnswerMs;
        for (int k = 1; k <= Hosts; ++k) {
            hosts.push_back(std::make_unique<HttpTestServer>(
                QHostAddress(QStringLiteral("127.0.0.%1").arg(k))));
            hosts.back()->setDefaultRoute(slow);
        }
        // Neighbouring URLs go to different hosts: entries 0 and 50 share the first one, and each
        // host gets 40 of the 2 000.
        for (int n = 0; n < Urls; ++n)
            urls.append(hosts.at(size_t(n % Hosts))->url("/entry" + QByteArray::number(n)));
    }
};

} // namespace

LinkCheckFigures MeasureLinkCheck(Interactions &interactions, int rounds) {
    // The requests must reach the loopback hosts directly. The variables stay unset for the rest
    // of the process.
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        qunsetenv(name);
    LinkCheckFigures figures;
    // 2 000 answers of 100 ms are 200 s of waiting; 32 at once bring that to 6.25 s.
    figures.floorSeconds = double(Urls) * AnswerMs / 1000 / LinkCheckLimits{}.inAll;
    Servers servers;
    std::vector<double> idle;
    for (int round = 0; round < rounds; ++round)
        idle.push_back(interactions.next());
    figures.idleNextMs = median(idle);

    // Read once the servers stand and the idle rounds are over, so that neither counts as memory
    // added by the check.
    const double before = residentMb();
    double most = before;
    {
        LinkChecker checker;
        QObject::connect(&checker, &LinkChecker::checked, &checker, [&] {
            // Reading /proc takes time within the timed stretch, so memory is sampled only at each
            // hundredth answer.
            if (checker.done() % 100 == 0)
                most = std::max(most, residentMb());
        });
        QSignalSpy finished(&checker, &LinkChecker::finished);
        const qint64 started = MonotonicNs();
        checker.start(servers.urls);
        if (!finished.wait(120000) || checker.done() != Urls)
            qFatal("the link check did not finish");
        figures.seconds = double(MonotonicNs() - started) / 1e9;
        figures.addedMb = most - before;
        if (checker.broken() != 0)
            qFatal("the link check found %d broken", checker.broken());
    }

    // A second check serves the busy rounds, so that the clicks slow neither the time nor the
    // memory measured above. The rounds end early if the check does.
    LinkChecker checker;
    QSignalSpy finished(&checker, &LinkChecker::finished);
    checker.start(servers.urls);
    std::vector<double> busy;
    while (checker.isRunning() && int(busy.size()) < rounds)
        busy.push_back(interactions.next());
    figures.busyNextMs = median(busy);
    checker.cancel();
    return figures;
}
