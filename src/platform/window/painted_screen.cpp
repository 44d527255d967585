// The painted screen of every program that shows the screen or takes a
// picture of it: the layer's own device paints with cairo and pango, PNG
// pictures are read with cairo, and the screen's pixels are seen by cairo
// through one image surface over them.
//
// Invariant: the surface covers the pixels the screen holds now; it is made
// again when the screen was made anew (Screen_Reset) at another place or size.

#include "platform/window/screen.h"
#include "platform/window/screen_device.h"
#include "platform/window/screen_internal.h"

#include <cairo.h>

namespace {

CairoScreenDevice own_device;

cairo_surface_t* surface = nullptr;
const std::uint32_t* surface_pixels = nullptr;
int surface_width = 0;
int surface_height = 0;

}  // namespace

ScreenDevice& Own_Screen_Device() { return own_device; }

cairo_surface_t* Screen_Surface() {
    int stride = 0;
    std::uint32_t* pixels = Screen_Pixels(&stride);
    if (surface == nullptr || pixels != surface_pixels || NPIXEL_X() != surface_width ||
        NPIXEL_Y() != surface_height) {
        if (surface != nullptr) cairo_surface_destroy(surface);
        surface_pixels = pixels;
        surface_width = NPIXEL_X();
        surface_height = NPIXEL_Y();
        surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24,
                                                      surface_width, surface_height, stride * 4);
    }
    // The primitives write the pixels themselves: what cairo may have kept
    // of them is stale.
    cairo_surface_mark_dirty(surface);
    return surface;
}

bool Read_Png(const char* path, int* width, int* height, std::vector<std::uint32_t>* rgb) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s) / 4;
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    rgb->resize(static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height));
    for (int y = 0; y < *height; ++y)
        for (int x = 0; x < *width; ++x)
            (*rgb)[static_cast<std::size_t>(y) * static_cast<std::size_t>(*width) + static_cast<std::size_t>(x)] =
                data[y * stride + x] & 0xFFFFFF;
    cairo_surface_destroy(s);
    return true;
}

int Screen_Write_PNG(const char* path) {
    if (path == nullptr) return 1;
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    return cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
