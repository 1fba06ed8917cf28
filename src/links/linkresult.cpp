// SPDX-License-Identifier: MIT
#include "links/linkresult.h"

#include <QCoreApplication>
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
        return QCoreApplication::translate("LinkResult", "Not checked");
    case Status::Ok:
        return QCoreApplication::translate("LinkResult", "OK");
    case Status::MovedPermanently:
        return QCoreApplication::translate("LinkResult", "Moved permanently → ") +
               newUrl.toString();
    case Status::MovedTemporarily:
        return QCoreApplication::translate("LinkResult", "Moved temporarily");
    case Status::NotFound:
        return QCoreApplication::translate("LinkResult", "Not found 404");
    case Status::Gone:
        return QCoreApplication::translate("LinkResult", "Gone 410");
    case Status::Forbidden:
        return QCoreApplication::translate("LinkResult", "Forbidden");
    case Status::ServerError:
        return QCoreApplication::translate("LinkResult", "Server error ") + detail;
    case Status::TimedOut:
        return QCoreApplication::translate("LinkResult", "Timed out");
    case Status::NoSuchHost:
        return QCoreApplication::translate("LinkResult", "No such host");
    case Status::ConnectionRefused:
        return QCoreApplication::translate("LinkResult", "Connection refused");
    case Status::CertificateError:
        return withDetail(QCoreApplication::translate("LinkResult", "Certificate error"), detail);
    case Status::Failed:
        return withDetail(QCoreApplication::translate("LinkResult", "Failed"), detail);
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
