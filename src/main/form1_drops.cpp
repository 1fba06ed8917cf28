// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/rowschange.h"
#include "ui/storabletext.h"
#include "urls/bookmarkentries.h"
#include "urls/form2.h"
#include "urls/urlentry.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QUrl>

namespace {

const QString MozUrlType = QStringLiteral("text/x-moz-url");

// Firefox gives "url\ntitle" pairs in UTF-16.
QList<DroppedLink> mozLinks(const QByteArray &data) {
    QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(data.constData()), data.size() / 2);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.remove(u'\r').split(u'\n');
    QList<DroppedLink> links;
    for (qsizetype k = 0; k < lines.size(); k += 2) {
        if (!lines.at(k).trimmed().isEmpty())
            links.append(
                {lines.at(k).trimmed(), k + 1 < lines.size() ? lines.at(k + 1) : QString()});
    }
    return links;
}

// A plain text is a link when it is one word that starts with a scheme.
QList<DroppedLink> textLink(const QString &text) {
    const QString word = text.trimmed();
    const QUrl url(word, QUrl::StrictMode);
    if (word.isEmpty() || word.contains(QRegularExpression(QStringLiteral("\\s"))) ||
        !url.isValid() || url.scheme().size() < 2)
        return {};
    return {{word, QString()}};
}

QList<DroppedLink> linksIn(const QMimeData *mime) {
    if (!mime)
        return {};
    if (mime->hasFormat(MozUrlType))
        return mozLinks(mime->data(MozUrlType));
    if (mime->hasUrls()) {
        QList<DroppedLink> links;
        for (const QUrl &url : mime->urls())
            links.append({url.toString(QUrl::FullyEncoded), QString()});
        return links;
    }
    return mime->hasText() ? textLink(mime->text()) : QList<DroppedLink>();
}

// The title as a description: no comment marker in it, cut to the field.
QString descriptionOf(const DroppedLink &link) {
    QString title = link.title.simplified().remove(u'*');
    if (title.isEmpty())
        title = link.url;
    return title.left(UrlRecord::DescriptionWidth);
}

// English has no plural forms of its own to translate to: the texts for one are chosen here.
QString heldAlreadyQuestion(qsizetype n) {
    return n == 1 ? Form1::tr("One of these links is already in Linkfold. Add it anyway?")
                  : Form1::tr("%n of these links are already in Linkfold. Add them anyway?",
                              nullptr, int(n));
}

QString pageFullText(qsizetype notAdded) {
    return (notAdded == 1
                ? Form1::tr("Sorry, a page can hold at most %1 URLs: one of the links was not "
                            "added.")
                : Form1::tr("Sorry, a page can hold at most %1 URLs: %n of the links were not "
                            "added.",
                            nullptr, int(notAdded)))
        .arg(AppState::MaxRows);
}

QString addedUrlsText(qsizetype n) {
    return n == 1 ? Form1::tr("Add 1 URL") : Form1::tr("Add %n URLs", nullptr, int(n));
}

} // namespace

void Form1::connectLinkPaste() {
    auto *paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, [this] {
        const QList<DroppedLink> links = linksIn(QGuiApplication::clipboard()->mimeData());
        if (!links.isEmpty() && !refusesChange())
            bringInLinks(links);
    });
}

void Form1::dragEnterEvent(QDragEnterEvent *event) {
    dragMoveEvent(event);
}

void Form1::dragMoveEvent(QDragMoveEvent *event) {
    if (linksIn(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event) {
    const QList<DroppedLink> links = linksIn(event->mimeData());
    if (links.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drag ends before any dialog opens: the source waits for it.
    QMetaObject::invokeMethod(
        this,
        [this, links] {
            if (!refusesChange())
                bringInLinks(links);
        },
        Qt::QueuedConnection);
}

void Form1::bringInLinks(const QList<DroppedLink> &links) {
    const QList<DroppedLink> accepted = acceptableLinks(links);
    if (accepted.isEmpty())
        return;
    if (links.size() > 1) {
        appendLinks(accepted);
        return;
    }
    Form2 &dialog = addUrlDialog();
    dialog.presetEntry(accepted.first().url, descriptionOf(accepted.first()));
    runModal(&dialog);
}

// The links Linkfold can hold; the others are told about in one message.
QList<DroppedLink> Form1::acceptableLinks(const QList<DroppedLink> &links) {
    QList<DroppedLink> accepted;
    QStringList refusals;
    for (const DroppedLink &link : links) {
        const QString unstorable = UnstorableCharacters(link.url + descriptionOf(link));
        if (!HasImportableScheme(link.url))
            refusals.append(tr("%1: Linkfold does not open URLs of this kind.").arg(link.url));
        else if (link.url.size() > UrlRecord::UrlWidth)
            refusals.append(tr("%1…: the URL is longer than %2 characters.")
                                .arg(link.url.left(60))
                                .arg(UrlRecord::UrlWidth));
        else if (!unstorable.isEmpty())
            refusals.append(tr("%1: these characters cannot be stored: %2.")
                                .arg(link.url.left(60), unstorable));
        else
            accepted.append(link);
    }
    if (!refusals.isEmpty())
        Messages::exclamation(this, tr("Add URL"),
                              tr("These links were not added:\n%1").arg(refusals.join(u'\n')));
    return accepted;
}

// Several links are appended in one step, those already in Linkfold only when asked for.
void Form1::appendLinks(const QList<DroppedLink> &links) {
    QSet<QString> held =
        NormalizedUrlsOfPages(m_pages, m_state, m_page.records(), m_state.CurrentPage);
    QList<DroppedLink> fresh;
    QList<DroppedLink> same;
    for (const DroppedLink &link : links) {
        const QString normalized = NormalizedUrl(link.url);
        (held.contains(normalized) ? same : fresh).append(link);
        held.insert(normalized);
    }
    if (!same.isEmpty() &&
        Messages::askYesNo(this, tr("Add URL"), heldAlreadyQuestion(same.size()), QMessageBox::No))
        fresh.append(same);
    const int room = AppState::MaxRows - m_page.rows();
    if (fresh.size() > room) {
        Messages::exclamation(this, tr("Add URL"), pageFullText(fresh.size() - room));
        fresh.resize(room);
    }
    if (fresh.isEmpty())
        return;
    const QList<UrlRecord> before = m_page.records();
    QList<UrlRecord> after = before;
    for (const DroppedLink &link : fresh) {
        UrlRecord record;
        record.Description = descriptionOf(link);
        record.Url = link.url;
        record.AssociatedPassword = NoneIfEmpty(QString());
        record.AssociatedEmail = NoneIfEmpty(QString());
        after.append(record);
    }
    changeRows(RowsChange<UrlRecord>::reset(m_page, *m_table, addedUrlsText(fresh.size()), before,
                                            after, m_state.CurrentPage));
}
