#include "urls/form22.h"
#include "ui_form22.h"

#include "ui/dialogwindow.h"

Form22::Form22(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form22>()) {
    ui->setupUi(this);
    ui->Label4->setMinimumWidth(ui->Label4->fontMetrics().averageCharWidth() * 60);
    connect(ui->Command1, &QPushButton::clicked, this, &Form22::checkRequested);
    connect(ui->Command2, &QPushButton::clicked, this, &Form22::lastResultsRequested);
    connect(ui->Command3, &QPushButton::clicked, this, &Form22::reject);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &Form22::showElapsed);
    setFixedSize(sizeHint());
}

Form22::~Form22() = default;

bool Form22::allPages() const {
    return ui->Option2->isChecked();
}

bool Form22::onlyUnchecked() const {
    return ui->Check1->isChecked();
}

void Form22::checkStarted(int total) {
    m_checking = true;
    setChoicesEnabled(false);
    ui->Command3->setText(tr("Cancel"));
    ui->Command3->setFocus();
    m_elapsed.start();
    m_clock.start();
    showProgress(0, total, 0);
    showElapsed();
}

void Form22::showProgress(int done, int total, int broken) {
    ui->ProgressBar1->setRange(0, qMax(total, 1));
    ui->ProgressBar1->setValue(total ? done : 1);
    ui->Label1->setText(tr("Checked %1 of %2").arg(done).arg(total));
    ui->Label2->setText(tr("Broken so far: %1").arg(broken));
}

void Form22::checkEnded() {
    m_checking = false;
    m_clock.stop();
    showElapsed();
    setChoicesEnabled(true);
    ui->Command3->setText(tr("Close"));
}

void Form22::setChoicesEnabled(bool enabled) {
    ui->Frame1->setEnabled(enabled);
    ui->Command1->setEnabled(enabled);
    ui->Command2->setEnabled(enabled);
}

void Form22::showElapsed() {
    const qint64 seconds = m_elapsed.isValid() ? m_elapsed.elapsed() / 1000 : 0;
    ui->Label3->setText(
        tr("Elapsed: %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

// Cancel, Escape and the close box stop a running check and keep what it found.
void Form22::reject() {
    if (m_checking)
        emit cancelRequested();
    QDialog::reject();
}
