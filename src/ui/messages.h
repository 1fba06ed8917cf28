// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

struct FileError;
struct UnloadedRecords;
class QWidget;

// Every message of the program is a modal box with a title, a text, an icon and its buttons.
namespace Messages {

void information(QWidget *parent, const QString &title, const QString &text);
// With a list behind the box's Show Details button; without one when `details` is empty.
void information(QWidget *parent, const QString &title, const QString &text,
                 const QString &details);
void exclamation(QWidget *parent, const QString &title, const QString &text);

// An exclamation box with Yes and No; true for Yes. Return takes the default button, which is
// No wherever Yes loses data.
bool askYesNo(QWidget *parent, const QString &title, const QString &text,
              QMessageBox::StandardButton defaultButton);

// The same, naming what it asks about as the box's informative text.
bool askYesNoAbout(QWidget *parent, const QString &title, const QString &text,
                   const QString &subject, QMessageBox::StandardButton defaultButton);

// A data file that could not be created, opened, written, renamed or deleted.
void fileError(QWidget *parent, const FileError &error);
// The title in English, as the sources hold it, and as shown.
extern const char *const FileErrorTitle;
QString fileErrorTitle();
QString fileErrorText(const FileError &error);

// A file of which a load left records out, or a piece of a record at its end: what was not
// loaded and the name of the copy kept before the file is next written. `what` names the
// records ("URLs", "passwords", ...).
QString unloadedRecordsTitle(const UnloadedRecords &unloaded);
QString unloadedRecordsText(const UnloadedRecords &unloaded, const QString &what);

// The data folder cannot be written: told once at start-up, and again for each change refused.
QString readOnlyFolderTitle();
QString readOnlyFolderText(const QString &folder);
void readOnlyFolder(QWidget *parent, const QString &folder);
// The data folder cannot be read at all: told once at start-up.
QString unreadableFolderTitle();
QString unreadableFolderText(const QString &folder, const QString &reason);

// After a failed save on closing: whether to close and lose the unsaved changes. No is the
// default.
bool askCloseWithoutSaving(QWidget *parent, const QString &title);

} // namespace Messages
