// SPDX-License-Identifier: MIT
#pragma once

class ListTable;

// An item view repaints its whole viewport whenever its window is activated or deactivated, so
// that its lines take the colours of the window's state. Where the palette gives both states the
// same colours, that repaint draws the very pixels already on the screen, and it comes last in
// every opening of a window: the main window's lists going inactive. The table's lists leave it
// out then, and repaint as before where the colours differ.
void SkipSameColourActivationRepaints(const ListTable &table);
