// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/textutil.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/rowdrag.h"
#include "urls/urlsearch.h"

#include <QMimeData>
#include <QUrl>

// Turns drags of table rows, and the menu's Move Up and Move Down, into changes of the page. A
// drop between two rows and a menu move both end in reorderRow; a drop on BACK, NEXT or the page
// button goes through dropRowOn to transferRow. A drag that leaves the table carries what
// putRowLink fills in. The drop handlers run from the event queue, so they check the state again
// when they run and do not rely on what held when the drag began.
void Form1::connectRowDrag() {
    m_rowDrag = new RowDrag(*m_table, this);
    m_rowDrag->setOutsideData([this](int row, QMimeData &data) { putRowLink(row, data); });
    // BACK and NEXT take a row where they would go to a page.
    m_rowDrag->addDropSite(m_backButton, [this] { return m_state.CurrentPage > 1; });
    m_rowDrag->addDropSite(m_nextButton,
                           [this] { return m_state.CurrentPage < m_state.PageCount; });
    m_rowDrag->addDropSite(m_pageButton, [] { return true; });
    connect(m_rowDrag, &RowDrag::started, this, &Form1::UpdateRowButtons);
    // The drag ends before the rows change or any dialog opens: the source waits for it.
    connect(
        m_rowDrag, &RowDrag::droppedBetween, this,
        [this](int row, int to) {
            if (refusesChange())
                return;
            m_table->selectRow(row);
            reorderRow(row, to);
            UpdateRowButtons();
        },
        Qt::QueuedConnection);
    connect(
        m_rowDrag, &RowDrag::droppedOn, this,
        [this](int row, QWidget *site) {
            if (!refusesChange())
                dropRowOn(row, site);
        },
        Qt::QueuedConnection);
    connect(ui->moveurlup, &QAction::triggered, this,
            changing([this] { moveSelectedRow(-1, tr("Move URL Up")); }));
    connect(ui->moveurldown, &QAction::triggered, this,
            changing([this] { moveSelectedRow(1, tr("Move URL Down")); }));
}

// The URL for browsers, file managers and editors, with its title where a browser takes one.
void Form1::putRowLink(int row, QMimeData &data) const {
    const UrlRecord &entry = m_page.record(row);
    const QString url = TrimTrailingBlanks(entry.Url);
    data.setUrls({QUrl(url)});
    data.setText(url);
    const QString link = url + u'\n' + ShownDescription(entry.Description);
    // This format is the URL, a newline and the title in UTF-16. Each QChar takes two bytes, so a
    // link of 30 characters gives 60 bytes. QByteArray copies them, so the local string may go.
    data.setData(QStringLiteral("text/x-moz-url"),
                 QByteArray(reinterpret_cast<const char *>(link.utf16()), link.size() * 2));
}

void Form1::dropRowOn(int row, QWidget *site) {
    const QString title = tr("Move URL to Page");
    int target = 0;
    if (site == m_backButton)
        target = m_state.CurrentPage - 1;
    else if (site == m_nextButton)
        target = m_state.CurrentPage + 1;
    else
        target = choosePageFor(title, true);
    // Target 0 means the picker was closed without a choice. NEXT on page 3 of 3 would give 4,
    // which is refused too. The row is compared last because the picker may have been open since
    // the drop.
    if (target > 0 && target <= m_state.PageCount && target != m_state.CurrentPage &&
        row < m_page.rows())
        transferRow(row, target, true, title);
}

void Form1::moveSelectedRow(int by, const QString &title) {
    const int row = m_table->selectedRow();
    if (row < 0) {
        Messages::exclamation(this, title, tr("Please select a URL you would like to move."));
        return;
    }
    // Row 0 moved by -1 is clamped back to 0, and reorderRow returns without making an undo step
    // when both places are the same.
    reorderRow(row, std::clamp(row + by, 0, m_page.rows() - 1));
    UpdateRowButtons();
}
