// SPDX-License-Identifier: MIT
#include "ui/messages.h"

#include "data/appstate.h"
#include "data/recordfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Messages {
namespace {

// Builds the program's message boxes and their translated texts. Every box goes through this one
// function, which blocks until the user answers and returns the button chosen. Titles and texts
// come from functions of their own, so a caller can have the wording without opening a box;
// fileError and readOnlyFolder join the two. The texts about unloaded records depend on the counts
// in UnloadedRecords, and title and text must choose their case by the same test.
QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton,
                                 const QString &details = {}, const QString &informative = {}) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // An empty text adds no details button, so callers without details can leave the argument out.
    box.setDetailedText(details);
    box.setInformativeText(informative);
    // Only standard buttons are ever added, so the result of exec() is one of their values and the
    // cast holds.
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void information(QWidget *parent, const QString &title, const QString &text) {
    show(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void information(QWidget *parent, const QString &title, const QString &text,
                 const QString &details) {
    show(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok, details);
}

void exclamation(QWidget *parent, const QString &title, const QString &text) {
    show(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

// True only for Yes. Escape or the close box counts as No, whichever button is the default; the
// default decides what Return presses.
bool askYesNo(QWidget *parent, const QString &title, const QString &text,
              QMessageBox::StandardButton defaultButton) {
    return show(parent, QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No,
                defaultButton) == QMessageBox::Yes;
}

// The subject becomes the informative text, set apart below the question; the empty argument
// before it skips the details.
bool askYesNoAbout(QWidget *parent, const QString &title, const QString &text,
                   const QString &subject, QMessageBox::StandardButton defaultButton) {
    return show(parent, QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No,
                defaultButton, {}, subject) == QMessageBox::Yes;
}

// The macro only marks the text for the translation tools, and the constant stays in the source
// language. fileErrorTitle() looks it up at each call, under the same context, so it follows the
// translator installed by then.
const char *const FileErrorTitle = QT_TRANSLATE_NOOP("Messages", "File Error");

QString fileErrorTitle() {
    return QCoreApplication::translate("Messages", FileErrorTitle);
}

// Both values go into one arg() call, which replaces the markers in a single pass: a path that
// itself contains "%2" is not filled in with the reason.
QString fileErrorText(const FileError &error) {
    return QCoreApplication::translate("Messages",
                                       "The file \"%1\" could not be written or read.\n\n%2")
        .arg(QDir::toNativeSeparators(error.path), error.reason);
}

void fileError(QWidget *parent, const FileError &error) {
    exclamation(parent, fileErrorTitle(), fileErrorText(error));
}

QString readOnlyFolderTitle() {
    return QCoreApplication::translate("Messages", "Read-Only Folder");
}

QString readOnlyFolderText(const QString &folder) {
    return QCoreApplication::translate("Messages",
                                       "The data folder \"%1\" cannot be written to. Linkfold "
                                       "shows its data, but changes cannot be saved there.")
        .arg(QDir::toNativeSeparators(folder));
}

void readOnlyFolder(QWidget *parent, const QString &folder) {
    exclamation(parent, readOnlyFolderTitle(), readOnlyFolderText(folder));
}

QString unreadableFolderTitle() {
    return QCoreApplication::translate("Messages", "Unreadable Folder");
}

// As in fileErrorText, one arg() call takes both values, so marks in the folder's name stay as
// they are.
QString unreadableFolderText(const QString &folder, const QString &reason) {
    return QCoreApplication::translate("Messages",
                                       "The data folder \"%1\" cannot be read (%2). Linkfold "
                                       "starts without its data, and changes cannot be saved "
                                       "there.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

// Records left out take precedence over a cut-off end: 1000 loaded of 1200 gives the first title
// even when pieceBytes is above zero. With equal counts pieceBytes is not checked, so call this
// only when something was left unloaded.
QString unloadedRecordsTitle(const UnloadedRecords &unloaded) {
    return unloaded.loaded < unloaded.total
               ? QCoreApplication::translate("Messages", "Too Many Records")
               : QCoreApplication::translate("Messages", "Incomplete Record");
}

// `what` is the noun that follows the total in the sentence, so it must come already translated
// and in a form that suits a count.
QString unloadedRecordsText(const UnloadedRecords &u, const QString &what) {
    const QString file = QDir::toNativeSeparators(u.path);
    QString text;
    if (u.loaded < u.total) {
        // With 1200 records in the file and 1000 loaded, the text names 1200, 1000 and the
        // remaining 200.
        text = QCoreApplication::translate(
                   "Messages", "The file \"%1\" holds %2 %3, more than Linkfold can show. The "
                               "first %4 were loaded; %5 were not.")
                   .arg(file)
                   .arg(u.total)
                   .arg(what)
                   .arg(u.loaded)
                   .arg(u.total - u.loaded);
        // Both things can be true of one file, so the leftover bytes get a sentence of their own
        // after the counts.
        if (u.pieceBytes > 0)
            text += QCoreApplication::translate(
                        "Messages", " Its last %1 bytes, too short for a whole record, were not "
                                    "loaded either.")
                        .arg(u.pieceBytes);
    } else {
        // All whole records were loaded here, so only the leftover bytes are reported.
        text = QCoreApplication::translate(
                   "Messages", "The file \"%1\" ends in %2 bytes that are too short for a whole "
                               "record; they were not loaded.")
                   .arg(file)
                   .arg(u.pieceBytes);
    }
    // Added in both cases. The copy is named without its folder: for "data/list.dat" the text says
    // "list.dat.bak". This is only the announcement; whatever writes the file has to keep to that
    // name.
    return text + QCoreApplication::translate(
                      "Messages", " Before the file is next written, a copy of it is kept as "
                                  "\"%1.bak\".")
                      .arg(QFileInfo(u.path).fileName());
}

// No is the default, so a hasty Return keeps the window open and the changes with it; only an
// explicit Yes returns true.
bool askCloseWithoutSaving(QWidget *parent, const QString &title) {
    return askYesNo(parent, title,
                    QCoreApplication::translate(
                        "Messages", "Your changes could not be saved. Close anyway and lose them?"),
                    QMessageBox::No);
}

} // namespace Messages
