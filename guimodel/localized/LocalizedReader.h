// Reads one language of the localized file into the items of the store.
#pragma once

#include <string>

#include "guimodel/store/ModelStore.h"

namespace guimodel {

// False when the file is missing or invalid. Texts read until then stay, and so do those of an earlier
// language that this one does not give.
bool ParseLocFile(const std::wstring& localizedPath, const std::wstring& descriptionPath,
                  const std::wstring& language, ModelStore& store);

}  // namespace guimodel
