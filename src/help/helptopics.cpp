// SPDX-License-Identifier: MIT
#include "help/helptopics.h"

#include <QHash>

#include <iterator>

namespace {

// One page of the help document: its context number and its file name relative to DocumentFolder.
struct TopicPage {
    int context;
    const char *file;
};

// Indexed by context number - 1.
constexpr TopicPage Pages[] = {
    {HelpTopics::Contents, "contents.html"},   {HelpTopics::MainWindow, "mainwindow.html"},
    {HelpTopics::AddingUrls, "addurl.html"},   {HelpTopics::EditingUrls, "editurl.html"},
    {HelpTopics::Comments, "comments.html"},   {HelpTopics::Sorting, "sorting.html"},
    {HelpTopics::Launching, "launching.html"}, {HelpTopics::Passwords, "passwords.html"},
    {HelpTopics::Addresses, "addresses.html"}, {HelpTopics::DataFiles, "datafiles.html"},
    {HelpTopics::Bookmarks, "bookmarks.html"}, {HelpTopics::Finding, "find.html"},
    {HelpTopics::CheckingLinks, "links.html"}, {HelpTopics::KeepingDataSafe, "safety.html"},
};

// The table is built on the first call and shared by later ones. Its keys must equal the windows'
// object names exactly, case included. Several windows may share a topic, so a topic does not lead
// back to one window.
const QHash<QString, int> &formContexts() {
    static const QHash<QString, int> contexts = {
        {QStringLiteral("Form1"), HelpTopics::Contents},
        {QStringLiteral("Form2"), HelpTopics::AddingUrls},
        {QStringLiteral("Form3"), HelpTopics::EditingUrls},
        {QStringLiteral("Form4"), HelpTopics::Comments},
        {QStringLiteral("Form6"), HelpTopics::Passwords},
        {QStringLiteral("Form7"), HelpTopics::Passwords},
        {QStringLiteral("Form8"), HelpTopics::Passwords},
        {QStringLiteral("Form9"), HelpTopics::Addresses},
        {QStringLiteral("Form10"), HelpTopics::Addresses},
        {QStringLiteral("Form11"), HelpTopics::Addresses},
        {QStringLiteral("Form12"), HelpTopics::Contents},
        {QStringLiteral("Form14"), HelpTopics::Sorting},
        {QStringLiteral("Form15"), HelpTopics::Sorting},
        {QStringLiteral("Form16"), HelpTopics::MainWindow},
        {QStringLiteral("Form17"), HelpTopics::MainWindow},
        {QStringLiteral("Form18"), HelpTopics::MainWindow},
        {QStringLiteral("Form19"), HelpTopics::Launching},
        {QStringLiteral("Form20"), HelpTopics::Finding},
        {QStringLiteral("Form22"), HelpTopics::CheckingLinks},
        {QStringLiteral("Form23"), HelpTopics::CheckingLinks},
        {QStringLiteral("Form24"), HelpTopics::Finding},
        {QStringLiteral("importfile"), HelpTopics::Bookmarks},
        {QStringLiteral("exportfile"), HelpTopics::Bookmarks},
    };
    return contexts;
}

// Both url() and contextOfUrl() build addresses from this prefix, which keeps the second able to
// undo the first.
const QString DocumentFolder = QStringLiteral("qrc:/help/doc/");

} // namespace

// Outside any namespace: the resource's registration function is a global one.
static void registerHelpResources() {
    // A linker may leave out the registration of a resource kept in a static library; this call
    // makes sure that it is there.
    Q_INIT_RESOURCE(linkfold_help);
}

namespace HelpTopics {

QList<int> all() {
    QList<int> contexts;
    for (const TopicPage &page : Pages)
        contexts.append(page.context);
    return contexts;
}

// Topics start at 1, which leaves 0 free for "none"; HelpKeys::contextFor relies on that to go on
// to the parent object.
int contextOfForm(const QString &objectName) {
    return formContexts().value(objectName, 0);
}

QUrl url(int context) {
    // The lookup is by position, so Pages must keep the order of the Topic enum without gaps. With
    // its 14 entries, 14 gives Pages[13], "safety.html", while 0 or 15 falls back to Pages[0], the
    // contents.
    const bool known = context >= 1 && context <= int(std::size(Pages));
    return QUrl(DocumentFolder + QLatin1String(Pages[known ? context - 1 : 0].file));
}

int contextOfUrl(const QUrl &url) {
    // A link to a section still finds its page: "find.html#x" in the document folder is compared
    // as "find.html" and gives Finding, 12.
    const QString file = url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).toString();
    for (const TopicPage &page : Pages) {
        if (file == DocumentFolder + QLatin1String(page.file))
            return page.context;
    }
    return 0;
}

// Goes through the global function because the resource macro cannot be expanded inside this
// namespace.
void loadResources() {
    registerHelpResources();
}

} // namespace HelpTopics
