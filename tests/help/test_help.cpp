// SPDX-License-Identifier: MIT
#include "addresses/addressdialogs.h"
#include "addresses/form9.h"
#include "data/appstate.h"
#include "help/appicon.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "passwords/form6.h"
#include "passwords/passworddialogs.h"
#include "tempworkdir.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Tests the help from two sides: the pages as Qt renders them, and the window that shows them. The
// page tests load topics into a QTextBrowser and walk the finished document for links, tables and
// colours, so they judge what a reader gets and not the HTML source. The window tests press F1 in
// a real Form1 or in a dialog beside it, then look for the HelpWindow among that form's children.
// initTestCase has to run first, because it loads the resources the pages come from. Tests that
// build a Form1 create a TempWorkDir before it.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageIsReadableInTheDesktopsColours_data();
    void everyPageIsReadableInTheDesktopsColours();
    void everyTopicHasATitleAndLeadsBackToTheContents();
    void contentsLinksEveryTopic();
    void noLinkIsBroken();
    void windowIconComesFromTheProgramsIcon();
    void bookTopicsListTheButtonsKeys_data();
    void bookTopicsListTheButtonsKeys();
    void dataFilesTopicTellsTheLimitsTheProgramKeeps();

    void contentsOpensTopicOneEveryTime();
    void buttonsMoveThroughTheTopics();
    void helpKeyOpensTheTopicOfEachWindow_data();
    void helpKeyOpensTheTopicOfEachWindow();
    void helpKeyInTheMainWindowOpensTheContents();
    void helpKeyInTheAboutBoxOpensTheContents();
    void helpKeyInAModalDialogOpensTheHelpOverIt();
    void helpKeyInAMessageUsesTheWindowThatShowedIt();
    void helpKeyDoesNothingOnceTheMainWindowIsGone();
    void helpKeyAnswersForItsOwnMainWindow_data();
    void helpKeyAnswersForItsOwnMainWindow();
};

namespace {

// Walks the rendered document fragment by fragment. A link whose text changes format partway gives
// several fragments with the same target, hence the removal of duplicates. Targets are resolved
// against the page's own address, so relative links come out in the form that HelpTopics::url()
// has as a string and can be compared with it.
QStringList linksOf(const QUrl &url) {
    QTextBrowser browser;
    browser.setSource(url);
    QStringList links;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // An anchor may only mark a place in the page, with a name and no target; such anchors
            // are not links.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links.append(url.resolved(QUrl(format.anchorHref())).toString());
        }
    }
    links.removeDuplicates();
    return links;
}

// Gives the page's HTML title, which is empty if the page has none or could not be loaded.
QString titleOf(int context) {
    QTextBrowser browser;
    browser.setSource(HelpTopics::url(context));
    return browser.documentTitle();
}

// Searches the form's whole object tree and gives null if no help window is in it. That the search
// stays within one form is what lets helpKeyAnswersForItsOwnMainWindow tell the help of two main
// windows apart.
HelpWindow *helpOf(const Form1 &form) {
    return form.findChild<HelpWindow *>();
}

QString helpTitle(const QString &topic) {
    return QStringLiteral("Linkfold Help - ") + topic;
}

// Selects from the first to the last position in the cell. A cell with several paragraphs has
// separator characters in its selected text; simplified() turns these and any run of white space
// into single spaces, so the layout of the HTML does not affect comparisons.
QString cellText(QTextTable *table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().simplified();
}

// Caption and key of each row of the topic's table whose heading has a column "Key".
QMap<QString, QString> keysInTopic(int context) {
    QTextBrowser browser;
    browser.setSource(HelpTopics::url(context));
    QMap<QString, QString> keys;
    // Looks only at frames directly in the page's root frame; a table nested inside another one is
    // not found.
    for (QTextFrame *frame : browser.document()->rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        // The cast gives null for frames that are not tables, and the column count is tested
        // before a heading cell is read. "Key" must head the second column of a table with three
        // or more columns.
        if (!table || table->columns() < 3 || cellText(table, 0, 1) != QLatin1String("Key"))
            continue;
        // Row 0 is the heading. A caption that occurs twice keeps the key of its last row.
        for (int row = 1; row < table->rows(); ++row)
            keys.insert(cellText(table, row, 0), cellText(table, row, 1));
    }
    return keys;
}

