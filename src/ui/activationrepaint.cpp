// SPDX-License-Identifier: MIT
#include "ui/activationrepaint.h"

#include "ui/listtable.h"

#include <QEvent>
#include <QListView>

namespace {

// Keeps window activation and deactivation events from the viewports of a table's columns while
// the palette's active and inactive colours are equal.
class SameColourActivationFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
            return false;
        const QPalette &palette = static_cast<QWidget *>(watched)->palette();
        // True stops the event here; comparing at each event takes in later palette changes.
        return palette.isEqual(QPalette::Active, QPalette::Inactive);
    }
};

} // namespace

void SkipSameColourActivationRepaints(const ListTable &table) {
    for (int c = 0; c < table.columnCount(); ++c) {
        QWidget *viewport = table.column(c)->viewport();
        // As its parent, the viewport deletes the filter.
        viewport->installEventFilter(new SameColourActivationFilter(viewport));
    }
}
