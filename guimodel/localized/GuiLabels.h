// The user interface's own texts, in English, so that it has words even without a localized file.
#pragma once

#include "guimodel/store/ModelStore.h"

namespace guimodel {

// A label that is already there keeps its text.
void RegisterBuiltInGuiLabels(ModelStore& store);

}  // namespace guimodel
