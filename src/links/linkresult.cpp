#include "links/linkresult.h"

#include <iterator>

namespace {

using Status = LinkResult::Status;

struct StatusName {
    Status status;
    const char *name;
};

constexpr StatusName Names[] = {
    {Status::NotChecked, "notChecked"},
    {Status::Ok, "ok"},
    {Status::MovedPermanently, "movedPermanently"},
    {Status::MovedTemporarily, "movedTemporarily"},
    {Status::NotFound, "notFound"},
    {Status::Gone, "gone"},
    {Status::Forbidden, "forbidden"},
    {Status::ServerError, "serverError"},
    {Status::TimedOut, "timedOut"},
    {Status::NoSuchHost, "noSuchHost"},
    {Status::ConnectionRefused, "connectionRefused"},
    {Status::CertificateError, "certificateError"},
    {Status::Failed, "failed"},
};

QString withDetail(const QString &text, const QString &detail) {
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}

} // namespace

bool LinkResult::isProblem() const {
    return status != Status::NotChecked && status != Status::Ok &&
           status != Status::MovedTemporarily;
}

bool LinkResult::needsCheck() const {
    return status == Status::NotChecked || (isProblem() && status != Status::MovedPermanently);
}

QString LinkResult::text() const {
    switch (status) {
    case Status::NotChecked:
        return QStringLiteral("Not checked");
    case Status::Ok:
        return QStringLiteral("OK");
    case Status::MovedPermanently:
        return QStringLiteral("Moved permanently → ") + newUrl.toString();
    case Status::MovedTemporarily:
        return QStringLiteral("Moved temporarily");
    case Status::NotFound:
        return QStringLiteral("Not found 404");
    case Status::Gone:
        return QStringLiteral("Gone 410");
    case Status::Forbidden:
        return QStringLiteral("Forbidden");
    case Status::ServerError:
        return QStringLiteral("Server error ") + detail;
    case Status::TimedOut:
        return QStringLiteral("Timed out");
    case Status::NoSuchHost:
        return QStringLiteral("No such host");
    case Status::ConnectionRefused:
        return QStringLiteral("Connection refused");
    case Status::CertificateError:
        return withDetail(QStringLiteral("Certificate error"), detail);
    case Status::Failed:
        return withDetail(QStringLiteral("Failed"), detail);
    }
    return {};
}

QString LinkResult::statusName(Status status) {
    for (const StatusName &entry : Names)
        if (entry.status == status)
            return QString::fromLatin1(entry.name);
    return {};
}

LinkResult::Status LinkResult::statusFromName(const QString &name) {
    for (const StatusName &entry : Names)
        if (name == QLatin1String(entry.name))
            return entry.status;
    return Status::NotChecked;
}