// Maps the text of each push button in the window to the key of a shortcut found beneath that
// button. A button without one is kept with an empty string, so that the caller can notice it.
// Keys are in the platform's native notation, which the help pages must match letter for letter.
QMap<QString, QString> keysOfButtons(const QWidget *window) {
    QMap<QString, QString> keys;
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        const QShortcut *shortcut = button->findChild<QShortcut *>();
        keys.insert(button->text(),
                    shortcut ? shortcut->key().toString(QKeySequence::NativeText) : QString());
    }
    return keys;
}

// The dark scheme of a desktop theme, as qt6ct's "darker" gives it.
QPalette darkPalette() {
    // Roles not set below keep what a default-constructed palette gives them.
    QPalette palette;
    const QColor window(0x2e, 0x2f, 0x30), base(0x1e, 0x1e, 0x1e), text(0xd3, 0xd3, 0xd3);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Mid, QColor(0x58, 0x58, 0x58));
    palette.setColor(QPalette::Link, QColor(0x6e, 0xa8, 0xff));
    palette.setColor(QPalette::ToolTipBase, QColor(0x3b, 0x3b, 0x30));
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// Relative luminance of an sRGB colour: each channel is made linear, then weighted by how bright
// the eye finds it. The weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor &colour) {
    // The sRGB curve is a straight line near black and a power curve above it.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The contrast ratio of the web's accessibility guidelines, 1 to 21.
double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, and equal colours give
    // 1. For the dark palette, text of luminance about 0.65 on a base of about 0.013 gives roughly
    // 0.70 / 0.063, or 11.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each piece of text of the page with its colour and what lies behind it.
QStringList poorlyReadable(const QTextBrowser &browser) {
    // Read at the time of the call, so a palette set on the window after it was built counts here.
    const QPalette &palette = browser.palette();
    QStringList poor;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const QTextTable *table = cursor.currentTable();
        // The background is looked up from the inside out: the fragment's own, then the
        // paragraph's, then the table cell's, and at last the palette's Base. This step settles
        // the middle two, which are the same for every fragment of the block.
        QBrush behind = block.blockFormat().background();
        if (behind.style() == Qt::NoBrush && table)
            behind = table->cellAt(cursor).format().background();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // White space shows no letters, so its colour cannot make it hard to read.
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Text without a colour of its own is drawn in the palette's Text colour. A page that
            // sets a background but no text colour can thus pass in one scheme and fail in the
            // other.
            const QColor text = format.foreground().style() == Qt::NoBrush
                                    ? palette.color(QPalette::Text)
                                    : format.foreground().color();
            const QBrush own = format.background();
            const QColor back = own.style() != Qt::NoBrush      ? own.color()
                                : behind.style() != Qt::NoBrush ? behind.color()
                                                                : palette.color(QPalette::Base);
            // 4.5 is the guidelines' minimum for text of normal size. It is a narrow line: #777777
            // on white gives about 4.48 and is reported, while #767676 gives about 4.54 and
            // passes.
            if (contrast(text, back) < 4.5)
                poor.append(QStringLiteral("\"%1\" %2 on %3")
                                .arg(fragment.text().left(30), text.name(), back.name()));
        }
    }
    return poor;
}

} // namespace

void TestHelp::initTestCase() {
    HelpTopics::loadResources();
}

// The first row takes the application's palette as it is when the test runs; only the second is
// fixed here.
void TestHelp::everyPageIsReadableInTheDesktopsColours_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << darkPalette();
}

// The palette may change while the window is open, as a theme changes.
void TestHelp::everyPageIsReadableInTheDesktopsColours() {
    QFETCH(QPalette, palette);
    HelpWindow window;
    // A page is already on show when the palette changes, which makes this a change in an open
    // window and not a window built with the new colours.
    window.showTopic(HelpTopics::Contents);
    window.setPalette(palette);
    auto *browser = window.findChild<QTextBrowser *>();
    for (const int context : HelpTopics::all()) {
        window.showTopic(context);
        // Gathers the unreadable pieces of a page before failing, so that one message names them
        // together with their colours.
        const QStringList poor = poorlyReadable(*browser);
        QVERIFY2(poor.isEmpty(),
                 qPrintable(HelpTopics::url(context).toString() + ": " + poor.join("; ")));
    }
}

