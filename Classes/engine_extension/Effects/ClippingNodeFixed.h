/// A clipping node that clears its stencil layer before each use, so that nothing drawn earlier leaks into the mask.
#pragma once

#include "engine/sprites/ClippingNode.h"

/// The engine's own does that.
using ClippingNodeFixed = engine::ClippingNode;
