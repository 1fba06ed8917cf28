// SPDX-License-Identifier: MIT
#include "ui/storabletext.h"

#include "data/cp1252.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace {

// Enough to recognise what was typed or pasted without filling the screen.
constexpr qsizetype MostNamed = 10;

// A mark would combine with the opening quote and a space would show as nothing, so both are given
// by code, like unprintable characters. The code has at least four hex digits: 0x301 becomes
// U+0301.
QString nameOf(char32_t c) {
    if (QChar::isPrint(c) && !QChar::isMark(c) && !QChar::isSpace(c))
        return QLatin1Char('"') + QString::fromUcs4(&c, 1) + QLatin1Char('"');
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString textOf(const QWidget *box) {
    if (const auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    if (const auto *editor = qobject_cast<const QPlainTextEdit *>(box))
        return editor->toPlainText();
    // Where assertions are compiled out, a widget of another kind counts as empty text.
    Q_ASSERT_X(false, "textOf", "not a text box");
    return {};
}

} // namespace

QString UnstorableCharacters(const QString &text) {
    const QList<char32_t> found = Cp1252::unencodable(text);
    QStringList names;
    for (qsizetype i = 0; i < qMin(found.size(), MostNamed); ++i)
        names.append(nameOf(found.at(i)));
    QString list = names.join(QStringLiteral(", "));
    // With 13 characters found, ten are named and " and 3 more" follows.
    if (found.size() > MostNamed)
        list += QCoreApplication::translate("StorableText", " and %1 more")
                    .arg(found.size() - MostNamed);
    return list;
}

bool TextCanBeStored(QWidget *parent, std::initializer_list<QWidget *> boxes) {
    QString allText;
    QWidget *firstRefused = nullptr;
    for (QWidget *box : boxes) {
        // The loop goes on after the first refused box, so that one message names the characters
        // of all the boxes together. The first in the order of the list gets the focus.
        const QString text = textOf(box);
        if (!firstRefused && !Cp1252::canEncode(text))
            firstRefused = box;
        allText += text;
    }
    if (!firstRefused)
        return true;
    Messages::exclamation(
        parent, QCoreApplication::translate("StorableText", "Characters Not Allowed"),
        QCoreApplication::translate("StorableText",
                                    "Sorry, these characters cannot be stored in Linkfold's "
                                    "files: %1. Please use other characters in their place.")
            .arg(UnstorableCharacters(allText)));
    firstRefused->setFocus();
    return false;
}
