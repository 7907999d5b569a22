/*
 * Maps a variable's type and handling to the ProgID of a display control. Types without a value
 * are settled first; the others go through a table of type ranges with one control for read-only
 * and one for writable variables.
 */
#include "support/controltype/DisplayProgId.h"

#include "interfaces/GuiModel.h"
#include "interfaces/ProgIds.h"

namespace {

struct Rule {
  VarType first, last;
  const wchar_t* readOnly;
  const wchar_t* writable;
};

// Both ends of a range are included, and ranges rely on the numeric order of VarType. Bit
// enumerations use the enum control even when read-only, and times use the static one even when
// writable.
constexpr Rule kRules[] = {
    {TYPE_DD_FLOAT, TYPE_DD_ULONG, progid::kStaticDisplay, progid::kEditDisplay},
    {TYPE_DD_ENUM8, TYPE_DD_ENUM32, progid::kStaticDisplay, progid::kEnumDisplay},
    {TYPE_DD_BIT_ENUM8, TYPE_DD_BIT_ENUM32, progid::kEnumDisplay, progid::kEnumDisplay},
    {TYPE_DD_DATE, TYPE_DD_DATE, progid::kStaticDisplay, progid::kEditDisplay},
    {TYPE_DD_TIME, TYPE_DD_TIMEVALUE, progid::kStaticDisplay, progid::kStaticDisplay},
    {TYPE_DD_INDEX, TYPE_DD_INDEX, progid::kStaticDisplay, progid::kEditDisplay},
    {TYPE_DD_VISIBLE_STR, TYPE_DD_VISIBLE_STR_PACKED, progid::kStaticDisplay, progid::kEditDisplay},
    {TYPE_DD_INT8_FP, TYPE_DD_PASSWORD, progid::kStaticDisplay, progid::kEditDisplay},
};

}  // namespace

const wchar_t* DisplayProgId(long varType, long handling) {
  // These show no value, so the handling does not matter.
  switch (varType) {
    case TYPE_DD_BUTTON: return progid::kButtonDisplay;
    case TYPE_DD_IMAGE: return progid::kImageDisplay;
    case TYPE_DD_MODULE: return progid::kModuleDisplay;
  }
  if (handling < kREADONLY || handling > kCONDITIONAL) return nullptr;
  for (const Rule& rule : kRules) {
    // The first matching row decides, so a new range must not overlap an earlier one. Every
    // accepted handling except kREADONLY, including kCONDITIONAL, takes the writable control.
    if (varType >= rule.first && varType <= rule.last)
      return handling == kREADONLY ? rule.readOnly : rule.writable;
  }
  return nullptr;
}
