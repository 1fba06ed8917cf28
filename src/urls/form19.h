// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class Form19;
}
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
struct AppState;
class ListTable;
class QTreeWidgetItem;

// "Locate Your Web Browser": the user picks the browser's program from the executable files
// of a directory, or types its path; OK stores its full path in the browser file, "Use the
// Desktop's Default" empties the file. OK and Cancel only hide the
// window, so it reopens where it was left; its exec() result tells them from a close by the
// window frame.
class Form19 : public QDialog {
    Q_OBJECT

public:
    enum Outcome { Cancelled = QDialog::Rejected, Chosen = QDialog::Accepted, FrameClosed };

    explicit Form19(AppState &state, QWidget *parent = nullptr);
    ~Form19() override;

    // The directory whose programs File1 lists.
    QString directory() const { return m_directory; }
    // Moves the directory list there; false, leaving it where it was, when it cannot be read.
    [[nodiscard]] bool showDirectory(const QString &path);

    // Escape is the Cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillDriveList();
    void showDriveOfDirectory();
    void driveChosen(int index);
    void fillDirectoryList();
    QTreeWidgetItem *addDirectoryItem(QTreeWidgetItem *parent, const QString &path,
                                      const QString &name, bool open);
    void openDirectoryItem(QTreeWidgetItem *item);
    void fillFileList(const QString &keepSelected = {});
    QString selectedFileName() const;
    void fileClicked();
    void choose(const QString &noSelectionText);
    void useDesktopDefault();
    [[nodiscard]] bool storeBrowserPath(const QString &path);
    void cancel();

    std::unique_ptr<Ui::Form19> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_desktopDefaultButton = nullptr;
    QTreeWidget *m_folderTree = nullptr;
    QComboBox *m_driveBox = nullptr;
    QListWidget *m_fileList = nullptr;
    QLineEdit *m_pathBox = nullptr;
    AppState &m_state;
    ListTable *m_files = nullptr;
    QString m_directory;
};
