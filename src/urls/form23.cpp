// SPDX-License-Identifier: MIT
#include "urls/form23.h"
#include "ui_form23.h"

#include "ui/dialogwindow.h"

#include <QHeaderView>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Shows link check results in a table and turns the user's selection into requests sent out as
// signals. setRows() keeps the rows in m_rows and builds a model row for each, whose first cell
// carries its index in m_rows and a problem flag; a proxy model sorts and filters these.
// selectedRows() goes the way back, from the selection through the stored index to m_rows, and the
// button handlers build their signals from it. No handler alters m_rows, so the list stays as
// given until the next setRows(). The buttons are updated after each change of selection, rows,
// filter or checking state.
enum Column { PageColumn, DescriptionColumn, UrlColumn, ResultColumn, CheckedColumn };

// itemsOf() gives each cell a SortRole, but sets ProblemRole and IndexRole on the first cell of a
// row alone.
constexpr int SortRole = Qt::UserRole;
constexpr int ProblemRole = Qt::UserRole + 1;
constexpr int IndexRole = Qt::UserRole + 2;

// The new cell has no owner until appendRow() hands it to the model.
QStandardItem *item(const QString &text, const QVariant &sortKey) {
    auto *cell = new QStandardItem(text);
    cell->setData(sortKey, SortRole);
    return cell;
}

QList<QStandardItem *> itemsOf(const LinkResultRow &row, int index) {
    const QString checked =
        row.result.checked.isValid()
            ? QLocale().toString(row.result.checked.toLocalTime(), QLocale::ShortFormat)
            : QString();
    // The page cell sorts by page, then row: page 2, row 15 gives 2015 and comes before page 3,
    // row 1 with 3001. That order needs pages of at most 1000 rows. The texts sort by lower-case
    // keys because the proxy compares with case by default, and the date sorts by its value, since
    // its local text would not sort by time.
    QList<QStandardItem *> items{
        item(row.entry.pageCaption, row.entry.page * 1000 + row.entry.row),
        item(row.entry.description, row.entry.description.toLower()),
        item(row.entry.url, row.entry.url.toLower()),
        item(row.result.text(), row.result.text().toLower()),
        item(checked, row.result.checked),
    };
    // The flag is text because the proxy's filter matches strings.
    items.first()->setData(row.result.isProblem() ? QStringLiteral("1") : QStringLiteral("0"),
                           ProblemRole);
    // Sorting and filtering change a row's position in the view, so its index in m_rows travels
    // with it.
    items.first()->setData(index, IndexRole);
    return items;
}

} // namespace

Form23::Form23(QWidget *parent)
    : QDialog(parent, DialogWindowFlags | Qt::WindowMinMaxButtonsHint)
    , ui(std::make_unique<Ui::Form23>())
    , m_model(new QStandardItemModel(this))
    , m_filter(new QSortFilterProxyModel(this)) {
    ui->setupUi(this);
    m_problemsOnlyBox = ui->Check1;
    m_goToButton = ui->Command1;
    m_replaceButton = ui->Command2;
    m_deleteButton = ui->Command3;
    m_checkAgainButton = ui->Command4;
    m_closeButton = ui->Command5;
    m_summaryLabel = ui->Label1;
    m_resultsTable = ui->Table1;
    m_model->setHorizontalHeaderLabels(
        {tr("Page"), tr("Description"), tr("URL"), tr("Result"), tr("Checked")});
    m_filter->setSourceModel(m_model);
    m_filter->setSortRole(SortRole);
    // Role and key column belong together: the flag is on the page cell alone, so with another key
    // column the problems-only filter would find no match and hide each row.
    m_filter->setFilterRole(ProblemRole);
    m_filter->setFilterKeyColumn(PageColumn);
    m_resultsTable->setModel(m_filter);
    m_resultsTable->verticalHeader()->hide();
    m_resultsTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_resultsTable->horizontalHeader()->setStretchLastSection(true);
    m_resultsTable->sortByColumn(PageColumn, Qt::AscendingOrder);
    FitToScreen(this);
    for (const auto &[column, width] : {std::pair{PageColumn, 140},
                                        {DescriptionColumn, 170},
                                        {UrlColumn, 220},
                                        {ResultColumn, 190}})
        m_resultsTable->setColumnWidth(column, width);
    connect(m_problemsOnlyBox, &QCheckBox::toggled, this, &Form23::applyFilter);
    // setModel() gives the table a new selection model, so this connection has to come after it.
    connect(m_resultsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form23::updateButtons);
    connect(m_resultsTable, &QTableView::doubleClicked, this, &Form23::goTo);
    connect(m_goToButton, &QPushButton::clicked, this, &Form23::goTo);
    connect(m_replaceButton, &QPushButton::clicked, this, &Form23::replace);
    connect(m_deleteButton, &QPushButton::clicked, this, &Form23::remove);
    connect(m_checkAgainButton, &QPushButton::clicked, this, &Form23::checkAgain);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    // toggled() fires only on a change, so the box's initial state is applied here by hand.
    applyFilter();
}

