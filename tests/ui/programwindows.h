// SPDX-License-Identifier: MIT
#pragma once

#include "addresses/addressdialogs.h"
#include "addresses/form10.h"
#include "addresses/form11.h"
#include "addresses/form15.h"
#include "addresses/form9.h"
#include "data/records.h"
#include "help/form12.h"
#include "help/helpwindow.h"
#include "main/form1.h"
#include "main/form16.h"
#include "main/form18.h"
#include "main/form24.h"
#include "modaldriver.h"
#include "passwords/form14.h"
#include "passwords/form6.h"
#include "passwords/form7.h"
#include "passwords/form8.h"
#include "passwords/passworddialogs.h"
#include "tempworkdir.h"
#include "urls/form19.h"
#include "urls/form2.h"
#include "urls/form22.h"
#include "urls/form23.h"
#include "urls/form3.h"
#include "urls/form4.h"

#include <QStringList>

#include <memory>

// Every window of the program over one working directory, made when asked for.
class Windows {
public:
    // Writes one record into each of the three books before Form1 is made, so that the windows
    // have a known row 0 to show. The folder is already current here, since dir is made ahead of
    // the constructor's body.
    Windows() {
        dir.write("urls 1.lf",
                  UrlRecord{"Example", "http://example.org/", "", "s3cret", "Ann"}.toBytes());
        dir.write("passwords.lf", PasswordRecord{"alice", "s3cret", "       NONE"}.toBytes());
        dir.write("email.lf", AddressRecord{"Ann", "ann@example.org", "       NONE"}.toBytes());
        main = std::make_unique<Form1>();
        main->show();
    }

    // Form1 has been on show since the constructor and is handed back as it is. Any other window
    // takes the place of the one held in `window`, which is destroyed then. The pointer stays
    // owned by this object and is good until the next window is asked for.
    QWidget *show(const QString &name) {
        if (name == QLatin1String("Form1"))
            return main.get();
        window = create(name);
        window->show();
        return window.get();
    }

    Form1 &form1() { return *main; }

private:
    std::unique_ptr<QWidget> create(const QString &name) {
        AppState &state = main->state();
        Form1 *parent = main.get();
        if (name == QLatin1String("Form6")) {
            auto form6 = std::make_unique<Form6>(state, *new PasswordDialogs(parent), parent);
            // The book is loaded before the window is shown; a failure ends the test program
            // rather than leaving an empty window to be checked.
            if (!form6->load())
                qFatal("Form6 did not load its book");
            return form6;
        }
        if (name == QLatin1String("Form9")) {
            auto form9 = std::make_unique<Form9>(state, *new AddressDialogs(parent),
                                                 main->launcher(), parent);
            if (!form9->load())
                qFatal("Form9 did not load its book");
            return form9;
        }
        if (name == QLatin1String("Form2"))
            return std::make_unique<Form2>(state, main->page(), parent);
        if (name == QLatin1String("Form3"))
            return std::make_unique<Form3>(state, parent);
        // Form4 is given the values of record 0, so the page must hold at least one record; the
        // constructor wrote it.
        if (name == QLatin1String("Form4"))
            return std::make_unique<Form4>(main->page().record(0).Description,
                                           main->page().comment(0), parent);
        if (name == QLatin1String("Form7"))
            return std::make_unique<Form7>(parent);
        if (name == QLatin1String("Form8"))
            return std::make_unique<Form8>(parent);
        if (name == QLatin1String("Form10"))
            return std::make_unique<Form10>(parent);
        if (name == QLatin1String("Form11"))
            return std::make_unique<Form11>(parent);
        if (name == QLatin1String("Form12"))
            return std::make_unique<Form12>(parent);
        if (name == QLatin1String("Form14"))
            return std::make_unique<Form14>(parent);
        if (name == QLatin1String("Form15"))
            return std::make_unique<Form15>(parent);
        if (name == QLatin1String("Form16"))
            return std::make_unique<Form16>(parent);
        if (name == QLatin1String("Form17"))
            return std::make_unique<Form17>(parent);
        if (name == QLatin1String("Form18"))
            return std::make_unique<Form18>(parent);
        if (name == QLatin1String("Form19"))
            return std::make_unique<Form19>(state, parent);
        if (name == QLatin1String("Form22"))
            return std::make_unique<Form22>(parent);
        if (name == QLatin1String("Form23"))
            return std::make_unique<Form23>(parent);
        if (name == QLatin1String("Form24"))
            return std::make_unique<Form24>(parent);
        if (name == QLatin1String("HelpWindow"))
            return std::make_unique<HelpWindow>(parent);
        // Reached by a name that no branch above knows. qFatal does not return, so no value is
        // needed after it.
        qFatal("no window %s", qPrintable(name));
    }

    // The order of these members matters. The folder is made first and removed last, after the
    // windows that work in it. `window` is destroyed before its parent `main`; the other way
    // round, Qt would delete the child with its parent while the unique_ptr still owned it.
    TempWorkDir dir;
    std::unique_ptr<Form1> main;
    std::unique_ptr<QWidget> window;
};

// A name added here needs a branch in Windows::create(), or the tests that go through this list
// end in qFatal. Form22 and Form23 can be made by name but are not in the list.
inline const QStringList AllWindows = {"Form1",  "Form2",  "Form3",  "Form4",     "Form6",
                                       "Form7",  "Form8",  "Form9",  "Form10",    "Form11",
                                       "Form12", "Form14", "Form15", "Form16",    "Form17",
                                       "Form18", "Form19", "Form24", "HelpWindow"};
