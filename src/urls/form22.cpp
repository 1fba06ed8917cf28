// SPDX-License-Identifier: MIT
#include "urls/form22.h"
#include "ui_form22.h"

#include "ui/dialogwindow.h"

// Lets the user choose which entries to check, then turns the same window into a progress display.
// Check and Last Results are passed on as signals; the check itself is reported back through
// checkStarted(), then showProgress(), then checkEnded(). Between the first and the last of these
// m_checking is set, the choices are disabled and closing the window also emits cancelRequested().
// A one-second timer refreshes the elapsed time independently of the progress calls.
Form22::Form22(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form22>()) {
    ui->setupUi(this);
    m_onlyFailedBox = ui->Check1;
    m_checkButton = ui->Command1;
    m_lastResultsButton = ui->Command2;
    m_closeButton = ui->Command3;
    m_entriesFrame = ui->Frame1;
    m_checkedLabel = ui->Label1;
    m_brokenLabel = ui->Label2;
    m_elapsedLabel = ui->Label3;
    m_privacyLabel = ui->Label4;
    m_allPagesOption = ui->Option2;
    m_progressBar = ui->ProgressBar1;
    m_privacyLabel->setMinimumWidth(m_privacyLabel->fontMetrics().averageCharWidth() * 60);
    connect(m_checkButton, &QPushButton::clicked, this, &Form22::checkRequested);
    connect(m_lastResultsButton, &QPushButton::clicked, this, &Form22::lastResultsRequested);
    connect(m_closeButton, &QPushButton::clicked, this, &Form22::reject);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &Form22::showElapsed);
    setFixedSize(sizeHint());
}

Form22::~Form22() = default;

bool Form22::allPages() const {
    return m_allPagesOption->isChecked();
}

bool Form22::onlyUnchecked() const {
    return m_onlyFailedBox->isChecked();
}

void Form22::checkStarted(int total) {
    m_checking = true;
    setChoicesEnabled(false);
    m_closeButton->setText(tr("Cancel"));
    // The choices and the Check button have just been disabled, so the focus moves to the button
    // that still works.
    m_closeButton->setFocus();
    m_elapsed.start();
    m_clock.start();
    showProgress(0, total, 0);
    showElapsed();
}

void Form22::showProgress(int done, int total, int broken) {
    // A total of 0 gives the range 0 to 1 with the value 1, a full bar; a range of 0 to 0 would
    // make QProgressBar show its busy indicator.
    m_progressBar->setRange(0, qMax(total, 1));
    m_progressBar->setValue(total ? done : 1);
    m_checkedLabel->setText(tr("Checked %1 of %2").arg(done).arg(total));
    m_brokenLabel->setText(tr("Broken so far: %1").arg(broken));
}

void Form22::checkEnded() {
    m_checking = false;
    m_clock.stop();
    showElapsed();
    setChoicesEnabled(true);
    m_closeButton->setText(tr("Close"));
}

void Form22::setChoicesEnabled(bool enabled) {
    m_entriesFrame->setEnabled(enabled);
    m_checkButton->setEnabled(enabled);
    m_lastResultsButton->setEnabled(enabled);
}

void Form22::showElapsed() {
    // Until the first checkStarted() the timer is invalid and counts as zero. Minutes do not roll
    // over into hours: 3725 seconds show as 62:05.
    const qint64 seconds = m_elapsed.isValid() ? m_elapsed.elapsed() / 1000 : 0;
    m_elapsedLabel->setText(
        tr("Elapsed: %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

// Cancel, Escape and the close box stop a running check and keep what it found.
void Form22::reject() {
    if (m_checking)
        emit cancelRequested();
    QDialog::reject();
}
