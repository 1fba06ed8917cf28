// SPDX-License-Identifier: MIT
#include "help/helpwindow.h"
#include "ui_helpwindow.h"

#include "help/helptopics.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::HelpWindow>()) {
    HelpTopics::loadResources();
    ui->setupUi(this);
    connect(ui->contentsButton, &QPushButton::clicked, this,
            [this] { showTopic(HelpTopics::Contents); });
    connect(ui->backButton, &QPushButton::clicked, ui->browser, &QTextBrowser::backward);
    connect(ui->forwardButton, &QPushButton::clicked, ui->browser, &QTextBrowser::forward);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->browser, &QTextBrowser::backwardAvailable, ui->backButton,
            &QPushButton::setEnabled);
    connect(ui->browser, &QTextBrowser::forwardAvailable, ui->forwardButton,
            &QPushButton::setEnabled);
    connect(ui->browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    ui->backButton->setEnabled(false);
    ui->forwardButton->setEnabled(false);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    ui->browser->document()->setDocumentMargin(10);
    applyPaletteColours();
}

// The pages name no colour of their own: a dark palette gives dark pages with light text.
void HelpWindow::applyPaletteColours() {
    const QPalette &palette = this->palette();
    const auto colour = [&palette](QPalette::ColorRole role) {
        return palette.color(QPalette::Active, role).name();
    };
    ui->browser->document()->setDefaultStyleSheet(
        QStringLiteral("body { color: %1; background-color: %2; }"
                       "h1, h2, a { color: %3; }"
                       "td, th { border-color: %4; }"
                       "th { background-color: %5; color: %6; }"
                       "p.note { background-color: %7; color: %8; }")
            .arg(colour(QPalette::Text), colour(QPalette::Base), colour(QPalette::Link),
                 colour(QPalette::Mid), colour(QPalette::AlternateBase), colour(QPalette::Text),
                 colour(QPalette::ToolTipBase), colour(QPalette::ToolTipText)));
    if (!ui->browser->source().isEmpty())
        ui->browser->reload();
}

void HelpWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPaletteColours();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showTopic(int context) {
    const QUrl url = HelpTopics::url(context);
    if (ui->browser->source() == url)
        ui->browser->verticalScrollBar()->setValue(0);
    else
        ui->browser->setSource(url);
    present();
}

int HelpWindow::currentTopic() const {
    return HelpTopics::contextOfUrl(ui->browser->source());
}

void HelpWindow::present() {
    // Every other window is blocked while a modal one is open; the help then has to be modal
    // too, on top of it, to be read. The modality can only change while the window is hidden.
    QWidget *modal = QApplication::activeModalWidget();
    const bool overModal = modal && modal != this;
    if (overModal && windowModality() != Qt::ApplicationModal) {
        hide();
        setWindowModality(Qt::ApplicationModal);
    } else if (!overModal && isHidden()) {
        setWindowModality(Qt::NonModal);
    }
    if (!m_placed)
        place();
    show();
    raise();
    activateWindow();
}

// At the right of the screen, beside the main window rather than over it where there is room.
void HelpWindow::place() {
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QRect area = screen->availableGeometry();
    resize(QSize(720, 640).boundedTo(area.size() - QSize(40, 40)));
    move(area.right() - width() - 20, area.top() + (area.height() - height()) / 2);
    m_placed = true;
}

void HelpWindow::updateTitle() {
    const QString topic = ui->browser->documentTitle();
    setWindowTitle(topic.isEmpty() ? tr("Linkfold Help") : tr("Linkfold Help - %1").arg(topic));
}
