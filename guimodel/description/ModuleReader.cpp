// Reads which modules the current function shows, and what each of them holds.
#include "guimodel/description/ElementReaders.h"

namespace guimodel {
namespace {

// The one function that works offline unless the description says otherwise.
constexpr int kOfflineFunctionId = 4;

constexpr Keyword<ModuleIntegration> kIntegrations[] = {{L"TAB", kTAB}, {L"MENU", kMENU}, {L"NONE", kNONE}};

void ParseModuleList(const Element& function, ModelStore& store) {
  for (const Element& module : function.Children(L"MODULE")) {
    if (module.Has(L"MOD_REF")) store.Declare(store.modules, module.Text(L"MOD_REF"));
  }
}

void ParseFeatures(const Element& element, CDDModule& module) {
  for (const Element& feature : element.Children(L"FEATURE")) {
    if (feature.Has(L"NAME") && feature.Has(L"VALUE")) {
      module.features[feature.Text(L"NAME")] = feature.Text(L"VALUE");
    }
  }
}

void ParseHeaderRef(const Element& element, CDDModule& module) {
  std::wstring offline = element.Text(L"OFFLINE");
  std::wstring online = element.Text(L"ONLINE");
  if (offline.empty() && online.empty()) return;
  module.offlineHeaderRef = std::move(offline);
  module.onlineHeaderRef = std::move(online);
}

void ParseModuleChildren(const Element& element, CDDModule& module, ModelStore& store) {
  for (const Element& child : element.Children()) {
    const std::wstring_view name = child.Name();
    if (name == L"NAVIGATION_AREA") ParseNavigationArea(child, module);
    if (name == L"PARDIS_AREA") ParsePardisArea(child, module);
    if (name == L"LINK2MODULE") child.Read(L"FREF", module.externModule);
    if (name == L"MODULEMENUBAR") ParseMenubarRows(child, module.menubar, store.allItems);
    if (name == L"FEATURES") ParseFeatures(child, module);
    if (name == L"HEADER_REF") ParseHeaderRef(child, module);
  }
}

}  // namespace

void ParseFunctionIdList(const Elements& elements, int functionId, ModelStore& store) {
  for (const Element& element : WhileIdentified(elements, L"ID")) {
    if (ParseInteger(element.Text(L"ID")) != functionId) continue;
    store.functionIsOnline = functionId != kOfflineFunctionId;
    element.Read(L"IS_ONLINE", store.functionIsOnline);
    ParseModuleList(element, store);
    return;
  }
}

void ParseModuleDecList(const Elements& elements, ModelStore& store) {
  for (const Element& element : WhileIdentified(elements, L"MOD_ID")) {
    CDDModule* module = store.modules.First(element.Text(L"MOD_ID"));
    if (!module) continue;  // It belongs to another function.
    element.Read(L"MOD_ICON", module->icon);
    element.Read(L"MOD_INITSTRING", module->initString);
    element.Read(L"MOD_INTEGRATION", kIntegrations, module->integration);
    ParseModuleChildren(element, *module, store);
  }
}

}  // namespace guimodel
