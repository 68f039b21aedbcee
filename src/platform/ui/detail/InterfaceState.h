/*
 * Groups what the interface keeps between frames, the canvas tree, the overlay, both routers and
 * the painter, so that one object owns them.
 */
#pragma once

#include "platform/render/flat/Painter.h"
#include "platform/ui/Interface.h"
#include "platform/ui/detail/GuiLayer.h"
#include "platform/ui/detail/KeyRouter.h"
#include "platform/ui/detail/PointerRouter.h"

namespace Platform {

struct Interface::State {
    Tree Canvases;
    GuiLayer Overlay;
    PointerRouter Pointers;
    KeyRouter Keys;
    std::optional<Painter> Brush;  ///< none until something is drawn
    bool CapturesMouse = false;
};

}  // namespace Platform
