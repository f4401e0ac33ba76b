/*
 * Decides whether Qt may create plain raster windows without losing the ability to draw GL in them
 * later. Install asks RasterVisualTakesGl, which works out the visual a raster window would get
 * and then looks that visual up in the GLX server's configuration list. Any failed step gives
 * false, and Qt's default window setup stays in force.
 */
#include "Startup/RasterFirstWindows.h"

#include "Controls/GlDriverWarmUp.h"

#include <QCoreApplication>
#include <QX11Info>

#include <xcb/glx.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace RasterFirstWindows {

namespace {

// The fixed part of a visual's entry in GetVisualConfigs, in protocol order.
enum VisualConfigField {
    // Indexes into one entry's array of 32-bit values. The positions left out are not used here;
    // kFixedFields is the least length an entry must have.
    kVisualId = 0,
    kVisualClass = 1,
    kRgba = 2,
    kRedBits = 3,
    kGreenBits = 4,
    kBlueBits = 5,
    kDoubleBuffer = 11,
    kFixedFields = 18,
};

// xcb hands out replies allocated with malloc, so they are released with free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_screen_t* Screen(xcb_connection_t* connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem && i < screenNumber; ++i)
        xcb_screen_next(&screens);
    // rem reaches 0 when screenNumber is past the last screen: number 2 on a server with two
    // screens gives null.
    return screens.rem ? screens.data : nullptr;
}

// Qt's xcb windows take, for an opaque format that asks no channel sizes, the first visual by id
// whose blue channel sits in the lowest bits.
bool RasterVisual(xcb_screen_t* screen, xcb_visualid_t* visual, uint8_t* visualClass)
{
    // Visuals come grouped by depth, not sorted by id, so every depth is searched and the lowest
    // matching id is kept. A blue mask of 0x0000ff matches, 0xff0000 does not.
    bool found = false;
    for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            const xcb_visualtype_t* type = visuals.data;
            if ((type->blue_mask & 1u) && (!found || type->visual_id < *visual)) {
                *visual = type->visual_id;
                *visualClass = type->_class;
                found = true;
            }
        }
    }
    return found;
}

} // namespace

bool RasterVisualTakesGl(xcb_connection_t* connection, int screenNumber)
{
    if (!connection || xcb_connection_has_error(connection))
        return false;
    // This reply belongs to the connection's cache and must not be freed, unlike the one below.
    const xcb_query_extension_reply_t* glx = xcb_get_extension_data(connection, &xcb_glx_id);
    xcb_screen_t* screen = Screen(connection, screenNumber);
    xcb_visualid_t visual = 0;
    uint8_t visualClass = 0;
    if (!glx || !glx->present || !screen || !RasterVisual(screen, &visual, &visualClass) ||
        visualClass != XCB_VISUAL_CLASS_TRUE_COLOR)
        return false;
    const std::unique_ptr<xcb_glx_get_visual_configs_reply_t, FreeReply> reply(xcb_glx_get_visual_configs_reply(
        connection, xcb_glx_get_visual_configs(connection, uint32_t(screenNumber)), nullptr));
    if (!reply || reply->num_properties < kFixedFields)
        return false;
    const uint32_t* properties = xcb_glx_get_visual_configs_property_list(reply.get());
    const int length = xcb_glx_get_visual_configs_property_list_length(reply.get());
    const uint32_t stride = reply->num_properties;
    // Stops at the data actually received, even if num_visuals promises more: with a stride of 28
    // and a length of 56, entries 0 and 1 are read and entry 2, which would need 84, is not.
    for (uint32_t i = 0; i < reply->num_visuals && int64_t(i + 1) * stride <= int64_t(length); ++i) {
        const uint32_t* config = properties + size_t(i) * stride;
        if (config[kVisualId] != visual)
            continue;
        // The first entry with the wanted id settles the answer; later ones are not looked at.
        return config[kVisualClass] == XCB_VISUAL_CLASS_TRUE_COLOR && config[kRgba] && config[kDoubleBuffer] &&
               config[kRedBits] >= 8 && config[kGreenBits] >= 8 && config[kBlueBits] >= 8;
    }
    return false;
}

bool Install()
{
    // The GLX test comes first, so the X connection is only asked for when GLX is in use.
    if (!GlDriverWarmUp::GlxInUse() || !RasterVisualTakesGl(QX11Info::connection(), QX11Info::appScreen()))
        return false;
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    return true;
}

} // namespace RasterFirstWindows
