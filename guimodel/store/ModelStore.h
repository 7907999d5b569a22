// Everything that was read from a description and its localized file. The readers fill it, the look-ups ask
// it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "guimodel/store/Bars.h"
#include "guimodel/store/DDItemRegistry.h"
#include "guimodel/store/DDModule.h"
#include "guimodel/store/ItemList.h"
#include "guimodel/store/Parameters.h"

namespace guimodel {

struct CDDHeaderEntry {
  const std::wstring& Id() const { return mapping; }

  std::wstring mapping;  // The name of its place in the header.
  std::wstring parameterId;
  std::wstring statusId;
  ParType origin = PAR_UNKNOWN;
  HeaderVarType type = HEADERVARTYPE_UNDEF;
  std::wstring moduleId;
  std::wstring moduleProgId;
  std::wstring moduleInitString;
  int width = 0;
  int height = 0;
};

struct CDDLogo {
  std::wstring file;
  std::optional<LogoType> type;
};

struct HelpFile {
  std::wstring file;
  AnchorType anchor = kEQTOID;
};

struct ModelStore {
  // Declares an item in the list of its kind and enters it in `allItems`.
  template <class Item>
  Item& Declare(ItemList<Item>& list, std::wstring id) {
    Item& item = list.Add(std::move(id));
    allItems.Add(item);
    return item;
  }

  ItemList<CDDGuiItem> labels;
  ItemList<CDDVariable> variables;
  ItemList<CDDMetaVariable> metaVariables;
  ItemList<CDDMethod> methods;
  ItemList<CDDImage> images;
  ItemList<CDDModule> modules;  // Those of the current function only.
  Menubar menubar;
  CDDItemRegistry allItems;  // All of the above, and the rows of the modules' menu bars.

  std::map<std::wstring, ItemList<CDDHeaderEntry>, std::less<>> headerEntriesByMode;
  std::vector<CDDLogo> logos;
  std::map<std::wstring, std::wstring> languageNamesByCode;
  std::vector<CDDToolbarItem> toolbar;
  std::wstring toolbarImageList;
  bool functionIsOnline = true;

  ItemList<CDDGuiItem> guiLabels;  // The user interface's own texts.
  HelpFile deviceHelp;
  HelpFile interfaceHelp;
};

}  // namespace guimodel
