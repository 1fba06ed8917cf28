// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <array>

// The rows of a table on screen, one record per row, a column per field. The views show its
// texts; every change of a row goes through it, so that its records are what the file gets.
class RowModel : public QAbstractTableModel {
public:
    enum Role {
        // Whether a cell stands on screen as a row of bullets in place of its text.
        HiddenRole = Qt::UserRole
    };

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int rows() const { return rowCount(); }
    virtual QString text(int row, int column) const = 0;
    virtual void setText(int row, int column, const QString &text) = 0;
    // The texts of column c, top to bottom.
    QStringList columnTexts(int column) const;
    // Appends a row of these texts; columns not given are empty.
    virtual void appendTexts(const QStringList &texts) = 0;
    // The rows of these texts in place of all rows.
    virtual void setTexts(const QList<QStringList> &rows) = 0;
    virtual void remove(int row) = 0;
    virtual void clear() = 0;
    // Row r takes the record that row order[r] held; persistent indexes follow their records.
    virtual void reorder(const QList<int> &order) = 0;

    // While a column is hidden, each of its cells is hidden and a screen reader hears
    // `spokenName` for it, except a cell whose text, without its trailing blanks, is
    // `shownAsItself` (when not null). Any other cell is read without the blanks around it.
    void setColumnHidden(int column, bool hidden, const QString &spokenName = {},
                         const QString &shownAsItself = {});
    bool isHidden(int row, int column) const;

protected:
    explicit RowModel(int columns, QObject *parent = nullptr);

private:
    struct Hiding {
        bool hidden = false;
        QString spokenName;
        QString shownAsItself;
    };

    int m_columns;
    QList<Hiding> m_hiding;
};

// The fields of a record by column: field(record, c). Specialised for each record a table holds.
template <typename Record> struct RecordColumns;

// A table's rows as records of one type.
template <typename Record> class RecordModel : public RowModel {
public:
    using Columns = RecordColumns<Record>;

    explicit RecordModel(QObject *parent = nullptr)
        : RowModel(Columns::Count, parent) {}

    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(m_records.size());
    }

    const QList<Record> &records() const { return m_records; }
    const Record &record(int row) const { return m_records.at(row); }

    void setRecords(const QList<Record> &records) {
        beginResetModel();
        m_records = records;
        endResetModel();
    }
    void insert(int row, const Record &record) {
        beginInsertRows({}, row, row);
        m_records.insert(row, record);
        endInsertRows();
    }
    void append(const Record &record) { insert(int(m_records.size()), record); }
    void replace(int row, const Record &record) {
        m_records[row] = record;
        emit dataChanged(index(row, 0), index(row, Columns::Count - 1));
    }
    // Moves row `from` to the place `to` of the rows as they are after it has left.
    void move(int from, int to) {
        if (from == to)
            return;
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        m_records.move(from, to);
        endMoveRows();
    }

    QString text(int row, int column) const override {
        return Columns::field(m_records.at(row), column);
    }
    void setText(int row, int column, const QString &text) override {
        Columns::field(m_records[row], column) = text;
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed);
    }
    void appendTexts(const QStringList &texts) override { append(recordOf(texts)); }
    void setTexts(const QList<QStringList> &rows) override {
        QList<Record> records;
        records.reserve(rows.size());
        for (const QStringList &texts : rows)
            records.append(recordOf(texts));
        setRecords(records);
    }
    void remove(int row) override {
        beginRemoveRows({}, row, row);
        m_records.removeAt(row);
        endRemoveRows();
    }
    void clear() override { setRecords({}); }
    void reorder(const QList<int> &order) override {
        Q_ASSERT(order.size() == m_records.size());
        emit layoutAboutToBeChanged({}, VerticalSortHint);
        QList<Record> reordered;
        reordered.reserve(order.size());
        QList<int> newRowOf(order.size());
        for (int row = 0; row < order.size(); ++row) {
            reordered.append(m_records.at(order.at(row)));
            newRowOf[order.at(row)] = row;
        }
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &index : from)
            to.append(this->index(newRowOf.at(index.row()), index.column()));
        changePersistentIndexList(from, to);
        m_records = std::move(reordered);
        emit layoutChanged({}, VerticalSortHint);
    }

private:
    static Record recordOf(const QStringList &texts) {
        Record record{};
        for (int c = 0; c < texts.size() && c < Columns::Count; ++c)
            Columns::field(record, c) = texts.at(c);
        return record;
    }

    QList<Record> m_records;
};

// Columns that are the record's fields in this order.
template <typename Record, QString Record::*...Fields> struct FieldColumns {
    static constexpr int Count = sizeof...(Fields);
    static constexpr std::array<QString Record::*, Count> Members{Fields...};
    template <typename R> static auto &field(R &record, int column) {
        return record.*Members[std::size_t(column)];
    }
};

// The columns of the URL table, the comment last: it is shown in no list.
template <>
struct RecordColumns<UrlRecord> : FieldColumns<UrlRecord, &UrlRecord::Description, &UrlRecord::Url,
                                               &UrlRecord::AssociatedPassword,
                                               &UrlRecord::AssociatedEmail, &UrlRecord::Comment> {};

// The books' columns are their fields in file order.
template <>
struct RecordColumns<PasswordRecord>
    : FieldColumns<PasswordRecord, &PasswordRecord::LoginName, &PasswordRecord::Password,
                   &PasswordRecord::ExpiryDate> {};

template <>
struct RecordColumns<AddressRecord>
    : FieldColumns<AddressRecord, &AddressRecord::Name, &AddressRecord::EmailAddress,
                   &AddressRecord::MailingDate> {};

using PasswordModel = RecordModel<PasswordRecord>;
using AddressModel = RecordModel<AddressRecord>;
