// Reads the header's entries and the metainformation: meta variables, logos and languages.
#include "guimodel/description/ElementReaders.h"

namespace guimodel {
namespace {

constexpr Keyword<ParType> kOrigins[] = {{L"META", PAR_META}, {L"METHODS", PAR_METHODE}};

constexpr Keyword<HeaderVarType> kHeaderVarTypes[] = {
    {L"STATIC", HEADERVARTYPE_STATIC},
    {L"LED", HEADERVARTYPE_LED},
    {L"LED_HANDLING", HEADERVARTYPE_LED_HANDLING},
    {L"MODULE", HEADERVARTYPE_MODULE},
};

constexpr Keyword<LogoType> kLogoTypes[] = {{L"VENDOR", LOGO_VENDOR}, {L"DEVICE", LOGO_DEVICE}};

void ParseVariableHeader(const Element& element, ItemList<CDDHeaderEntry>& entries) {
  if (!element.Has(L"STYLEGUIDE_MAPPING") || !element.Has(L"VAR_REF") || !element.Has(L"ORIGIN")) return;
  CDDHeaderEntry entry;
  entry.origin = FindKeyword(kOrigins, element.Text(L"ORIGIN")).value_or(PAR_VARIABLE);
  element.Read(L"STYLEGUIDE_MAPPING", entry.mapping);
  element.Read(L"VAR_REF", entry.parameterId);
  element.Read(L"VAR_STATUS", entry.statusId);
  element.Read(L"HEADER_VAR_TYPE", kHeaderVarTypes, entry.type);
  element.Read(L"MOD_ID", entry.moduleId);
  element.Read(L"MOD_PROGID", entry.moduleProgId);
  element.Read(L"MOD_INITSTRING", entry.moduleInitString);
  element.Read(L"WIDTH", entry.width);
  element.Read(L"HEIGHT", entry.height);
  entries.Add(std::move(entry));
}

void ParseImageHeader(const Element& element, ItemList<CDDHeaderEntry>& entries) {
  if (!element.Has(L"LAYOUT_POSITION") || !element.Has(L"IMAGE_REF")) return;
  CDDHeaderEntry entry;
  entry.origin = PAR_IMAGE;
  element.Read(L"LAYOUT_POSITION", entry.mapping);
  element.Read(L"IMAGE_REF", entry.parameterId);
  entries.Add(std::move(entry));
}

void ParseAuxFiles(const Element& element, ModelStore& store) {
  for (const Element& logo : element.Children(L"LOGO")) {
    if (!logo.Has(L"TYPE") || !logo.Has(L"HREF")) continue;
    store.logos.push_back({logo.Text(L"HREF"), FindKeyword(kLogoTypes, logo.Text(L"TYPE"))});
  }
}

void ParseLanguageSupport(const Element& element, ModelStore& store) {
  for (const Element& language : element.Children(L"LANGUAGE")) {
    if (!language.Has(L"RFC1766ACR") || !language.Has(L"LOCALLABEL")) continue;
    store.languageNamesByCode.emplace(language.Text(L"RFC1766ACR"), language.Text(L"LOCALLABEL"));
  }
}

void ParseMetaInformationChildren(const Element& element, ModelStore& store) {
  for (const Element& child : element.Children()) {
    const std::wstring_view name = child.Name();
    if (name == L"AUX_FILES") ParseAuxFiles(child, store);
    if (name == L"LANGUAGE_SUPPORT") ParseLanguageSupport(child, store);
    if (name == L"VARIABLE_META") {
      if (!child.Has(L"VAR_ID")) return;
      ParseVariableMeta(child, store);
    }
  }
}

}  // namespace

void ParseHeaderAreaList(const Elements& elements, ModelStore& store) {
  for (const Element& area : elements) {
    if (!area.Has(L"USE")) continue;
    ItemList<CDDHeaderEntry>& entries = store.headerEntriesByMode[area.Text(L"USE")];
    for (const Element& child : area.Children()) {
      if (child.Name() == L"VARIABLE_HEADER") ParseVariableHeader(child, entries);
      if (child.Name() == L"IMAGE_HEADER") ParseImageHeader(child, entries);
    }
  }
}

void ParseMetaInformationList(const Elements& elements, ModelStore& store) {
  for (const Element& element : elements) ParseMetaInformationChildren(element, store);
}

}  // namespace guimodel
