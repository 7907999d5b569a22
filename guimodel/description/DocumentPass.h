// Turns a parsed description into the items of the store, one family of elements after the other.
#pragma once

#include <windows.h>

#include <xercesc/dom/DOMDocument.hpp>

#include "guimodel/store/ModelStore.h"

namespace guimodel {

// `progress` may be null.
void ParseDocument(const xercesc::DOMDocument& document, int functionId, HWND progress, ModelStore& store);

}  // namespace guimodel
