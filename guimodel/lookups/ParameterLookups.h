// What the store knows of a parameter, asked by its ID and kind.
#pragma once

#include <string_view>

#include "guimodel/store/ModelStore.h"

namespace guimodel {

// The texts are views of the store's.
struct ParameterInfo {
  bool found = false;
  std::wstring_view value;
  std::wstring_view label;  // Empty when it is conditional.
  bool isConditionalLabel = false;
  std::wstring_view tooltip;
  std::wstring_view helpTopic;
};

struct ParameterDatatype {
  bool found = false;
  VarType type = TYPE_UNKNOWN;
  int sizeInBit = 0;
  int conditionalAttribute = 0;
  std::wstring_view storage;
  std::wstring_view handling;
};

// The item that holds a parameter's texts; null unless a parameter of that kind has the ID.
const CDDGuiItem* FindTexts(const ModelStore& store, std::wstring_view id, ParType kind);

// The first variable or meta variable with the ID; null for any other kind.
const CDDVariable* FindVariable(const ModelStore& store, std::wstring_view id, ParType kind);

// The same, except that a meta variable of unknown type gives way to a later one.
const CDDVariable* FindTypedVariable(const ModelStore& store, std::wstring_view id, ParType kind);

ParameterDatatype LookUpDatatype(const ModelStore& store, std::wstring_view id, ParType kind);

// A variable takes its label from `labelRef` when that is not empty.
ParameterInfo LookUpParameterInfo(const ModelStore& store, std::wstring_view id, std::wstring_view labelRef,
                                  ParType kind);

}  // namespace guimodel