void TestHelp::everyTopicHasATitleAndLeadsBackToTheContents() {
    const QString contents = HelpTopics::url(HelpTopics::Contents).toString();
    for (const int context : HelpTopics::all()) {
        const QUrl url = HelpTopics::url(context);
        // A colon before the path turns the page's address into the name under which QFile finds a
        // Qt resource. This tells a missing page apart from one that merely lacks a title.
        QVERIFY2(QFile::exists(":" + url.path()), qPrintable(url.toString()));
        QVERIFY2(!titleOf(context).isEmpty(), qPrintable(url.toString()));
        if (context != HelpTopics::Contents)
            QVERIFY2(linksOf(url).contains(contents), qPrintable(url.toString()));
    }
}

void TestHelp::contentsLinksEveryTopic() {
    // Links are compared by context number. The contents page itself is left out below, as it need
    // not link to itself.
    QSet<int> linked;
    for (const QString &link : linksOf(HelpTopics::url(HelpTopics::Contents)))
        linked.insert(HelpTopics::contextOfUrl(QUrl(link)));
    for (const int context : HelpTopics::all()) {
        if (context != HelpTopics::Contents)
            QVERIFY2(linked.contains(context), qPrintable(HelpTopics::url(context).toString()));
    }
}

void TestHelp::noLinkIsBroken() {
    for (const int context : HelpTopics::all()) {
        // A context of 0 is taken as "no such topic". The rule covers every target on a page, so
        // any link for which contextOfUrl gives 0 fails here, wherever it points.
        for (const QString &link : linksOf(HelpTopics::url(context)))
            QVERIFY2(HelpTopics::contextOfUrl(QUrl(link)) != 0,
                     qPrintable(HelpTopics::url(context).toString() + " -> " + link));
    }
}

// The books are read and written whole, with no bound of their own, and text the files cannot
// hold is refused where it is typed.
void TestHelp::dataFilesTopicTellsTheLimitsTheProgramKeeps() {
    QTextBrowser browser;
    browser.setSource(HelpTopics::url(HelpTopics::DataFiles));
    // Line breaks in the page may fall anywhere inside a phrase, so white space is evened out
    // before the phrases are searched for.
    const QString text = browser.toPlainText().simplified();
    // The numbers come from the program's constants: whoever changes a limit there makes this test
    // fail until the help page says the same.
    QVERIFY(text.contains(QStringLiteral("at most %1 pages and %2 entries on a page")
                              .arg(AppState::MaxPages)
                              .arg(AppState::MaxRows)));
    // "%1" stands in the phrase twice, and a single arg() replaces both.
    QVERIFY(text.contains(
        QStringLiteral("the first %1 passwords and the first %1 names").arg(AppState::MaxChoices)));
    QVERIFY(text.contains("The password book and the address book show every row of their files"));
    // The page must not speak of a row limit for the books, nor of characters replaced by a
    // question mark.
    QVERIFY2(!text.contains(QRegularExpression("\\d+ rows in each book")), qPrintable(text));
    QVERIFY2(!text.contains("stored as \"?\""), qPrintable(text));
}

void TestHelp::windowIconComesFromTheProgramsIcon() {
    TempWorkDir dir;
    // Cleared first, so that an icon found later was set by this form and is not left over from
    // before.
    QApplication::setWindowIcon(QIcon());
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Set once the window's contents are painted.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!form.windowIcon().isNull());
    const QIcon icon = QApplication::windowIcon();
    // Drawn at each size asked for, not blank: the corner is transparent and the middle is not.
    for (const int size : {16, 64}) {
        const QImage image = icon.pixmap(size).toImage();
        // Measured on the image in pixels, so a picture smaller than the size asked for fails as
        // well.
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
    // The dialog sets no icon, so this checks what a child window gets without doing anything for
    // it.
    QDialog dialog(&form);
    QVERIFY(!dialog.windowIcon().isNull());
    // Pictures of its own at the sizes Qt draws an SVG at for a frame, each the SVG's.
    const QList<QSize> sizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    // Compares the order too: the sizes must be reported from small to large.
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize &size : sizes) {
        // Both pictures are brought to the same pixel format, since images in different formats
        // can compare as unequal even when they look alike.
        const QImage picture =
            icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = LinkfoldIcon().pixmap(size).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(picture, drawn);
    }
}

void TestHelp::bookTopicsListTheButtonsKeys_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("topic");
    QTest::newRow("Passwords") << "Form6" << int(HelpTopics::Passwords);
    QTest::newRow("Email Addresses") << "Form9" << int(HelpTopics::Addresses);
}

