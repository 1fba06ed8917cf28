// SPDX-License-Identifier: MIT
#include "urls/form19.h"
#include "ui_form19.h"

#include "data/appstate.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/storabletext.h"
#include "urls/browserlauncher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>

#include <algorithm>

namespace {

// Lets the user pick an executable file, or type its path, and stores that path as the browser.
// The drive box, the folder tree and the file list follow m_directory, which showDirectory() sets
// before it refills them; a drive or folder the user picks goes through it. A click on a file
// fills just the path box, and choose() checks what that box holds before storeBrowserPath()
// writes it. The window ends through done() with an Outcome that BrowserLauncher reads, and
// showEvent() rereads the disk whenever the window comes back.
const char *const LocateTitle = QT_TRANSLATE_NOOP("Form19", "Locate Browser File");

// The result is compared and split as text by lies() and ancestry(), so "/usr/lib/../bin/" has to
// become "/usr/bin" first. Symbolic links are not resolved.
QString cleanAbsolute(const QString &path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

// The root is its own parent, which is how ancestry() and the loop in showEvent() know where to
// stop.
QString parentOf(const QString &path) {
    return QFileInfo(path).path();
}

bool isReadableDirectory(const QString &path) {
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// Names in the order of a file chooser: ignoring case, the hidden ones after the others.
QStringList entryNames(const QString &directory, QDir::Filters filters) {
    QFileInfoList entries = QDir(directory).entryInfoList(
        filters | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // A stable partition keeps the name order within both groups: ".a", "b", "C" becomes "b", "C",
    // ".a".
    std::stable_partition(entries.begin(), entries.end(),
                          [](const QFileInfo &entry) { return !entry.isHidden(); });
    QStringList names;
    for (const QFileInfo &entry : std::as_const(entries))
        names.append(entry.fileName());
    return names;
}

// The directories from the root down to the given one: "/", "/home", "/home/user".
QStringList ancestry(const QString &path) {
    QStringList chain{path};
    while (parentOf(chain.first()) != chain.first())
        chain.prepend(parentOf(chain.first()));
    return chain;
}

// The added slash keeps "/home2" from lying under "/home". The root is tested by itself, since
// adding a slash to it gives "//", which no cleaned path below it starts with.
bool lies(const QString &path, const QString &root) {
    return root == QDir::rootPath() || path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

Form19::Form19(AppState &state, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form19>())
    , m_state(state) {
    ui->setupUi(this);
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_desktopDefaultButton = ui->Command3;
    m_folderTree = ui->Dir1;
    m_driveBox = ui->Drive1;
    m_fileList = ui->File1;
    m_pathBox = ui->Text1;
    m_files = new ListTable({m_fileList}, this);
    for (QWidget *list : {static_cast<QWidget *>(m_fileList), static_cast<QWidget *>(m_folderTree)})
        list->setMinimumSize(280, 240);
    m_folderTree->installEventFilter(this);
    // A directory list opens one level at a time; the tree is never folded by hand.
    m_folderTree->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; }"));
    m_fileList->setFocus();

    connect(m_files, &ListTable::clicked, this, &Form19::fileClicked);
    connect(m_files, &ListTable::doubleClicked, this,
            [this] { choose(tr("Please locate the browser file.")); });
    connect(m_folderTree, &QTreeWidget::itemDoubleClicked, this, &Form19::openDirectoryItem);
    connect(m_driveBox, &QComboBox::activated, this, &Form19::driveChosen);
    connect(m_okButton, &QPushButton::clicked, this,
            [this] { choose(tr("Please locate the browser's file.")); });
    connect(m_cancelButton, &QPushButton::clicked, this, &Form19::cancel);
    connect(m_desktopDefaultButton, &QPushButton::clicked, this, &Form19::useDesktopDefault);

    fillDriveList();
    // Where the browser chosen before lies, else where programs are; the root is always there
    // to fall back on.
    const QString stored = StoredBrowserPath(m_state.BrowserFilePath);
    // With "/opt/web/run" stored this tries "/opt/web", then "/usr/bin", then "/"; the first that
    // can be read ends the search.
    if ((stored.isEmpty() || !showDirectory(parentOf(stored))) &&
        !showDirectory(QStringLiteral("/usr/bin")))
        (void)showDirectory(QDir::rootPath());
    FixSizeToScreen(this, sizeHint());
}

Form19::~Form19() = default;

// ---- Drive1 ----

void Form19::fillDriveList() {
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo &a, const QStorageInfo &b) {
        return a.rootPath() < b.rootPath();
    });
    m_driveBox->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QStorageInfo &volume : std::as_const(volumes)) {
        if (!volume.isValid() || !volume.isReady() || !QFileInfo(volume.rootPath()).isDir())
            continue;
        const QString label = volume.name();
        m_driveBox->addItem(icon,
                            label.isEmpty()
                                ? volume.rootPath()
                                : QStringLiteral("%1 [%2]").arg(volume.rootPath(), label),
                            volume.rootPath());
    }
    // The root is listed whatever the system reports, so showDriveOfDirectory() finds at least one
    // volume for an absolute path.
    if (m_driveBox->findData(QDir::rootPath()) < 0)
        m_driveBox->insertItem(0, icon, QDir::rootPath(), QDir::rootPath());
}

// The volume that holds the directory shown: the listed one with the longest root above it.
void Form19::showDriveOfDirectory() {
    int best = -1;
    for (int i = 0; i < m_driveBox->count(); ++i) {
        const QString root = m_driveBox->itemData(i).toString();
        // For "/home/user" with "/", "/home" and "/home/user/mnt" listed, best moves from "/" to
        // "/home"; the third is longer but does not lie above the directory.
        if (lies(m_directory, root) &&
            (best < 0 || root.size() > m_driveBox->itemData(best).toString().size()))
            best = i;
    }
    // QComboBox::activated comes only from a choice by the user, so setting the index here does
    // not call driveChosen().
    m_driveBox->setCurrentIndex(best);
}

void Form19::driveChosen(int index) {
    // A volume that cannot be read leaves the directory where it was, and the drive list with it.
    if (!showDirectory(m_driveBox->itemData(index).toString()))
        showDriveOfDirectory();
}

// ---- Dir1 ----

bool Form19::showDirectory(const QString &path) {
    // Checked before anything changes, so a refusal leaves m_directory and the three lists as they
    // were.
    if (path.isEmpty() || !isReadableDirectory(path))
        return false;
    m_directory = cleanAbsolute(path);
    fillDirectoryList();
    fillFileList();
    showDriveOfDirectory();
    return true;
}

void Form19::fillDirectoryList() {
    m_folderTree->clear();
    QTreeWidgetItem *current = nullptr;
    // Each ancestor becomes the child of the one before it, so "/home/user" gives "/", "home",
    // "user", with its subfolders below. Afterwards current is the directory shown, the item to
    // select.
    for (const QString &path : ancestry(m_directory)) {
        const QString name = current ? QFileInfo(path).fileName() : path;
        current = addDirectoryItem(current, path, name, true);
    }
    for (const QString &name : entryNames(m_directory, QDir::Dirs))
        addDirectoryItem(current, QDir(m_directory).filePath(name), name, false);
    m_folderTree->expandAll();
    m_folderTree->setCurrentItem(current);
    m_folderTree->scrollToItem(current);
}

QTreeWidgetItem *Form19::addDirectoryItem(QTreeWidgetItem *parent, const QString &path,
                                          const QString &name, bool open) {
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_folderTree);
    item->setText(0, name);
    item->setData(0, Qt::UserRole, path);
    item->setIcon(0,
                  style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
    return item;
}

void Form19::openDirectoryItem(QTreeWidgetItem *item) {
    if (!item)
        return;
    // The path is copied out first, because showDirectory() clears the tree and so deletes this
    // item.
    const QString path = item->data(0, Qt::UserRole).toString();
    if (path != m_directory && !showDirectory(path))
        QApplication::beep();
}

// ---- File1 ----

void Form19::fillFileList(const QString &keepSelected) {
    m_fileList->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString &name : entryNames(m_directory, QDir::Files | QDir::Executable))
        m_fileList->addItem(new QListWidgetItem(icon, name));
    const auto kept = m_fileList->findItems(keepSelected, Qt::MatchExactly);
    // -1 stands for no row: no name was given to keep, or its file is gone from the directory.
    m_files->selectRow(keepSelected.isEmpty() || kept.isEmpty() ? -1
                                                                : m_fileList->row(kept.first()));
}

