// SPDX-License-Identifier: MIT
#include "interactions.h"

#include "probe.h"

#include "main/form1.h"

#include <QAbstractButton>
#include <QTest>

Interactions::Interactions(Form1 &form)
    : m_form(form) {}

void Interactions::click(const QString &name) {
    auto *button = m_form.findChild<QAbstractButton *>(name);
    // A button that was renamed ends the run here, where a skipped click would only spoil the
    // figure.
    if (!button)
        qFatal("no button %s", qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Page 1 to page 2; BACK afterwards, untimed, so that every round starts on page 1.
double Interactions::next() {
    // Armed before the clock and the click, so that arming costs nothing in the figure and
    // painting set off by the click comes after it.
    m_watch.arm();
    const qint64 started = MonotonicNs();
    click(QStringLiteral("Command10"));
    const qint64 settled = m_watch.settle(&m_form);
    if (settled < 0)
        qFatal("the main window did not paint after NEXT");
    click(QStringLiteral("Command8"));
    m_watch.arm();
    m_watch.settle(&m_form);
    return double(settled - started) / 1e6;
}
