#include "app/fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>

// QFontDatabase is thread-safe: a caller on the main thread that needs a font meanwhile waits
// for the list being read instead of reading it a second time.
FontDatabaseWarmUp::FontDatabaseWarmUp()
    : m_loading([] { (void)QFontDatabase::families(); }) {}
