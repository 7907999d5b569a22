// The items that a display field can show: variables, meta variables, methods and images.
#pragma once

#include <string>

#include "guimodel/store/DDEnumItemList.h"
#include "guimodel/store/DDGuiItem.h"
#include "interfaces/GuiModel.h"

namespace guimodel {

enum class Storage { Unknown, Static, Dynamic, Constant };

struct GuiFormat {
  std::wstring format;
  std::wstring alignment;
  DisplayCondition displayCondition = kDISPLAYALWAYS;
  bool isConditional = false;  // The SDK supplies the format.
};

struct CDDVariable : CDDGuiItem {
  using CDDGuiItem::CDDGuiItem;

  VarType type = TYPE_UNKNOWN;
  HandlingType handling = kREADWRITE;
  Storage storage = Storage::Unknown;
  int sizeInBit = 0;
  int conditionalAttribute = 0;
  GuiFormat guiFormat;
  CDDEnumItemList enumItems;
};

// A variable whose value stands in the description instead of coming from the device.
struct CDDMetaVariable : CDDVariable {
  using CDDVariable::CDDVariable;

  std::wstring reference;
  std::wstring value;
};

struct CDDMethod : CDDGuiItem {
  using CDDGuiItem::CDDGuiItem;

  HandlingType handling = kREADWRITE;
};

struct CDDImage : CDDGuiItem {
  using CDDGuiItem::CDDGuiItem;

  std::wstring regularFile;
  std::wstring largeFile;
  std::wstring smallFile;
  int helpId = 0;
  std::wstring linkMenuId;
};

}  // namespace guimodel
