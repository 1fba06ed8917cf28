// SPDX-License-Identifier: MIT
#include "app/fontwarmup.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The accessibility bridge connects to the session bus the first time it is asked for, and
// where there is no session bus, libdbus forks to start one. A fork while another thread holds
// an allocator lock leaves the child waiting for that lock forever (seen under AddressSanitizer,
// with the start-up hanging), so the connection is made before the second thread runs.
void connectAccessibilityFirst() {
    (void)QAccessible::isActive();
}

} // namespace

// QFontDatabase is thread-safe: a caller on the main thread that needs a font meanwhile waits
// for the list being read instead of reading it a second time.
FontDatabaseWarmUp::FontDatabaseWarmUp() {
    connectAccessibilityFirst();
    m_loading = std::jthread([] { (void)QFontDatabase::families(); });
}
