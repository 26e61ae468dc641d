// On an X server: openbox offers minimise for every dialog and ignores the
// hints against it, but never minimises or maximises a window of the toolbar
// kind. Such a window keeps its title bar there, and the dialog kind follows
// in the list for any other reader.
#include "window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace mn {
namespace {

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The value of a property as bytes; empty when the window lacks it.
std::string property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                     xcb_atom_t type) {
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, 256), nullptr),
        &std::free);
    if (!reply) {
        return {};
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The name under which the running window manager announces itself.
std::string window_manager_name(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree) {
        return {};
    }
    const std::string check = property(
        connection, tree->root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t)) {
        return {}; // no window manager, or one that does not announce itself
    }
    xcb_window_t check_window = 0;
    check.copy(reinterpret_cast<char*>(&check_window), sizeof check_window);
    return property(connection, check_window, atom(connection, "_NET_WM_NAME"),
                    atom(connection, "UTF8_STRING"));
}

} // namespace

void keep_from_minimising(QWidget& dialog) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr) {
        return; // not on an X server
    }
    const auto window = static_cast<xcb_window_t>(dialog.winId()); // created, not yet shown
    if (window_manager_name(connection, window) != "Openbox") {
        return;
    }
    const std::array<xcb_atom_t, 3> kinds = {atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                             atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG"),
                                             atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(kinds.size()), kinds.data());
    xcb_flush(connection);
}

} // namespace mn
