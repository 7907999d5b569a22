#include "displaydlg/rules/FieldTypes.h"

namespace displaydlg {
namespace {

enCtrlType VariableControl(ControlStyle style, VarType type) {
  const bool isBitSet = type >= TYPE_DD_BIT_ENUM8 && type <= TYPE_DD_BIT_ENUM32;
  switch (style) {
    case CTRL_VAR_EDIT: return isBitSet ? CONTROL_CHECKBOX : CONTROL_EDIT;
    case CTRL_VAR_STATIC: return CONTROL_STATIC;
    case CTRL_VAR_RADIO: return CONTROL_RADIO;
    case CTRL_VAR_CHECKBOX: return CONTROL_CHECKBOX;
    case CTRL_VAR_LIST: return CONTROL_LIST;
    case CTRL_VAR_COMBO: return CONTROL_COMBO;
    case CTRL_VAR_LED: return CONTROL_LED;
    default: return CONTROL_UNKNOWN;
  }
}

}  // namespace

FieldTypes ChooseFieldTypes(ParType kind, ControlStyle style, FieldTypes declared) {
  switch (kind) {
    case PAR_VARIABLE: return {declared.varType, declared.handling, VariableControl(style, declared.varType)};
    case PAR_METHODE:
      if (style == CTRL_MET_BUTTON) return {TYPE_DD_BUTTON, declared.handling, CONTROL_BUTTON};
      return {declared.varType, declared.handling};
    case PAR_MODULE: return {TYPE_DD_MODULE, kREADWRITE, CONTROL_MODULE};
    case PAR_IMAGE: return {TYPE_DD_IMAGE};
    case PAR_EMPTYELEMENT:
      if (style == CTRL_EMPTYFIELD) return {TYPE_DD_EMPTYFIELD, kREADWRITE, CONTROL_EMPTYFIELD};
      if (style == CTRL_NEWCOLUMN) return {TYPE_DD_NEWCOLUMN, kREADWRITE, CONTROL_NEWCOLUMN};
      return {};
    case PAR_HEADLINE: return {TYPE_DD_VISIBLE_STR, kREADONLY, CONTROL_HEADLINE};
    default: return {};
  }
}

VarType VarTypeOfSdkType(long sdkType) {
  constexpr long kGap = TYPE_DD_INT8_FP - TYPE_DD_VISIBLE_STR - 1;
  if (sdkType < TYPE_DD_FLOAT || sdkType > TYPE_DD_PASSWORD - kGap) return TYPE_UNKNOWN;
  return static_cast<VarType>(sdkType <= TYPE_DD_VISIBLE_STR ? sdkType : sdkType + kGap);
}

}  // namespace displaydlg
