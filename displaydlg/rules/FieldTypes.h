// Which kind of field a row of a display becomes.
#pragma once

#include "interfaces/DisplayBase.h"
#include "interfaces/GuiModel.h"

namespace displaydlg {

struct FieldTypes {
  VarType varType = TYPE_UNKNOWN;
  HandlingType handling = kREADWRITE;
  enCtrlType control = CONTROL_UNKNOWN;

  bool operator==(const FieldTypes&) const = default;
};

// `declared` is what the model says of the row's variable or method.
FieldTypes ChooseFieldTypes(ParType kind, ControlStyle style, FieldTypes declared);

// The SDK counts the data types without the ones that only a description has.
VarType VarTypeOfSdkType(long sdkType);

}  // namespace displaydlg