void TestHelp::bookTopicsListTheButtonsKeys() {
    QFETCH(QString, window);
    QFETCH(int, topic);
    TempWorkDir dir;
    Form1 form;
    AppState &state = form.state();
    // Declared after the form, so the book window is destroyed before the form and the state that
    // was taken from it.
    std::unique_ptr<QWidget> book;
    if (window == "Form6")
        book = std::make_unique<Form6>(state, *new PasswordDialogs(&form), &form);
    else
        book = std::make_unique<Form9>(state, *new AddressDialogs(&form), form.launcher(), &form);
    // The book is not shown first; its buttons and their shortcuts must be there once it is
    // constructed.
    const QMap<QString, QString> keys = keysOfButtons(book.get());
    // An empty value comes from a button without a shortcut. Checking it apart keeps a help row
    // with an empty key from matching such a button.
    QVERIFY(!keys.values().contains(QString()));
    // The maps must be equal both ways: a button missing from the help fails, and so does a help
    // row with no button.
    QCOMPARE(keysInTopic(topic), keys);
}

void TestHelp::contentsOpensTopicOneEveryTime() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    auto *contents = control<QAction>(&form, "contents");
    contents->trigger();
    HelpWindow *help = helpOf(form);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentTopic(), int(HelpTopics::Contents));
    QCOMPARE(help->windowTitle(), helpTitle("Contents"));

    auto *browser = control<QTextBrowser>(help, "browser");
    // Moves the browser directly, past showTopic(). The window must therefore take its current
    // topic from the page the browser shows and not from the last topic asked for.
    browser->setSource(HelpTopics::url(HelpTopics::DataFiles));
    QCOMPARE(help->currentTopic(), int(HelpTopics::DataFiles));
    // The same pointer is used after closing, so closing must hide the window and not delete it.
    help->close();
    contents->trigger();
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentTopic(), int(HelpTopics::Contents));

    // Already on the contents, scrolled down: Contents shows its top again.
    help->resize(300, 200);
    // The small window makes the page longer than the view, but the layout may settle later, hence
    // the wait. With nothing to scroll, the check for the top would pass without proving anything.
    QTRY_VERIFY(browser->verticalScrollBar()->maximum() > 0);
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    contents->trigger();
    QCOMPARE(help->currentTopic(), int(HelpTopics::Contents));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    // Four uses of Contents must have shared one window instead of adding new ones.
    QCOMPARE(form.findChildren<HelpWindow *>().size(), 1);
}

void TestHelp::buttonsMoveThroughTheTopics() {
    HelpWindow help;
    help.showTopic(HelpTopics::Contents);
    auto *back = control<QPushButton>(&help, "backButton");
    auto *forward = control<QPushButton>(&help, "forwardButton");
    // With one page in the history there is nowhere to go in either direction.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    help.showTopic(HelpTopics::Sorting);
    QCOMPARE(help.windowTitle(), helpTitle("Sorting"));
    QVERIFY(back->isEnabled());
    // The history is now Contents, Sorting. Going back leaves Sorting ahead, which is what must
    // enable the forward button.
    back->click();
    QCOMPARE(help.currentTopic(), int(HelpTopics::Contents));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(help.currentTopic(), int(HelpTopics::Sorting));
    control<QPushButton>(&help, "contentsButton")->click();
    QCOMPARE(help.currentTopic(), int(HelpTopics::Contents));
    control<QPushButton>(&help, "closeButton")->click();
    QVERIFY(help.isHidden());
}

