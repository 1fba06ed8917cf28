// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

struct xcb_connection_t;
struct _XCBKeySymbols;

// A second client on the display, as a person and a screen are: it types and clicks through
// the XTEST extension and watches every change of the screen through DAMAGE on the root
// window, which reports each drawing into any window on it. Times are MonotonicNs().
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // One key as a person strikes it (pressed and released), with modifier keys held around
    // it; returns the moment the press was sent. Keys are X keysyms (XK_Tab, 'p', ...).
    qint64 key(uint32_t keysym, const QList<uint32_t> &modifiers = {});
    // A click of the left button at a point of a window, counted from its right or bottom edge
    // when negative; returns the moment the press was sent.
    qint64 click(uint32_t window, int x, int y);
    // Text typed key by key, each one settled before the next.
    void type(const QString &text);
    // The moment of the last change on the screen before it stayed unchanged for quietMs, or
    // -1 when nothing changed within timeoutMs.
    qint64 settle(int quietMs, int timeoutMs = 20000);
    // Waits for the screen to stay unchanged, whatever changed.
    void quieten(int quietMs = 60);

    // The mapped top-level windows, in stacking order (the newest on top, last).
    QList<uint32_t> topLevels();
    // Gives a window the keyboard, as a window manager does when the user clicks it; with no
    // window manager under Xvfb nobody else does.
    void focus(uint32_t window);
    // The newest mapped top-level window that holds a WM_NAME.
    uint32_t newestWindow();
    QString windowName(uint32_t window);
    void windowSize(uint32_t window, int &width, int &height);

private:
    void fakeKey(uint8_t type, uint32_t keysym);

    xcb_connection_t *m_connection = nullptr;
    _XCBKeySymbols *m_keySymbols = nullptr;
    uint32_t m_root = 0;
    uint32_t m_damage = 0;
    uint8_t m_damageEvent = 0;
};