QString Form19::selectedFileName() const {
    const int row = ListTable::selectedRow(m_fileList);
    return row < 0 ? QString() : m_files->text(row, 0);
}

void Form19::fileClicked() {
    const QString name = selectedFileName();
    if (!name.isEmpty())
        m_pathBox->setText(QDir(m_directory).filePath(name));
}

// ---- OK and Cancel ----

// The path in the box, picked or typed, must name a program that can be run.
void Form19::choose(const QString &noSelectionText) {
    const QString path = m_pathBox->text();
    const QFileInfo program(path);
    // A relative path is refused because its meaning would change with the working directory.
    // isFile() is needed beside isExecutable(), which is also true of a directory that can be
    // entered; a symbolic link to a program passes.
    if (path.isEmpty() || !program.isAbsolute() || !program.isFile() || !program.isExecutable()) {
        Messages::exclamation(this, tr(LocateTitle), noSelectionText);
        return;
    }
    if (!storeBrowserPath(path))
        return;
    Messages::information(this, tr("New Default Browser Selected"),
                          tr("You have just selected \"%1\" as your new default "
                             "browser.")
                              .arg(program.fileName()));
    done(Chosen);
}

// No browser stored: links open with the desktop's own handler.
void Form19::useDesktopDefault() {
    RecordFile file(m_state.BrowserFilePath, BrowserRecord::Size);
    // With no record left in the file, StoredBrowserPath() returns an empty path, and
    // LaunchInBrowser() then turns to the desktop's opener before it would show this window.
    if (!file.replaceWhole({})) {
        Messages::fileError(this, file.error());
        return;
    }
    // Cleared only once the file is emptied, so a failed write leaves the path in memory
    // unchanged.
    m_state.BrowserPath.clear();
    m_pathBox->clear();
    Messages::information(this, tr("New Default Browser Selected"),
                          tr("Links and e-mail addresses will now open in the desktop's default "
                             "browser."));
    done(Chosen);
}