// Each row pairs a window's object name with the title of the topic that F1 must open there.
// Windows on the same subject share a topic, such as the password book and its two editing
// dialogs.
void TestHelp::helpKeyOpensTheTopicOfEachWindow_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("topic");
    const QString pages = "The main window and pages";
    const QString passwords = "The password book";
    const QString addresses = "The address book and sending mail";
    QTest::newRow("Add URL") << "Form2"
                             << "Adding a URL";
    QTest::newRow("Edit URL") << "Form3"
                              << "Editing a URL";
    QTest::newRow("comment editor") << "Form4"
                                    << "Comments";
    QTest::newRow("Passwords") << "Form6" << passwords;
    QTest::newRow("Add New Password") << "Form7" << passwords;
    QTest::newRow("Edit Password") << "Form8" << passwords;
    QTest::newRow("Email Addresses") << "Form9" << addresses;
    QTest::newRow("Add New E-Mail Address") << "Form10" << addresses;
    QTest::newRow("Edit E-Mail Address") << "Form11" << addresses;
    QTest::newRow("Sort Passwords") << "Form14"
                                    << "Sorting";
    QTest::newRow("Sort Addresses") << "Form15"
                                    << "Sorting";
    QTest::newRow("Add New Page") << "Form16" << pages;
    QTest::newRow("Rename Page") << "Form17" << pages;
    QTest::newRow("page picker") << "Form18" << pages;
    QTest::newRow("browser locator") << "Form19"
                                     << "Launching URLs and choosing the browser";
    QTest::newRow("Find") << "Form20"
                          << "Finding a URL";
    QTest::newRow("Find Duplicates") << "Form24"
                                     << "Finding a URL";
    QTest::newRow("Check Links") << "Form22"
                                 << "Checking links";
    QTest::newRow("Link Check Results") << "Form23"
                                        << "Checking links";
    const QString bookmarks = "Importing and exporting bookmarks";
    // The two file dialogs have object names of their own and are looked up like the numbered
    // forms.
    QTest::newRow("bookmark file to import") << "importfile" << bookmarks;
    QTest::newRow("bookmark file to export") << "exportfile" << bookmarks;
}

void TestHelp::helpKeyOpensTheTopicOfEachWindow() {
    QFETCH(QString, form);
    QFETCH(QString, topic);
    TempWorkDir dir;
    Form1 main;
    main.show();
    QDialog dialog(&main);
    // A plain dialog with nothing but the name is enough, so the topic must follow from the object
    // name and not from the class or the contents.
    dialog.setObjectName(form);
    auto *edit = new QLineEdit(&dialog);
    dialog.show();
    // The key goes to a child with an input field, which is where the focus would be, and not to
    // the dialog itself.
    QTest::keyClick(edit, Qt::Key_F1);
    HelpWindow *help = helpOf(main);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), helpTitle(topic));
    // The dialog was opened without being modal, so the help must not block it or the main window.
    QCOMPARE(help->windowModality(), Qt::NonModal);
}

void TestHelp::helpKeyInTheMainWindowOpensTheContents() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QTest::keyClick(control<QListView>(&form, "List2"), Qt::Key_F1);
    QVERIFY(helpOf(form) && helpOf(form)->isVisible());
    QCOMPARE(helpOf(form)->currentTopic(), int(HelpTopics::Contents));
    // The main window's topic stays the contents after Contents was used.
    control<QAction>(&form, "contents")->trigger();
    // Moves the help off the contents, so that the check after F1 cannot pass on a page left from
    // before.
    helpOf(form)->showTopic(HelpTopics::Comments);
    QTest::keyClick(control<QListView>(&form, "List1"), Qt::Key_F1);
    QCOMPARE(helpOf(form)->currentTopic(), int(HelpTopics::Contents));
}

void TestHelp::helpKeyInTheAboutBoxOpensTheContents() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    // The step only records what it sees, and the checks follow after the box is closed. A failing
    // QCOMPARE inside the lambda would return from the lambda alone, and the test would go on.
    int topic = 0;
    bool helpOnTop = false;
    ModalDriver driver;
    driver
        .window("Form12",
                [&](QWidget *box) {
                    QTest::keyClick(control<QWidget>(box, "Label1"), Qt::Key_F1);
                    topic = helpOf(form)->currentTopic();
                    // The box is modal and blocks windows outside it, so the help is usable only
                    // if it becomes the active modal window itself.
                    helpOnTop = QApplication::activeModalWidget() == helpOf(form);
                    // The help has to go first: while it is modal on top, the box beneath it would
                    // not get the click that closes it.
                    helpOf(form)->close();
                    QTest::mouseClick(control<QWidget>(box, "Label1"), Qt::LeftButton);
                })
        .start();
    // The driver is started before this, because the step has to run while the box is open.
    control<QAction>(&form, "about")->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(topic, int(HelpTopics::Contents));
    QVERIFY(helpOnTop);
}

