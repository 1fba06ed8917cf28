// SPDX-License-Identifier: MIT
#pragma once

#include <QSet>
#include <QString>

#include <array>

// A table addressed by position counted from 1, as the data files count their records.
template <typename T, int N> class Table {
public:
    static constexpr int Size = N;

    T &operator()(int position) {
        Q_ASSERT_X(position >= 1 && position <= N, "Table", "position out of range");
        return m_items[position - 1];
    }
    const T &operator()(int position) const {
        Q_ASSERT_X(position >= 1 && position <= N, "Table", "position out of range");
        return m_items[position - 1];
    }

private:
    std::array<T, N> m_items{};
};

// The shared state of the running program; a window hands values to its dialogs through it.
struct AppState {
    static constexpr int MaxPages = 30;
    static constexpr int MaxRows = 100;
    static constexpr int MaxChoices = 100;
    // A book window shows at most this many rows; more could not be used in a list anyway.
    static constexpr int MaxBookRows = 10000;
    static constexpr int PageNameWidth = 50;

    // Pages.
    Table<QString, MaxPages> PageFilePaths;
    Table<QString, MaxPages> PageNames; // 50 characters, blank-padded
    int PageCount = 0;
    int CurrentPage = 0;

    // Values offered for association with a URL entry; each password with its login name.
    Table<QString, MaxChoices> PasswordChoices;
    Table<QString, MaxChoices> PasswordChoiceLogins;
    int PasswordChoiceCount = 0;
    Table<QString, MaxChoices> EmailChoices;
    int EmailChoiceCount = 0;

    // Data files and the browser.
    QString WorkingDirectory;
    QString PageNameFilePath;
    QString BrowserFilePath;
    QString PasswordFilePath;
    QString AddressFilePath;
    QString BrowserPath;
    // The data folder cannot be written: its data is shown, every change is refused and nothing
    // is written.
    bool FolderReadOnly = false;

    bool ExitConfirmed = false;

    // Passwords are shown in the clear only when asked for, never from the start.
    bool PasswordsShown = false;

    // Data files that hold more than was loaded (records beyond a limit, a last record cut
    // short); each is copied to its name with ".bak" appended before the first write that would
    // drop what was left out.
    QSet<QString> FilesWithUnloadedRecords;

    // The path of a data file in the working directory.
    QString dataFilePath(const QString &fileName) const;
    static QString pageFileName(int pageNumber);
};

struct FileError;
class RecordFile;

// What a load of a data file left out: whole records beyond those loaded, and the bytes behind
// the records it counts (a last record cut short).
struct UnloadedRecords {
    QString path;
    qint64 total = 0;
    qint64 loaded = 0;
    qint64 pieceBytes = 0;

    // `total` is the file's count of records, by whichever rule the file is counted.
    static UnloadedRecords of(const RecordFile &file, qint64 total, qint64 loaded);
    bool any() const { return loaded < total || pieceBytes > 0; }
};

// Remembers a file of which a load left something out, so that it is backed up before it is
// next written; true when it was not remembered yet and the user is to be told.
bool NoteUnloadedRecords(AppState &state, const UnloadedRecords &unloaded);

// Before a write that would drop records that were never loaded, copies the file to its name
// with ".bak" appended, once.
[[nodiscard]] bool BackUpUnloadedRecords(AppState &state, const QString &path, FileError &error);
