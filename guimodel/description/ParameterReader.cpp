// Reads the declarations of labels, variables, meta variables, methods and images.
#include "guimodel/description/ElementReaders.h"

namespace guimodel {
namespace {

constexpr Keyword<VarType> kDataTypes[] = {
    {L"DD_FLOAT", TYPE_DD_FLOAT},
    {L"DD_DOUBLE", TYPE_DD_DOUBLE},
    {L"DD_INT8", TYPE_DD_INT8},
    {L"DD_INT16", TYPE_DD_INT16},
    {L"DD_INT24", TYPE_DD_INT24},
    {L"DD_INT32", TYPE_DD_INT32},
    {L"DD_UINT8", TYPE_DD_UINT8},
    {L"DD_UINT16", TYPE_DD_UINT16},
    {L"DD_UINT24", TYPE_DD_UINT24},
    {L"DD_UINT32", TYPE_DD_UINT32},
    {L"DD_ULONG", TYPE_DD_ULONG},
    {L"DD_INDEX", TYPE_DD_INDEX},
    {L"DD_ENUM8", TYPE_DD_ENUM8},
    {L"DD_ENUM16", TYPE_DD_ENUM16},
    {L"DD_ENUM24", TYPE_DD_ENUM24},
    {L"DD_ENUM32", TYPE_DD_ENUM32},
    {L"DD_BIT_ENUM8", TYPE_DD_BIT_ENUM8},
    {L"DD_BIT_ENUM16", TYPE_DD_BIT_ENUM16},
    {L"DD_BIT_ENUM24", TYPE_DD_BIT_ENUM24},
    {L"DD_BIT_ENUM32", TYPE_DD_BIT_ENUM32},
    {L"DD_INT8_FP", TYPE_DD_INT8_FP},
    {L"DD_INT16_FP", TYPE_DD_INT16_FP},
    {L"DD_INT24_FP", TYPE_DD_INT24_FP},
    {L"DD_INT32_FP", TYPE_DD_INT32_FP},
    {L"DD_UINT8_FP", TYPE_DD_UINT8_FP},
    {L"DD_UINT16_FP", TYPE_DD_UINT16_FP},
    {L"DD_UINT24_FP", TYPE_DD_UINT24_FP},
    {L"DD_UINT32_FP", TYPE_DD_UINT32_FP},
    {L"DD_DATE", TYPE_DD_DATE},
    {L"DD_TIME", TYPE_DD_TIME},
    {L"DD_DATETIME", TYPE_DD_DATETIME},
    {L"DD_TIMEVALUE", TYPE_DD_TIMEVALUE},
    {L"DD_VISIBLE_STR", TYPE_DD_VISIBLE_STR},
    {L"DD_VISIBLE_STR_PACKED", TYPE_DD_VISIBLE_STR_PACKED},
    {L"DD_PASSWORD", TYPE_DD_PASSWORD},
};

constexpr Keyword<Storage> kStorages[] = {
    {L"STATIC", Storage::Static}, {L"DYNAMIC", Storage::Dynamic}, {L"CONSTANT", Storage::Constant}};

constexpr Keyword<HandlingType> kHandlings[] = {{L"READWRITE", kREADWRITE},
                                                {L"READONLY", kREADONLY},
                                                {L"WRITEONLY", kWRITEONLY},
                                                {L"COND", kCONDITIONAL}};

constexpr Keyword<DisplayCondition> kDisplayConditions[] = {
    {L"ALWAYS", kDISPLAYALWAYS},
    {L"READONLY", kDISPLAYREADONLY},
    {L"NOTZERO", kDISPLAYNOTZERO},
    {L"OFFLINE", kDISPLAYOFFLINE},
};

// Such a variable stands for one that only the SDK knows, so its type is open.
bool IsReservedId(std::wstring_view id) {
  constexpr size_t kShortest = 5;
  return id.size() >= kShortest && id.starts_with(L"__") && id[2] >= L'0' && id[2] <= L'9';
}

void ParseDataType(const Element& element, CDDVariable& variable) {
  element.Read(L"STORAGE", kStorages, variable.storage);
  element.Read(L"SIZE_IN_BIT", variable.sizeInBit);
  element.Read(L"COND", variable.conditionalAttribute);
  if (element.HasChildNodes()) {
    variable.type = FindKeyword(kDataTypes, element.LastNodeValue()).value_or(TYPE_UNKNOWN);
  }
}

void ParseModifier(const Element& element, HandlingType& handling) {
  element.Read(L"HANDLING", kHandlings, handling);
}

void ParseEnumItem(const Element& element, CDDVariable& variable) {
  if (!element.Has(L"VALUE")) return;
  const std::wstring id = element.Text(L"VALUE");
  variable.enumItems.Add(id, ParseInteger(id), element.Text(L"DDSTRING"));
}

void ParseValue(const Element& element, CDDMetaVariable& variable) {
  if (!element.Has(L"SOURCE")) return;
  variable.reference = element.Text(L"SOURCE");
  if (element.HasChildNodes()) variable.value = element.FirstNodeValue();
}

void ParseVarDecChildren(const Element& element, CDDVariable& variable) {
  if (!element.HasChildNodes() && IsReservedId(variable.Id())) variable.type = TYPE_DD_NOTUNIQUE;
  for (const Element& child : element.Children()) {
    const std::wstring_view name = child.Name();
    if (name == L"DATATYPE") ParseDataType(child, variable);
    if (name == L"GUI_FORMAT") ParseGuiFormat(child, variable.guiFormat);
    if (name == L"MODIFIER") ParseModifier(child, variable.handling);
    if (name == L"ENUM_ITEM") ParseEnumItem(child, variable);
  }
}

void ParseImageLink(const Element& element, CDDImage& image) {
  element.Read(L"HELPID", image.helpId);
  element.Read(L"MENU", image.linkMenuId);
}

void ParseImageChildren(const Element& element, CDDImage& image) {
  for (const Element& child : element.Children()) {
    const std::wstring_view name = child.Name();
    if (name == L"REGULAR") child.Read(L"IREF", image.regularFile);
    if (name == L"LARGE") child.Read(L"IREF", image.largeFile);
    if (name == L"SMALL") child.Read(L"IREF", image.smallFile);
    if (name == L"LINK") ParseImageLink(child, image);
  }
}

}  // namespace

void ParseGuiFormat(const Element& element, GuiFormat& format) {
  element.Read(L"DISPLAY_CONDITION", kDisplayConditions, format.displayCondition);
  element.Read(L"ALIGN", format.alignment);
  if (element.Text(L"FORMAT_CONTROL") == L"%COND%") {
    format.isConditional = true;
  } else {
    element.Read(L"FORMAT_CONTROL", format.format);
  }
}

void ParseLabelDecList(const Elements& elements, ModelStore& store) {
  for (const Element& element : WhileIdentified(elements, L"LABEL_ID")) {
    store.Declare(store.labels, element.Text(L"LABEL_ID"));
  }
}

void ParseVarDecList(const Elements& elements, ModelStore& store) {
  for (const Element& element : WhileIdentified(elements, L"VAR_ID")) {
    ParseVarDecChildren(element, store.Declare(store.variables, element.Text(L"VAR_ID")));
  }
}

void ParseVariableMeta(const Element& element, ModelStore& store) {
  CDDMetaVariable& variable = store.Declare(store.metaVariables, element.Text(L"VAR_ID"));
  ParseVarDecChildren(element, variable);
  for (const Element& value : element.Children(L"VALUE")) ParseValue(value, variable);
}

void ParseMetDecList(const Elements& elements, ModelStore& store) {
  for (const Element& element : WhileIdentified(elements, L"MET_ID")) {
    CDDMethod& method = store.Declare(store.methods, element.Text(L"MET_ID"));
    for (const Element& modifier : element.Children(L"MODIFIER")) ParseModifier(modifier, method.handling);
  }
}

void ParseImageDecList(const Elements& elements, ModelStore& store) {
  for (const Element& element : WhileIdentified(elements, L"IMAGE_ID")) {
    ParseImageChildren(element, store.Declare(store.images, element.Text(L"IMAGE_ID")));
  }
}

}  // namespace guimodel
