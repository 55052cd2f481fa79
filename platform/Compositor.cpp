#include "platform/Compositor.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace zv {
namespace {

template <class Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

} // namespace

bool windowsCanBeTranslucent()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the interface too, without a server behind it.
    if (!x11 || !x11->connection())
        return true;

    // A compositor makes itself known by owning this selection.
    constexpr std::string_view kSelection = "_NET_WM_CM_S0";
    xcb_connection_t* server = x11->connection();
    const auto name = owned(
        xcb_intern_atom_reply(server, xcb_intern_atom(server, false, kSelection.size(), kSelection.data()), nullptr));
    if (!name)
        return false;
    const auto selection =
        owned(xcb_get_selection_owner_reply(server, xcb_get_selection_owner(server, name->atom), nullptr));
    return selection && selection->owner != XCB_NONE;
}

} // namespace zv
