#include "ui/messages.h"

#include "data/recordfile.h"

#include <QDir>

namespace Messages {
namespace {

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void information(QWidget *parent, const QString &title, const QString &text) {
    show(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void exclamation(QWidget *parent, const QString &title, const QString &text) {
    show(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool askYesNo(QWidget *parent, const QString &title, const QString &text,
              QMessageBox::StandardButton defaultButton) {
    return show(parent, QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No,
                defaultButton) == QMessageBox::Yes;
}

const QString FileErrorTitle = QStringLiteral("File Error");

QString fileErrorText(const FileError &error) {
    return QStringLiteral("The file \"%1\" could not be written or read.\n\n%2")
        .arg(QDir::toNativeSeparators(error.path), error.reason);
}

void fileError(QWidget *parent, const FileError &error) {
    exclamation(parent, FileErrorTitle, fileErrorText(error));
}

bool askCloseWithoutSaving(QWidget *parent, const QString &title) {
    return askYesNo(parent, title,
                    QStringLiteral("Your changes could not be saved. Close anyway and lose them?"),
                    QMessageBox::No);
}

} // namespace Messages
