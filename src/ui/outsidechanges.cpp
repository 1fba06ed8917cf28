// SPDX-License-Identifier: MIT
#include "ui/outsidechanges.h"

#include "ui/messages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace OutsideChanges {

// Puts the questions that arise when a data file changed while the window holds changes of its
// own, and works out the records that result. The Answer from ask goes to settle, which returns
// the records to keep and fills merge only for KeepBoth. reportLeftOut then turns the records
// which that merge could not take into a message. askMerge stands apart as a plain yes or no
// question; all the boxes share title.
QString title() {
    return QCoreApplication::translate("OutsideChanges", "Changed Outside Linkfold");
}

Answer ask(QWidget *parent, const QString &fileName) {
    QMessageBox box(QMessageBox::Warning, title(),
                    QCoreApplication::translate(
                        "OutsideChanges",
                        "“%1” was changed outside Linkfold. Keep both (your changes are "
                        "added to the new version), keep only yours, or take only the new "
                        "version?")
                        .arg(fileName),
                    QMessageBox::NoButton, parent);
    QPushButton *both = box.addButton(QCoreApplication::translate("OutsideChanges", "Keep Both"),
                                      QMessageBox::AcceptRole);
    QPushButton *mine = box.addButton(QCoreApplication::translate("OutsideChanges", "Keep Mine"),
                                      QMessageBox::DestructiveRole);
    QPushButton *theirs = box.addButton(QCoreApplication::translate("OutsideChanges", "Take New"),
                                        QMessageBox::DestructiveRole);
    both->setObjectName(QStringLiteral("keepBoth"));
    mine->setObjectName(QStringLiteral("keepMine"));
    theirs->setObjectName(QStringLiteral("takeNew"));
    box.setDefaultButton(both);
    // None of the three buttons has a reject role, so Qt would find no escape button by itself and
    // Escape would do nothing.
    box.setEscapeButton(both);
    box.exec();
    // Two buttons share a role, so the answer is told by the button itself; whatever is neither of
    // these two counts as KeepBoth.
    if (box.clickedButton() == mine)
        return Answer::KeepMine;
    if (box.clickedButton() == theirs)
        return Answer::TakeNew;
    return Answer::KeepBoth;
}

QList<QByteArray> settle(Answer answer, const QList<QByteArray> &mine,
                         const QList<QByteArray> &theirs, qsizetype limit,
                         const std::function<QString(const QByteArray &)> &key,
                         ConflictCopies::Merge &merge) {
    switch (answer) {
    // Here and for TakeNew merge stays as the caller passed it.
    case Answer::KeepMine:
        return mine;
    case Answer::TakeNew:
        return theirs;
    case Answer::KeepBoth:
        break;
    }
    // The new version goes first, as the base; the window's records are the ones added to it.
    merge = ConflictCopies::merge(theirs, mine, limit, key);
    return merge.records;
}

// One arg call fills in both names, so a “%2” inside the copy's name stays as it is.
bool askMerge(QWidget *parent, const QString &copyName, const QString &what) {
    return Messages::askYesNo(
        parent, title(),
        QCoreApplication::translate("OutsideChanges", "Merge the entries of “%1” into %2?")
            .arg(copyName, what),
        QMessageBox::Yes);
}

void reportLeftOut(QWidget *parent, const ConflictCopies::Merge &merge, const QString &fileName,
                   const std::function<QString(const QByteArray &)> &describe) {
    if (merge.leftOut.isEmpty())
        return;
    QStringList lines;
    for (const QByteArray &record : merge.leftOut)
        lines.append(describe(record));
    // The count goes in before the file name, so a “%1” or “%2” in the name is not taken for a
    // place to fill.
    Messages::information(
        parent, title(),
        QCoreApplication::translate(
            "OutsideChanges",
            "%1 entries did not fit into “%2” and were not added; they are listed "
            "under Show Details.")
            .arg(merge.leftOut.size())
            .arg(fileName),
        lines.join(QLatin1Char('\n')));
}

} // namespace OutsideChanges
