// SPDX-License-Identifier: MIT
#include "xsession.h"

#include "probe.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <QtGlobal>

#include <poll.h>

#include <cstdlib>
#include <memory>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB allocates replies with malloc and leaves them to the caller. A null reply is fine: the
// pointer stays empty and free is not called.
template <typename Reply> Owned<Reply> owned(Reply *reply) {
    return Owned<Reply>(reply, &std::free);
}

} // namespace

XSession::XSession() {
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        qFatal("cannot connect to the display");
    // This is the root of the first screen, whichever screen the display name selects.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // The connection keeps this extension data, so unlike a reply it must not be freed.
    const xcb_query_extension_reply_t *damage =
        xcb_get_extension_data(m_connection, &xcb_damage_id);
    const xcb_query_extension_reply_t *test = xcb_get_extension_data(m_connection, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        qFatal("the display has no DAMAGE or no XTEST extension");
    // The server assigns extension event numbers at run time, so settle() needs the sum of the
    // base and the offset.
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects the client to announce its version before it uses the extension; the answer
    // itself is not needed.
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                        nullptr));
    m_damage = xcb_generate_id(m_connection);
    // Raw rectangles report every drawing operation. The other levels stay silent about areas
    // already damaged until the damage is subtracted, which settle() never does.
    xcb_damage_create(m_connection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    m_keySymbols = xcb_key_symbols_alloc(m_connection);
    xcb_flush(m_connection);
}

XSession::~XSession() {
    xcb_key_symbols_free(m_keySymbols);
    xcb_damage_destroy(m_connection, m_damage);
    xcb_disconnect(m_connection);
}

// Only queues the event, so the caller must flush. The first keycode that carries the keysym is
// used, and any Shift it needs has to be pressed by the caller.
void XSession::fakeKey(uint8_t type, uint32_t keysym) {
    const Owned<xcb_keycode_t> codes = owned(xcb_key_symbols_get_keycode(m_keySymbols, keysym));
    if (!codes || codes.get()[0] == XCB_NO_SYMBOL)
        qFatal("no key for keysym 0x%x", keysym);
    xcb_test_fake_input(m_connection, type, codes.get()[0], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

qint64 XSession::key(uint32_t keysym, const QList<uint32_t> &modifiers) {
    for (uint32_t modifier : modifiers)
        fakeKey(XCB_KEY_PRESS, modifier);
    xcb_flush(m_connection);
    // Read once the modifiers are sent, so that the measure starts at the key itself. The
    // modifiers are released after it, which keeps them held for the whole stroke.
    const qint64 pressed = MonotonicNs();
    fakeKey(XCB_KEY_PRESS, keysym);
    fakeKey(XCB_KEY_RELEASE, keysym);
    for (uint32_t modifier : modifiers)
        fakeKey(XCB_KEY_RELEASE, modifier);
    xcb_flush(m_connection);
    return pressed;
}

qint64 XSession::click(uint32_t window, int x, int y) {
    const auto geometry = owned(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        qFatal("no window 0x%x to click", window);
    // Negative offsets count from the right or bottom edge: in a window 900 wide at x 10, -106
    // gives 10 + 794 = 804. The geometry is relative to the parent, so the window must be a child
    // of the root.
    const int16_t atX = int16_t(geometry->x + (x < 0 ? geometry->width + x : x));
    const int16_t atY = int16_t(geometry->y + (y < 0 ? geometry->height + y : y));
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, atX, atY, 0);
    xcb_flush(m_connection);
    // Lets whatever the pointer's arrival redraws finish before the clock starts.
    quieten(20);
    const qint64 pressed = MonotonicNs();
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
    return pressed;
}

void XSession::type(const QString &text) {
    for (const QChar c : text) {
        const bool shifted = c.isUpper();
        // Keys are looked up by their lower-case symbol, so "A" becomes Shift and "a". Other
        // characters get no Shift and must be on their key's plain level.
        key(c.toLower().unicode(), shifted ? QList<uint32_t>{XK_Shift_L} : QList<uint32_t>{});
        quieten(20);
    }
}

// Returns when the last damage was read, or -1 if none came within timeoutMs. That limit covers
// only the wait for the first damage; afterwards each new one moves the deadline to quietMs later.
// Damage already queued counts too, so callers quieten the screen before a timed action.
qint64 XSession::settle(int quietMs, int timeoutMs) {
    const int fd = xcb_get_file_descriptor(m_connection);
    const qint64 started = MonotonicNs();
    qint64 last = -1;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The top bit only marks events sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == m_damageEvent)
                last = MonotonicNs();
            free(event);
        }
        // Polling gives null for a lost connection as well as for an empty queue.
        if (xcb_connection_has_error(m_connection))
            qFatal("the display went away");
        const qint64 now = MonotonicNs();
        const qint64 deadline =
            last < 0 ? started + qint64(timeoutMs) * 1'000'000 : last + qint64(quietMs) * 1'000'000;
        if (now >= deadline)
            return last;
        pollfd readable{fd, POLLIN, 0};
        // Rounded up: with 0.4 ms left it waits 1 ms, where 0 would make the loop spin until the
        // deadline.
        poll(&readable, 1, int((deadline - now + 999'999) / 1'000'000));
    }
}

// With nothing drawn this waits quietMs once; each damage extends it, so it returns only after a
// full quiet interval.
void XSession::quieten(int quietMs) {
    settle(quietMs, quietMs);
}

QList<uint32_t> XSession::topLevels() {
    QList<uint32_t> windows;
    const auto tree =
        owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return windows;
    // The server lists children from the bottom of the stack to the top, an order newestWindow()
    // relies on.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int k = 0; k < xcb_query_tree_children_length(tree.get()); ++k) {
        const auto attributes = owned(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[k]), nullptr));
        // A window may vanish after the list was made; its reply is then null and it is skipped.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            windows.append(children[k]);
    }
    return windows;
}

void XSession::focus(uint32_t window) {
    // If the focused window goes away, the focus reverts to the window under the pointer.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

QString XSession::windowName(uint32_t window) {
    // The length is in units of four bytes, so up to 1024 bytes of the name are read. A window
    // without the property gives an empty name.
    const auto property =
        owned(xcb_get_property_reply(m_connection,
                                     xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME,
                                                      XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                     nullptr));
    if (!property)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(property.get())),
                             xcb_get_property_value_length(property.get()));
}

// Takes the topmost named window in the stacking order, not the one created last, so raising a
// window changes the answer. Windows at most one pixel wide and those named "Qt …" are passed
// over; 0 means none is left.
uint32_t XSession::newestWindow() {
    const QList<uint32_t> windows = topLevels();
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        int width = 0, height = 0;
        windowSize(*window, width, height);
        if (width > 1 && !windowName(*window).isEmpty() &&
            !windowName(*window).startsWith(QLatin1String("Qt ")))
            return *window;
    }
    return 0;
}

void XSession::windowSize(uint32_t window, int &width, int &height) {
    const auto geometry = owned(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // A window already gone measures 0 by 0, which newestWindow() skips.
    width = geometry ? geometry->width : 0;
    height = geometry ? geometry->height : 0;
}