bool Form19::storeBrowserPath(const QString &path) {
    const QString unstorable = UnstorableCharacters(path);
    if (!unstorable.isEmpty()) {
        Messages::exclamation(this, tr(LocateTitle),
                              tr("The path of this file holds characters that "
                                 "cannot be stored: %1. Please choose a browser file "
                                 "whose path has none.")
                                  .arg(unstorable));
        return false;
    }
    if (!BrowserRecord::fits(path)) {
        Messages::exclamation(this, tr(LocateTitle),
                              tr("The path of this file is too long to be stored: "
                                 "it may have at most %1 characters. Please choose "
                                 "a browser file with a shorter path.")
                                  .arg(BrowserRecord::MaxPathBytes));
        return false;
    }
    RecordFile file(m_state.BrowserFilePath, BrowserRecord::Size);
    // Record 1 is the one StoredBrowserPath() reads back, so a new choice takes the place of the
    // last.
    if (!file.writeRecord(1, BrowserRecord{path}.toBytes())) {
        Messages::fileError(this, file.error());
        return false;
    }
    m_state.BrowserPath = path;
    return true;
}

// BrowserLauncher remembers this outcome and reports the launch as cancelled, without the message
// that no browser could be started.
void Form19::cancel() {
    done(Cancelled);
}

void Form19::reject() {
    cancel();
}

// ---- Window events ----

void Form19::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // What is on disk may have changed while the window was hidden; the place and the chosen
    // file stay.
    const QString selected = selectedFileName();
    // Without an opener on PATH, emptying the browser file would leave nothing to open links, so
    // the button is disabled.
    m_desktopDefaultButton->setEnabled(!DesktopOpenerPath().isEmpty());
    fillDriveList();
    if (isReadableDirectory(m_directory)) {
        fillDirectoryList();
        // The lists are refilled one by one here because showDirectory() would fill the file list
        // without keeping the selection.
        fillFileList(selected);
        showDriveOfDirectory();
        return;
    }
    // The directory is gone or unreadable, so its nearest readable ancestor is shown: with
    // "/a/b/c" and "/a/b" both removed, "/a" is. If even the root fails, the break ends the loop,
    // which would otherwise never finish.
    for (QString path = parentOf(m_directory); !showDirectory(path); path = parentOf(path)) {
        if (path == parentOf(path))
            break;
    }
}

// QDialog's own handler is not called, since it would go through reject() and end as Cancelled.
// FrameClosed instead makes BrowserLauncher discard this window and build a new one next time.
void Form19::closeEvent(QCloseEvent *event) {
    // Closed by the window frame: nothing is stored and the cancel mark stays as it was.
    event->accept();
    if (isVisible())
        done(FrameClosed);
}

// Return in the tree opens the current folder. Returning true stops the key there, so it cannot go
// on to the dialog and press its default button.
bool Form19::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_folderTree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openDirectoryItem(m_folderTree->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
