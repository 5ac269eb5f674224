#pragma once

#include <string_view>

#include "capture/symbol_inference.h"
#include "capture/text_clues.h"

namespace wrenfold {

// Which Control Center module an item of Control Center is, judged by its description, title
// and width; an unrecognised one gets the generic symbol and no module key.
InferredSymbol inferControlCenterModule(const ItemTexts& texts, std::string_view desc, double width,
                                        std::string_view clockText);

}  // namespace wrenfold
