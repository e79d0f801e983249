// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a draw changes no pixel: blended by its alpha (over, or added), no
// depth written, and every fragment's alpha 0 (the global alpha at 0, or every
// vertex colour clear where the texture is not selected alone). A software
// rasteriser would still shade and blend each pixel it covers, so the GL device
// does not send it; fading layers reach alpha 0 and stay drawn.
#include "qelcore/RenderDevice.h"

namespace qelcore {

// Whether a fragment of alpha 0 leaves its pixel as it was under this state:
// blended by its alpha (over, or added) and no depth written.
bool ClearFragmentsChangeNothing(const SPipelineState& st);

// Vertex colours are read only from a stream in memory: a device buffer may have
// been written in place, and its copy would be stale.
bool LeavesThePictureAlone(const SDrawCall& call);

} // namespace qelcore
