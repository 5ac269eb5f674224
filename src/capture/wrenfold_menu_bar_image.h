#pragma once

#include <memory>

#include "platform/image.h"

namespace wrenfold {

// The program's own status-bar icon: a rounded frame holding three bars that brighten to the
// right, 20 x 18 points drawn at 2x. It is a template: black ink whose alpha is the shape, for
// whoever draws it to tint.
Image makeWrenfoldMenuBarImage();

// One shared copy, drawn on first use.
std::shared_ptr<const Image> cachedWrenfoldMenuBarImage();

}  // namespace wrenfold
