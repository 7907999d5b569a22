// The readers of the description's elements. Each `...List` takes all elements of one name, from anywhere in
// the document. None of them fails: what cannot be read is left out.
#pragma once

#include <algorithm>

#include "guimodel/store/ModelStore.h"
#include "guimodel/xml/Element.h"

namespace guimodel {

// A declaration that lacks its identifying attribute ends its list.
inline Elements WhileIdentified(const Elements& elements, const wchar_t* attribute) {
  const auto isIdentified = [attribute](const Element& element) { return element.Has(attribute); };
  return {elements.begin(), std::ranges::find_if_not(elements, isIdentified)};
}

// ParameterReader.cpp
void ParseLabelDecList(const Elements& elements, ModelStore& store);
void ParseVarDecList(const Elements& elements, ModelStore& store);
void ParseMetDecList(const Elements& elements, ModelStore& store);
void ParseImageDecList(const Elements& elements, ModelStore& store);
void ParseVariableMeta(const Element& element, ModelStore& store);
void ParseGuiFormat(const Element& element, GuiFormat& format);

// ModuleReader.cpp
void ParseFunctionIdList(const Elements& elements, int functionId, ModelStore& store);
void ParseModuleDecList(const Elements& elements, ModelStore& store);

// NavigationReader.cpp
void ParseNavigationArea(const Element& element, CDDModule& module);

// DisplayReader.cpp
void ParsePardisArea(const Element& element, CDDModule& module);

// HeaderReader.cpp
void ParseHeaderAreaList(const Elements& elements, ModelStore& store);
void ParseMetaInformationList(const Elements& elements, ModelStore& store);

// BarReader.cpp
void ParseMenubarList(const Elements& elements, ModelStore& store);
void ParseMenubarRows(const Element& element, Menubar& menubar, CDDItemRegistry& allItems);
void ParseToolbarList(const Elements& elements, ModelStore& store);

}  // namespace guimodel
