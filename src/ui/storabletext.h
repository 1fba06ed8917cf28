// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

// The data files hold Windows-1252 text, and a character outside it would be stored as "?".
// Such text is refused where it is typed, naming the characters, rather than changed unseen.

// The characters of the text that cannot be stored, each once and quoted ("п", "а"), an
// invisible one by its code (U+200B); empty when every character can be stored.
QString UnstorableCharacters(const QString &text);

// True when the text of every box (line edits, combo boxes, plain text edits) can be stored.
// Otherwise shows the refusal naming the characters, puts the focus in the first box holding
// one and returns false.
bool TextCanBeStored(QWidget *parent, std::initializer_list<QWidget *> boxes);
