// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Reads the system's font list on a second thread while the main window is being built. The
// first text the window measures would otherwise wait for the whole font configuration to be
// read, with the other core idle. Make it right after the QApplication, in the same scope, so
// that it has finished before the application goes.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();

private:
    std::jthread m_loading;
};
