// The reference series of the other flow that the Summary view's incoming and outgoing panels can show.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// The reference series' colour: colour entry 11 holds it while the series is drawn.
extern const Colour g_overlay_colour;
// 1 while the reference series is drawn.
extern int32_t g_overlay_series_active;

// Colour entry 11 replaced by g_overlay_colour for the lifetime of the object, and g_overlay_series_active set
// while `active`; both are given back at the end.
struct OverlayColourScope {
    explicit OverlayColourScope(bool active);
    ~OverlayColourScope();
    OverlayColourScope(const OverlayColourScope&) = delete;
    OverlayColourScope& operator=(const OverlayColourScope&) = delete;
    uint32_t saved_colour;
    int32_t saved_active;
};