void TestHelp::helpKeyInAModalDialogOpensTheHelpOverIt() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    // Open beside the main window first: the help must come over the dialog all the same.
    control<QAction>(&form, "contents")->trigger();
    HelpWindow *help = helpOf(form);
    QDialog dialog(&form);
    // Takes the password book's name, which decides the topic checked at the end.
    dialog.setObjectName("Form6");
    auto *edit = new QLineEdit(&dialog);
    QWidget *onTopWithHelp = nullptr;
    QWidget *onTopAfterHelp = nullptr;
    ModalDriver driver;
    driver
        .window("Form6",
                [&](QWidget *shown) {
                    QTest::keyClick(edit, Qt::Key_F1);
                    // Qt gives the modal window on top. It is read again once the help is closed,
                    // when the dialog must have its place back and be usable as before.
                    onTopWithHelp = QApplication::activeModalWidget();
                    help->close();
                    onTopAfterHelp = QApplication::activeModalWidget();
                    // Closes the dialog, so that runModal() can return and the checks can run.
                    static_cast<QDialog *>(shown)->reject();
                })
        .start();
    form.runModal(&dialog);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(onTopWithHelp, help);
    QCOMPARE(onTopAfterHelp, &dialog);
    QCOMPARE(help->windowTitle(), helpTitle("The password book"));

    // Back in the main window the help opens beside it again, not modal.
    QTest::keyClick(control<QListView>(&form, "List1"), Qt::Key_F1);
    QVERIFY(help->isVisible());
    // The same window was modal a moment ago, so its modality must have been reset for this
    // showing.
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestHelp::helpKeyInAMessageUsesTheWindowThatShowedIt() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QDialog dialog(&form);
    dialog.setObjectName("Form9");
    dialog.show();
    QString title;
    // With no delay, the timer fires as soon as the message runs its event loop, while the box is
    // open. If no box is active then, the title stays empty and the last comparison fails.
    QTimer::singleShot(0, &form, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QTest::keyClick(box, Qt::Key_F1);
            title = helpOf(form)->windowTitle();
            helpOf(form)->close();
        }
    });
    ModalDriver driver;
    driver.message("Send E-mail", "Please select who you would like to send e-mail to.").start();
    // The message is given the dialog as its window. The box has no topic name from this test, so
    // the topic must be that of the dialog, Form9.
    Messages::exclamation(&dialog, "Send E-mail",
                          "Please select who you would like to send e-mail to.");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(title, helpTitle("The address book and sending mail"));
}

void TestHelp::helpKeyDoesNothingOnceTheMainWindowIsGone() {
    TempWorkDir dir;
    {
        // The form lives only in this block and is destroyed before the key is pressed.
        Form1 form;
        form.show();
    }
    QDialog dialog;
    // A name that does have a topic while a main window exists, so the missing help can only be
    // due to the missing form.
    dialog.setObjectName("Form2");
    auto *edit = new QLineEdit(&dialog);
    dialog.show();
    QTest::keyClick(edit, Qt::Key_F1);
    // Without a form to search, a help window left without a parent would show up among the
    // top-level windows.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<HelpWindow *>(window));
}

void TestHelp::helpKeyAnswersForItsOwnMainWindow_data() {
    QTest::addColumn<int>("pressedIn");
    QTest::newRow("first window") << 0;
    QTest::newRow("second window") << 1;
}

// Two main windows in one process, each with a dialog of its own open beside it.
void TestHelp::helpKeyAnswersForItsOwnMainWindow() {
    QFETCH(int, pressedIn);
    TempWorkDir dir;
    // Two programs, each on a folder of its own.
    QVERIFY(QDir(dir.path()).mkdir("second"));
    // Given no folder, this one works in the temporary directory; the second gets the folder made
    // above.
    Form1 first;
    Form1 second(dir.filePath("second"));
    const QList<Form1 *> forms = {&first, &second};
    QList<QLineEdit *> edits;
    for (Form1 *form : forms) {
        form->show();
        // Belongs to its form and is deleted with it.
        auto *dialog = new QDialog(form);
        dialog->setObjectName("Form9");
        edits.append(new QLineEdit(dialog));
        dialog->show();
    }
    // The first key opens the contents for the main window and the second must turn the same help
    // to the dialog's topic, as the title checked at the end shows.
    QTest::keyClick(control<QListView>(forms.at(pressedIn), "List1"), Qt::Key_F1);
    QTest::keyClick(edits.at(pressedIn), Qt::Key_F1);
    for (int k = 0; k < 2; ++k) {
        HelpWindow *help = helpOf(*forms.at(k));
        // The other form may have no help window or a hidden one; either counts as not answering.
        QCOMPARE(help && help->isVisible(), k == pressedIn);
    }
    QCOMPARE(helpOf(*forms.at(pressedIn))->windowTitle(),
             helpTitle("The address book and sending mail"));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
