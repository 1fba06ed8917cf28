// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QTranslator;

// What one start of the program does, decided from its arguments and environment before any
// window system is touched, so that help, version and errors work without a display.
struct StartPlan {
    bool start = false;
    int exitCode = 0;
    QString output;
    QString error;
    QString dataFolder;
    bool allowCoreDumps = false;
};

// The program's arguments, read without a QCoreApplication: making one only to read them costs
// start-up half a millisecond.
QStringList commandLineArguments(int argc, char *argv[]);

// Creates the user's data folder when the arguments ask for it and it is missing. The texts are
// the translator's, or English without one.
StartPlan planStart(const QStringList &arguments, const QProcessEnvironment &environment,
                    const QTranslator *translator = nullptr);

// No core dump and no other process of the user may read the memory, which holds the passwords.
void disableCoreDumps();

// Writes the plan's output to stdout and its error to stderr.
void printMessages(const StartPlan &plan);

// Name, version, organisation and desktop entry, as window systems and session managers ask.
void describeApplication();
