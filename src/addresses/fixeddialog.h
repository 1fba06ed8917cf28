#pragma once

#include <Qt>

// The frame of the address book's windows: a title and a close box, no minimise or maximise
// button, not resizable.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
