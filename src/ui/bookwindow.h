// SPDX-License-Identifier: MIT
#pragma once

#include "data/conflictcopies.h"
#include "data/datafolderwatcher.h"
#include "data/records.h"
#include "data/recoveryfile.h"
#include "ui/booktable.h"
#include "ui/listtable.h"
#include "ui/recoverykeeper.h"

#include <QDialog>
#include <QUndoStack>

#include <functional>
#include <type_traits>

class ListTable;
class SessionEnd;
class UndoStep;

// A book opens with its file's rows, or with the unsaved changes that a crash left in its
// recovery file, which its closing then saves.
enum class BookOpening { FromFile, WithRecoveredChanges };

// What the Passwords and Email Addresses windows share. Each is made afresh at every opening:
// it reads its whole book from one file into its table, and writes the table back whole however
// it is closed. Its changes are steps that Ctrl+Z undoes and Ctrl+Shift+Z redoes while it is
// open. The book's dialogs live for the run; they are put over this window for each use.
class BookWindow : public QDialog {
    Q_OBJECT

public:
    ListTable &table() { return *m_table; }
    const ListTable &table() const { return *m_table; }

    // Closing, by Done, the close box or Escape: saves first, and stays open when the save
    // failed and the user does not want to close without it.
    void done(int result) override;

    // The session ends under the program: saves without asking anything, then closes.
    void endSession(SessionEnd &end);

    // The book's file may have been changed behind the window's back (a file-sync service
    // bringing another machine's version): with nothing unsaved the window shows the new
    // version, otherwise the user is asked which to keep. Where nobody can be asked, both are.
    void checkOutsideChange(bool canAsk = true);

protected:
    BookWindow(const QString &title, QWidget *parent);

    // True, after the read-only message, when the data folder cannot be written: the book is
    // then only shown, and closing it writes nothing.
    bool refusesChange();
    // A command that changes the book, refused in a folder that cannot be written.
    template <typename Window> auto changing(void (Window::*command)()) {
        return [this, command] {
            if (!refusesChange())
                (static_cast<Window *>(this)->*command)();
        };
    }

    // Hovering a line shows the row's fields.
    void setTable(ListTable *table);
    // Makes a change of the rows as a step that can be undone, then sets the buttons.
    void changeRows(UndoStep *step);

    // The window's Load: reads every whole record of the file into the table. False, after the
    // data store's warning, when the file (or the recovery file to open with) cannot be read;
    // the window must then not be shown, so that the file is not replaced by an empty book.
    template <typename Record>
    [[nodiscard]] bool loadBook(AppState &state, const QString &path, const QString &what,
                                BookOpening opening, RecordModel<Record> &book);
    // Replaces the file whole with the rows of the table.
    virtual bool writeBook(FileError &error) const = 0;

    // The window's Activate: takes what a dialog handed back and sets the buttons.
    virtual void activate() = 0;
    void showEvent(QShowEvent *event) override;
    void runDialog(QDialog *dialog);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addEditCommands();
    void undoStep();
    void redoStep();

    QString m_title;
    // Empty unless the data folder cannot be written.
    QString m_readOnlyFolder;
    ListTable *m_table = nullptr;
    RecoveryKeeper m_recovery;
    QUndoStack m_undo;
    bool m_sessionEnded = false;

    // The book's file as the window last read or wrote it, and how to read and show records.
    void showKeepingSelection(const QList<QByteArray> &records);
    QString m_path;
    FileStamp m_stamp;
    std::function<bool(QList<QByteArray> &)> m_readFile;
    std::function<void(const QList<QByteArray> &)> m_show;
    std::function<QString(const QByteArray &)> m_key;
    std::function<QString(const QByteArray &)> m_describe;
};

template <typename Record>
bool BookWindow::loadBook(AppState &state, const QString &path, const QString &what,
                          BookOpening opening, RecordModel<Record> &book) {
    if (state.FolderReadOnly)
        m_readOnlyFolder = state.WorkingDirectory;
    FileError error;
    UnloadedRecords unloaded;
    if (!ReadBook<Record>(state, path, book, unloaded, error)) {
        Messages::fileError(parentWidget(), error);
        return false;
    }
    NoteUnloadedBookRecords(state, this, unloaded, what);
    RecoveryFile copy(path, Record::Size);
    m_recovery.track(copy, [&book] { return BookRecords<Record>(book); });
    m_path = path;
    m_stamp = FileStamp::of(path);
    m_readFile = [path](QList<QByteArray> &records) {
        RecordFile file(path, Record::Size);
        if (!file.readRecords(qMin<qint64>(file.count(), AppState::MaxBookRows), records))
            return false;
        for (QByteArray &record : records)
            record = Record::fromBytes(record).toBytes();
        return true;
    };
    m_show = [&book](const QList<QByteArray> &records) {
        ShowBookRecords<Record>(book, records);
    };
    if constexpr (std::is_same_v<Record, PasswordRecord>)
        m_key = ConflictCopies::passwordKey;
    else
        m_key = ConflictCopies::addressKey;
    m_describe = [](const QByteArray &record) {
        QStringList fields = Record::fromBytes(record).fields().mid(0, 2);
        for (QString &field : fields)
            field = field.trimmed();
        return fields.join(QStringLiteral(" / "));
    };
    if (opening == BookOpening::FromFile)
        return true;
    QList<QByteArray> records;
    if (!copy.read(AppState::MaxBookRows, records)) {
        Messages::fileError(parentWidget(), copy.error());
        return false;
    }
    ShowBookRecords<Record>(book, records);
    return true;
}
