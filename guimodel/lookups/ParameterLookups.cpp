#include "guimodel/lookups/ParameterLookups.h"

#include <algorithm>

namespace guimodel {
namespace {

bool HasKnownType(const CDDVariable* variable) { return variable->type != TYPE_UNKNOWN; }

std::wstring_view StorageText(Storage storage) {
  switch (storage) {
    case Storage::Static: return L"STATIC";
    case Storage::Dynamic: return L"DYNAMIC";
    case Storage::Constant: return L"CONSTANT";
    default: return {};
  }
}

std::wstring_view HandlingText(HandlingType handling) {
  switch (handling) {
    case kREADONLY: return L"READONLY";
    case kREADWRITE: return L"READWRITE";
    case kWRITEONLY: return L"WRITEONLY";
    default: return {};
  }
}

// A headline or an embedded module has no declaration of its own and borrows any item's label.
bool IsDeclaredAs(const ModelStore& store, std::wstring_view id, ParType kind) {
  switch (kind) {
    case PAR_META: return store.metaVariables.First(id) != nullptr;
    case PAR_VARIABLE: return store.variables.First(id) || store.metaVariables.First(id);
    case PAR_METHODE: return store.methods.First(id) != nullptr;
    case PAR_IMAGE: return store.images.First(id) != nullptr;
    case PAR_MODULE:
    case PAR_HEADLINE: return true;
    default: return false;
  }
}

void TakeLabelUnlessConditional(const CDDGuiItem& item, ParameterInfo& info) {
  info.isConditionalLabel = item.HasConditionalLabels();
  info.label = info.isConditionalLabel ? std::wstring_view() : item.Label();
}

}  // namespace

// Where items of two kinds share an ID, the localized file gave its texts to the registered one.
const CDDGuiItem* FindTexts(const ModelStore& store, std::wstring_view id, ParType kind) {
  return IsDeclaredAs(store, id, kind) ? store.allItems.Find(id) : nullptr;
}

const CDDVariable* FindVariable(const ModelStore& store, std::wstring_view id, ParType kind) {
  if (kind == PAR_META) return store.metaVariables.First(id);
  return kind == PAR_VARIABLE ? store.variables.First(id) : nullptr;
}

const CDDVariable* FindTypedVariable(const ModelStore& store, std::wstring_view id, ParType kind) {
  if (kind != PAR_META) return FindVariable(store, id, kind);
  const std::vector<CDDMetaVariable*> matches = store.metaVariables.All(id);
  const auto typed = std::ranges::find_if(matches, HasKnownType);
  return typed != matches.end() ? *typed : store.metaVariables.Last(id);
}

ParameterDatatype LookUpDatatype(const ModelStore& store, std::wstring_view id, ParType kind) {
  ParameterDatatype result;
  result.handling = HandlingText(kREADONLY);
  // Unlike everywhere else, the last declaration of a variable answers here.
  const CDDVariable* variable =
      kind == PAR_VARIABLE ? store.variables.Last(id) : FindTypedVariable(store, id, kind);
  if (!variable) return result;

  result.type = variable->type;
  result.storage = StorageText(variable->storage);
  result.handling = HandlingText(variable->handling);
  bool typed = HasKnownType(variable);
  if (kind == PAR_VARIABLE) {
    result.sizeInBit = variable->sizeInBit;
    result.conditionalAttribute = variable->conditionalAttribute;
    typed = typed || std::ranges::any_of(store.variables.All(id), HasKnownType);
  }
  result.found = typed && !result.handling.empty();
  return result;
}

ParameterInfo LookUpParameterInfo(const ModelStore& store, std::wstring_view id, std::wstring_view labelRef,
                                  ParType kind) {
  ParameterInfo info;
  const CDDGuiItem* item = FindTexts(store, id, kind);
  if (!item) return info;

  info.found = true;
  info.label = item->Label();
  if (kind == PAR_MODULE || kind == PAR_HEADLINE) return info;

  info.tooltip = item->Tooltip();
  info.helpTopic = item->HelpTopic();
  if (kind != PAR_META && kind != PAR_VARIABLE) return info;

  const CDDMetaVariable* meta =
      kind == PAR_META ? store.metaVariables.First(id) : dynamic_cast<const CDDMetaVariable*>(item);
  if (meta) info.value = meta->value;
  if (kind == PAR_META) return info;

  TakeLabelUnlessConditional(*item, info);
  if (info.isConditionalLabel) info.tooltip = {};
  if (!labelRef.empty()) {
    const CDDGuiItem* label = store.allItems.Find(labelRef);
    info.found = label != nullptr;
    if (label) TakeLabelUnlessConditional(*label, info);
  }
  return info;
}

}  // namespace guimodel
