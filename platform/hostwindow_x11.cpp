#include "platform/hostwindow.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace hostwindow {

namespace {

// A connection of our own, opened on first use and kept for the process:
// the toolkit's connection is not ours to share, and errors on this one are
// answered here instead of ending up in anybody's event handling.
xcb_connection_t *connection()
{
    static xcb_connection_t *const display = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(display) ? nullptr : display;
}

// X window ids are 32 bits wide and never 0; anything else names no window.
bool isWindowId(Handle window)
{
    return window != 0 && window == Handle(xcb_window_t(window));
}

// The server's answer to a question about a window; null when the handle
// names no window (an error answer, a window that has gone) or there is no
// display at all.
template <typename Cookie, typename Answer>
std::unique_ptr<Answer, decltype(&std::free)> query(
    Handle window, Cookie (*request)(xcb_connection_t *, xcb_window_t),
    Answer *(*reply)(xcb_connection_t *, Cookie, xcb_generic_error_t **))
{
    xcb_connection_t *display = connection();
    Answer *answer = nullptr;
    if (display && isWindowId(window)) {
        xcb_generic_error_t *error = nullptr;
        answer = reply(display, request(display, xcb_window_t(window)), &error);
        std::free(error);
    }
    return {answer, &std::free};
}

} // namespace

void setParent(Handle child, Handle parent)
{
    xcb_connection_t *display = connection();
    if (!display || !isWindowId(child) || !isWindowId(parent))
        return;
    const xcb_void_cookie_t cookie = xcb_reparent_window_checked(
        display, xcb_window_t(child), xcb_window_t(parent), 0, 0);
    // Waiting for the answer keeps a stale handle's error off the queue.
    std::free(xcb_request_check(display, cookie));
}

bool setOwner(Handle window, Handle owner)
{
    xcb_connection_t *display = connection();
    const auto ownerGeometry = query(owner, &xcb_get_geometry, &xcb_get_geometry_reply);
    const auto geometry = query(window, &xcb_get_geometry, &xcb_get_geometry_reply);
    if (!display || !ownerGeometry || !geometry)
        return false;
    const xcb_window_t ownerId = xcb_window_t(owner);
    // The owner's place on the screen, whatever its parent.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> corner(
        xcb_translate_coordinates_reply(
            display, xcb_translate_coordinates(display, ownerId, ownerGeometry->root, 0, 0), nullptr),
        &std::free);
    if (!corner)
        return false;
    // What a window manager reads as the dialog's owner.
    xcb_change_property(display, XCB_PROP_MODE_REPLACE, xcb_window_t(window), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    const uint32_t place[] = {uint32_t(corner->dst_x + (ownerGeometry->width - geometry->width) / 2),
                              uint32_t(corner->dst_y + (ownerGeometry->height - geometry->height) / 2)};
    xcb_configure_window(display, xcb_window_t(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(display);
    return true;
}

ClientSize clientSize(Handle window)
{
    const auto geometry = query(window, &xcb_get_geometry, &xcb_get_geometry_reply);
    if (!geometry)
        return ClientSize();
    return ClientSize{geometry->width, geometry->height, true};
}

bool isWindow(Handle window)
{
    return query(window, &xcb_get_window_attributes, &xcb_get_window_attributes_reply) != nullptr;
}

bool isViewable(Handle window)
{
    const auto attributes = query(window, &xcb_get_window_attributes, &xcb_get_window_attributes_reply);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

Handle destroyedWindow(const void *event)
{
    const auto *generic = static_cast<const xcb_generic_event_t *>(event);
    if (!generic || (generic->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return 0;
    return static_cast<const xcb_destroy_notify_event_t *>(event)->window;
}

} // namespace hostwindow
