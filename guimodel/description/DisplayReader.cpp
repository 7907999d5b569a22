// Reads the displays of a module with their fields.
#include "guimodel/description/ElementReaders.h"

namespace guimodel {
namespace {

using Field = std::optional<CDDDisplayField>;

constexpr Keyword<DisplayType> kDisplayTypes[] = {
    {L"vtl:custompardisdecType", DISPLAY_CUSTOM},
    {L"vtl:singlemodulepardisdecType", DISPLAY_SINGLE_MODULE},
};

constexpr Keyword<ControlStyle> kVariableStyles[] = {
    {L"EDIT", CTRL_VAR_EDIT}, {L"STATIC", CTRL_VAR_STATIC}, {L"COMBO", CTRL_VAR_COMBO},
    {L"LIST", CTRL_VAR_LIST}, {L"RADIO", CTRL_VAR_RADIO},   {L"CHECKBOX", CTRL_VAR_CHECKBOX},
    {L"LED", CTRL_VAR_LED},
};

constexpr Keyword<ControlStyle> kMethodStyles[] = {{L"BUTTON", CTRL_MET_BUTTON}};

constexpr Keyword<std::wstring NavigationTargets::*> kTargets[] = {
    {L"FIRST", &NavigationTargets::first}, {L"PREVIOUS", &NavigationTargets::previous},
    {L"NEXT", &NavigationTargets::next},   {L"LAST", &NavigationTargets::last},
    {L"HOME", &NavigationTargets::home},
};

CDDDisplayField NewField(ParType kind, ControlStyle style) {
  CDDDisplayField field;
  field.kind = kind;
  field.controlStyle = style;
  return field;
}

// Nothing when the element does not say what the field shows.
Field NewFieldFor(const Element& element, const wchar_t* idAttribute, ParType kind) {
  if (!element.Has(idAttribute)) return std::nullopt;
  CDDDisplayField field = NewField(kind, CTRL_UNKNOWN);
  field.id = element.Text(idAttribute);
  return field;
}

// Each GUI_FORMAT stands for itself: it inherits nothing from an earlier one.
void ParseFieldGuiFormat(const Element& element, CDDDisplayField& field) {
  GuiFormat format;
  ParseGuiFormat(element, format);
  field.displayCondition = format.displayCondition;
  field.alignment = std::move(format.alignment);
  field.format = std::move(format.format);
}

Field ParseVariablePardis(const Element& element) {
  Field field = NewFieldFor(element, L"VAR_REF", PAR_VARIABLE);
  if (!field) return field;
  element.Read(L"LABEL_REF", field->labelRef);
  element.Read(L"LEGEND", field->legend);
  if (!element.Has(L"CONTROLSTYLE")) field->controlStyle = CTRL_VAR_EDIT;
  element.Read(L"CONTROLSTYLE", kVariableStyles, field->controlStyle);
  for (const Element& format : element.Children(L"GUI_FORMAT")) ParseFieldGuiFormat(format, *field);
  return field;
}

Field ParseMethodPardis(const Element& element) {
  Field field = NewFieldFor(element, L"MET_REF", PAR_METHODE);
  if (field) element.Read(L"CONTROLSTYLE", kMethodStyles, field->controlStyle);
  return field;
}

Field ParseModulePardis(const Element& element) {
  Field field = NewFieldFor(element, L"MOD_ID", PAR_MODULE);
  if (!field || !element.Has(L"MOD_PROGID")) return std::nullopt;
  element.Read(L"MOD_PROGID", field->labelRef);
  element.Read(L"MOD_INITSTRING", field->legend);
  element.Read(L"WIDTH", field->weight);
  element.Read(L"HEIGHT", field->height);
  return field;
}

Field ParseHeadlinePardis(const Element& element) {
  Field field = NewFieldFor(element, L"LABEL_REF", PAR_HEADLINE);
  if (!field) return field;
  field->controlStyle = CTRL_VAR_HEADLINE;
  field->labelRef = field->id;
  element.Read(L"FONTNAME", field->fontName);
  element.Read(L"COLOR_NORMAL", field->normalColour);
  element.Read(L"COLOR_VISITED", field->visitedColour);
  element.Read(L"HEIGHT", field->height);
  element.Read(L"WEIGHT", field->weight);
  element.Read(L"ITALIC", field->italic);
  element.Read(L"UNDERLINE", field->underline);
  return field;
}

Field ParseField(const Element& element) {
  const std::wstring_view name = element.Name();
  if (name == L"VARIABLE_PARDIS") return ParseVariablePardis(element);
  if (name == L"METHOD_PARDIS") return ParseMethodPardis(element);
  if (name == L"MODULE_PARDIS") return ParseModulePardis(element);
  if (name == L"HEADLINE_PARDIS") return ParseHeadlinePardis(element);
  if (name == L"IMAGE_PARDIS") return NewFieldFor(element, L"IMAGE_REF", PAR_IMAGE);
  if (name == L"NEWCOLUMN_PARDIS") return NewField(PAR_EMPTYELEMENT, CTRL_NEWCOLUMN);
  if (name == L"EMPTYFIELD_PARDIS") return NewField(PAR_EMPTYELEMENT, CTRL_EMPTYFIELD);
  return std::nullopt;
}

void ParseHorNav(const Element& element, NavigationTargets& targets) {
  if (const auto target = FindKeyword(kTargets, element.Text(L"TARGET"))) {
    element.Read(L"PARDIS_REF", targets.**target);
  }
}

void ParsePardisDec(const Element& element, CDDModule& module) {
  const std::optional<std::wstring_view> type = element.InstanceType();
  if (!element.Has(L"PARDIS_ID") || !type) return;
  CDDDisplay& display = module.AddDisplay(element.Text(L"PARDIS_ID"));
  element.Read(L"VALIDITY_ID", display.validityId);
  display.type = FindKeyword(kDisplayTypes, *type).value_or(display.type);

  const Elements children = element.Children();
  display.fields.reserve(children.size());
  for (const Element& child : children) {
    if (child.Name() == L"HOR_NAV") ParseHorNav(child, display.targets);
    if (Field field = ParseField(child)) display.fields.push_back(std::move(*field));
  }
}

}  // namespace

void ParsePardisArea(const Element& element, CDDModule& module) {
  for (const Element& display : element.Children(L"PARDIS_DEC")) ParsePardisDec(display, module);
}

}  // namespace guimodel
