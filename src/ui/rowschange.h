// SPDX-License-Identifier: MIT
#pragma once

#include "data/rowmodel.h"
#include "ui/listtable.h"
#include "ui/undostep.h"

// A change of the rows of a table: a row added, removed or replaced, the rows put in another
// order, or all of them replaced. It keeps only what it changes. Undoing it selects the row
// that came back or changed, scrolled into view; so does making it again.
template <typename Record> class RowsChange : public UndoStep {
public:
    using Model = RecordModel<Record>;

    static RowsChange *inserted(Model &model, ListTable &table, const QString &text, int row,
                                const Record &record, int page = 0) {
        auto *change = new RowsChange(model, table, text, page, Kind::Insert);
        change->m_rows = {row};
        change->m_after = {record};
        return change;
    }
    static RowsChange *removed(Model &model, ListTable &table, const QString &text, int row,
                               const Record &record, int page = 0) {
        auto *change = new RowsChange(model, table, text, page, Kind::Remove);
        change->m_rows = {row};
        change->m_before = {record};
        return change;
    }
    // The rows take the records `after` in place of `before`; `focus` is the row to select when
    // it is undone or redone.
    static RowsChange *replaced(Model &model, ListTable &table, const QString &text,
                                const QList<int> &rows, const QList<Record> &before,
                                const QList<Record> &after, int focus, int page = 0) {
        auto *change = new RowsChange(model, table, text, page, Kind::Replace);
        change->m_rows = rows;
        change->m_before = before;
        change->m_after = after;
        change->m_focus = focus;
        return change;
    }
    static RowsChange *reordered(Model &model, ListTable &table, const QString &text,
                                 const QList<int> &order, int page = 0) {
        auto *change = new RowsChange(model, table, text, page, Kind::Reorder);
        change->m_rows = order;
        return change;
    }
    static RowsChange *reset(Model &model, ListTable &table, const QString &text,
                             const QList<Record> &before, const QList<Record> &after,
                             int page = 0) {
        auto *change = new RowsChange(model, table, text, page, Kind::Reset);
        change->m_before = before;
        change->m_after = after;
        return change;
    }

    // The change was made elsewhere, in the file of a page not on screen: it is kept to be
    // undone in the page once that is shown.
    void madeInFile() { m_made = true; }

    bool revert() override {
        switch (m_kind) {
        case Kind::Insert:
            m_model.remove(m_rows.first());
            break;
        case Kind::Remove:
            m_model.insert(m_rows.first(), m_before.first());
            select(m_rows.first());
            break;
        case Kind::Replace:
            replaceRows(m_before);
            select(m_focus);
            break;
        case Kind::Reorder:
            m_model.reorder(inverse(m_rows));
            break;
        case Kind::Reset:
            m_model.setRecords(m_before);
            break;
        }
        return true;
    }

    bool reapply() override {
        const bool again = std::exchange(m_made, true);
        switch (m_kind) {
        case Kind::Insert:
            m_model.insert(m_rows.first(), m_after.first());
            if (again)
                select(m_rows.first());
            break;
        case Kind::Remove:
            m_model.remove(m_rows.first());
            break;
        case Kind::Replace:
            replaceRows(m_after);
            if (again)
                select(m_focus);
            break;
        case Kind::Reorder:
            m_model.reorder(m_rows);
            break;
        case Kind::Reset:
            m_model.setRecords(m_after);
            break;
        }
        return true;
    }

private:
    enum class Kind { Insert, Remove, Replace, Reorder, Reset };

    RowsChange(Model &model, ListTable &table, const QString &text, int page, Kind kind)
        : UndoStep(text, page)
        , m_model(model)
        , m_table(table)
        , m_kind(kind) {}

    void replaceRows(const QList<Record> &records) {
        for (int k = 0; k < m_rows.size(); ++k)
            m_model.replace(m_rows.at(k), records.at(k));
    }

    void select(int row) {
        if (row < 0)
            return;
        m_table.selectRow(row);
        m_table.showRow(row);
    }

    static QList<int> inverse(const QList<int> &order) {
        QList<int> back(order.size());
        for (int row = 0; row < order.size(); ++row)
            back[order.at(row)] = row;
        return back;
    }

    Model &m_model;
    ListTable &m_table;
    Kind m_kind;
    // The rows changed; for a new order, the order.
    QList<int> m_rows;
    QList<Record> m_before;
    QList<Record> m_after;
    int m_focus = -1;
    bool m_made = false;
};
