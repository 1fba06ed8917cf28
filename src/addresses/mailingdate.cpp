#include "addresses/mailingdate.h"

const QString NoMailingDate = QStringLiteral("         NONE");

QString MailingDateText(const QDate &date) {
    return QStringLiteral("        %1/%2/%3")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

namespace {

QString withoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}

QString twoCharacters(const QString &part) {
    return part.size() == 1 ? QLatin1Char('0') + part : part;
}

QString yearPart(const QString &part) {
    if (part.startsWith(QLatin1Char('1')) || part.startsWith(QLatin1Char('0')))
        return QLatin1Char('1') + part;
    if (part.startsWith(QLatin1Char('9')))
        return QLatin1Char('0') + part;
    return part;
}

} // namespace

QString MailingDateKey(const QString &mailingDate) {
    const qsizetype first = mailingDate.indexOf(QLatin1Char('/'));
    const qsizetype second = first < 0 ? -1 : mailingDate.indexOf(QLatin1Char('/'), first + 1);
    QString firstPart;
    QString secondPart;
    QString thirdPart = mailingDate;
    if (first >= 0)
        firstPart = twoCharacters(withoutBlanks(mailingDate.left(first)));
    if (second >= 0) {
        secondPart = twoCharacters(withoutBlanks(mailingDate.mid(first + 1, second - first - 1)));
        thirdPart = mailingDate.mid(second + 1);
    }
    return yearPart(withoutBlanks(thirdPart)) + firstPart + secondPart;
}