Form23::~Form23() = default;

void Form23::setRows(const QList<LinkResultRow> &rows) {
    m_rows = rows;
    // Removing the rows keeps the header labels, which clear() would drop.
    m_model->removeRows(0, m_model->rowCount());
    for (int k = 0; k < m_rows.size(); ++k)
        m_model->appendRow(itemsOf(m_rows.at(k), k));
    // Counted over m_rows and not the proxy, so the summary includes problem-free rows that the
    // filter hides.
    int problems = 0;
    for (const LinkResultRow &row : m_rows)
        problems += row.result.isProblem() ? 1 : 0;
    m_summaryLabel->setText(tr("%1 entries, %2 with problems").arg(m_rows.size()).arg(problems));
    updateButtons();
}

void Form23::setChecking(bool checking) {
    m_checking = checking;
    updateButtons();
}

QList<LinkResultRow> Form23::selectedRows() const {
    QList<LinkResultRow> rows;
    // These are proxy indexes, but the proxy passes data() on to the source cell, so the stored
    // index needs no mapping.
    for (const QModelIndex &index : m_resultsTable->selectionModel()->selectedRows(PageColumn))
        rows.append(m_rows.at(index.data(IndexRole).toInt()));
    return rows;
}

void Form23::goTo() {
    const QList<LinkResultRow> rows = selectedRows();
    // A double click arrives here without passing the button, so the count is tested again.
    if (rows.size() == 1)
        emit goToRequested(rows.first().entry);
}

void Form23::replace() {
    QList<LinkResultRow> moved;
    // A mixed selection is allowed: of three selected rows with one moved permanently, the signal
    // carries just that one.
    for (const LinkResultRow &row : selectedRows())
        if (row.result.status == LinkResult::Status::MovedPermanently)
            moved.append(row);
    if (!moved.isEmpty())
        emit replaceRequested(moved);
}

void Form23::remove() {
    const QList<LinkResultRow> rows = selectedRows();
    if (rows.size() == 1)
        emit deleteRequested(rows.first().entry);
}

void Form23::checkAgain() {
    QStringList urls;
    // A URL that stands on several pages is requested once. The comparison is exact, so URLs that
    // differ in case are both kept.
    for (const LinkResultRow &row : selectedRows())
        if (!urls.contains(row.entry.url))
            urls.append(row.entry.url);
    if (!urls.isEmpty() && !m_checking)
        emit checkAgainRequested(urls);
}

void Form23::applyFilter() {
    m_filter->setFilterFixedString(m_problemsOnlyBox->isChecked() ? QStringLiteral("1")
                                                                  : QString());
    // Filtering can take selected rows out of the view, which changes what the buttons may do.
    updateButtons();
}

void Form23::updateButtons() {
    const QList<LinkResultRow> rows = selectedRows();
    bool moved = false;
    for (const LinkResultRow &row : rows)
        moved = moved || row.result.status == LinkResult::Status::MovedPermanently;
    m_goToButton->setEnabled(rows.size() == 1);
    m_replaceButton->setEnabled(moved);
    m_deleteButton->setEnabled(rows.size() == 1);
    m_checkAgainButton->setEnabled(!rows.isEmpty() && !m_checking);
}
