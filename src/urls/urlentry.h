// SPDX-License-Identifier: MIT
#pragma once

#include "data/appstate.h"
#include "data/records.h"
#include "data/urlsameness.h"

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QWidget;

// A description ending with it belongs to a row that has a comment.
constexpr QChar CommentMarker = QLatin1Char('*');

QString NoneIfEmpty(const QString &text);

// An association box keeps exactly what is typed: a password is told apart by its case, so
// nothing is completed or recased from the values offered.
void KeepTypedText(QComboBox *combo);

// Replaces the drop-down list of a combo box with the first `count` association values.
void FillComboList(QComboBox *combo, const Table<QString, AppState::MaxChoices> &choices,
                   int count);

// The association box of a password keeps exactly what is typed, and shows no password unless
// asked to: its drop-down lists each password as bullets with its login name beside it, and
// its box hides what it holds behind a reveal button. What it holds is the password itself.
void MakePasswordChoiceBox(QComboBox *combo);
// Fills its drop-down with the password choices and hides or shows them as PasswordsShown says.
void FillPasswordChoices(QComboBox *combo, const AppState &state);

// A description may hold no "*": it is the comment marker. Shows the refusal when it does.
bool RefuseAsterisks(QWidget *parent, const QString &description);

// Where an entry of the URL is already, if anywhere: what Add URL and Edit URL ask about.
using SameUrlLookup = std::function<std::optional<UrlPlace>(const QString &url)>;
// True when the URL is on no page yet or the user wants it again all the same.
bool AcceptSameUrl(QWidget *parent, const QString &title, const AppState &state,
                   const SameUrlLookup &lookup, const QString &url);
