// SPDX-License-Identifier: MIT
#pragma once

#include "data/rowmodel.h"

class PageStore;

// The columns of a page's rows: the four the main window's lists show, then the comment.
namespace PageColumns {
enum Column { Description, Url, Password, Email, Comment };
}

// The rows of the page on screen. Comments are held without their trailing blanks, as the
// comment editor shows them; the other fields keep the padding they were read with.
class PageModel : public RecordModel<UrlRecord> {
public:
    using RecordModel::RecordModel;

    // The rows of page n's file in place of these; on a failure, told by the store, the rows
    // stay as they were.
    [[nodiscard]] bool load(PageStore &store, int n);
    // Replaces page n's file whole with these rows.
    [[nodiscard]] bool save(PageStore &store, int n) const;
    // Records as the model holds them.
    static QList<UrlRecord> shown(QList<UrlRecord> records);
    void setShownRecords(const QList<UrlRecord> &records) { setRecords(shown(records)); }

    QString comment(int row) const { return record(row).Comment; }
    // The order that sorts the rows by one column; rows with equal keys keep their order.
    QList<int> sortOrder(PageColumns::Column column) const;
};
