// SPDX-License-Identifier: MIT
#pragma once

#include "addresses/form9.h"
#include "addresses/mailingdate.h"
#include "data/records.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"

#include <QListView>
#include <QPushButton>
#include <QTest>

#include <functional>

// One record of the address book file.
inline QByteArray address(const QString &name, const QString &email,
                          const QString &date = NoMailingDate) {
    return AddressRecord{name, email, date}.toBytes();
}

inline QListView *list(QWidget *w, int n) {
    return control<QListView>(w, QString("List%1").arg(n));
}

inline QPushButton *button(QWidget *w, const char *name) {
    return control<QPushButton>(w, name);
}

inline QPoint rowCentre(QListView *widget, int row) {
    return lineRect(widget, row).center();
}

inline void clickRow(QWidget *w, int listNumber, int row) {
    QListView *widget = list(w, listNumber);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, rowCentre(widget, row));
}

// A step for the Email Addresses window: select a row by clicking it in one of the lists, then
// press a button.
inline std::function<void(QWidget *)> clickRowAndPress(int listNumber, int row,
                                                       const char *command) {
    return [=](QWidget *w) {
        clickRow(w, listNumber, row);
        button(w, command)->click();
    };
}

// A step that presses a button of the window met.
inline std::function<void(QWidget *)> pressing(const char *command) {
    return [=](QWidget *w) {
        button(w, command)->click();
    };
}

// A step that closes the window met by its close box.
inline void closeWindow(QWidget *w) {
    w->close();
}

// Starts the driver and opens the address book from the main window's button.
inline void openBook(Form1 &form, ModalDriver &driver) {
    driver.start();
    button(&form, "Command2")->click();
}
