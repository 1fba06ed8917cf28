// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

// What one check of a URL found.
struct LinkResult {
    enum class Status {
        NotChecked,
        Ok,
        MovedPermanently,
        MovedTemporarily,
        NotFound,
        Gone,
        Forbidden,
        ServerError,
        TimedOut,
        NoSuchHost,
        ConnectionRefused,
        CertificateError,
        // Anything else that keeps the page from being reached: a redirect loop, a dropped
        // connection, another client error. `detail` tells which.
        Failed,
    };

    Status status = Status::NotChecked;
    // The HTTP status or the certificate's fault, where the result names one.
    QString detail;
    // Where the redirects ended, for a moved page.
    QUrl newUrl;
    QDateTime checked;

    // Whether the user should look at the entry: not for a page that answers, nor for one that
    // was not checked.
    bool isProblem() const;
    // Whether a second run checks the URL again: never checked, or not answering last time.
    bool needsCheck() const;
    // "OK", "Moved permanently → URL", "Not found 404", "Certificate error: reason", ...
    QString text() const;

    // The status's name in the results file.
    static QString statusName(Status status);
    static Status statusFromName(const QString &name);
};
