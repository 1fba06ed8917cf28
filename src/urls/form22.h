// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace Ui {
class Form22;
}
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

// Check Links: the choice of the entries to check, then the check's progress. It is no modal
// window: the main window stays in use while a check runs.
class Form22 : public QDialog {
    Q_OBJECT

public:
    explicit Form22(QWidget *parent);
    ~Form22() override;

    // The choice made; the progress shows from here on, Cancel stops the check.
    bool allPages() const;
    bool onlyUnchecked() const;

    void checkStarted(int total);
    void showProgress(int done, int total, int broken);
    void checkEnded();
    bool isChecking() const { return m_checking; }

signals:
    void checkRequested();
    void lastResultsRequested();
    void cancelRequested();

protected:
    void reject() override;

private:
    void setChoicesEnabled(bool enabled);
    void showElapsed();

    std::unique_ptr<Ui::Form22> ui;
    // The controls by their part in the window, named once after setupUi().
    QCheckBox *m_onlyFailedBox = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPushButton *m_lastResultsButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QGroupBox *m_entriesFrame = nullptr;
    QLabel *m_checkedLabel = nullptr;
    QLabel *m_brokenLabel = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    QLabel *m_privacyLabel = nullptr;
    QRadioButton *m_allPagesOption = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QElapsedTimer m_elapsed;
    QTimer m_clock;
    bool m_checking = false;
};
