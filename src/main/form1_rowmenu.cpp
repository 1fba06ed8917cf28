// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/textutil.h"
#include "ui/listtable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

// The menu of a row and the keys of a selected row, on every list of the page.
void Form1::connectRowMenu() {
    for (int c = 0; c < m_table->columnCount(); ++c) {
        QListView *list = m_table->column(c);
        // With this policy the list shows no menu of its own but emits customContextMenuRequested,
        // which the next connection needs.
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](QPoint at) { openRowMenu(list, at); });
        // Qt::WidgetShortcut fires only while this very list has the focus, so Delete or Insert
        // typed in another widget is left alone. That is why each column gets its own set of
        // shortcuts, owned by the list.
        const auto onRow = [this, list](const QKeySequence &key, auto command) {
            auto *shortcut = new QShortcut(key, list, nullptr, nullptr, Qt::WidgetShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, command] {
                // Without a selected row the key is ignored silently, where the command itself
                // might show a message, as deleteUrl does.
                if (m_table->selectedRow() >= 0)
                    command();
            });
        };
        // The keys trigger the menu actions and do not call the methods, so they take the same
        // checks as the menu, and a disabled action does nothing.
        onRow(QKeySequence(Qt::Key_Delete), [this] { ui->delete_->trigger(); });
        onRow(QKeySequence(Qt::Key_F2), [this] { ui->editurl->trigger(); });
        onRow(QKeySequence(Qt::Key_Insert), [this] { ui->add->trigger(); });
        for (const QKeySequence &key :
             {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
            onRow(key, [this, list] {
                // A key has no pointer position, so the menu opens at the middle of the current
                // cell, given in viewport coordinates.
                openRowMenu(list, list->visualRect(list->currentIndex()).center());
            });
        }
    }
}

void Form1::openRowMenu(QListView *list, QPoint at) {
    if (m_table->selectedRow() < 0)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("rowmenu"));
    const auto item = [&menu](const QString &name, const QString &text, QAction *command) {
        // The entry has its own text and name but only triggers the existing action, so whatever
        // is connected to that action runs once, as from the main menu.
        menu.addAction(text, command, &QAction::trigger)->setObjectName(name);
    };
    item(QStringLiteral("rowlaunch"), tr("&Launch!"), ui->launch);
    menu.addSeparator();
    item(QStringLiteral("rowedit"), tr("&Edit URL"), ui->editurl);
    item(QStringLiteral("rowcomment"), tr("Insert &Comment"), ui->comment);
    menu.addAction(tr("C&opy URL"), this, &Form1::copyUrlToClipboard)
        ->setObjectName(QStringLiteral("rowcopyurl"));
    item(QStringLiteral("rowmove"), tr("&Move to Page…"), ui->moveurl);
    item(QStringLiteral("rowcopy"), tr("Cop&y to Page…"), ui->copyurl);
    menu.addSeparator();
    item(QStringLiteral("rowdelete"), tr("&Delete URL"), ui->delete_);
    // Both callers give a point in viewport coordinates, hence the mapping from the viewport. exec
    // returns only when the menu is closed, so the menu can live on the stack.
    menu.exec(list->viewport()->mapToGlobal(at));
}

// The URL as text and as a link, for editors and for browsers and file managers.
void Form1::copyUrlToClipboard() {
    const int row = m_table->selectedRow();
    if (row < 0)
        return;
    const QString url = TrimTrailingBlanks(m_page.record(row).Url);
    auto *data = new QMimeData;
    data->setText(url);
    data->setUrls({QUrl(url)});
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}
