#include "urls/urlentry.h"

#include "ui/messages.h"

#include <QComboBox>
#include <QCoreApplication>

QString NoneIfEmpty(const QString &text) {
    return text.isEmpty() ? EmptyMarker : text;
}

void KeepTypedText(QComboBox *combo) {
    combo->setCompleter(nullptr);
}

void FillComboList(QComboBox *combo, const Table<QString, AppState::MaxChoices> &choices,
                   int count) {
    combo->clear();
    for (int k = 1; k <= qMin(count, AppState::MaxChoices); ++k)
        combo->addItem(choices(k));
}

bool RefuseAsterisks(QWidget *parent, const QString &description) {
    if (!description.contains(CommentMarker))
        return false;
    Messages::exclamation(
        parent, QCoreApplication::translate("UrlEntry", "Asterisks Not Allowed"),
        QCoreApplication::translate(
            "UrlEntry", "Sorry, asterisks are not allowed in the URL description box."));
    return true;
}
