// The distances, limits and texts that all display controls of a process share.
#pragma once

#include <windows.h>

#include <wtypes.h>

#include "support/Export.h"

class SUPPORT_API CKXDtmBase {
 public:
  CKXDtmBase(const wchar_t* name, int index, int flag);
  ~CKXDtmBase();

  // Limits of a field's columns, in pixels.
  static const int ciMaxControlLength;
  static const int ciMinControlLength;
  static const int ciMinLabelLength;
  static const int ciMinUnitLength;
  static const int ciMinControlHeight;

  // How the special floating-point values are shown; the short forms are also accepted as input.
  static const wchar_t ccNaN[];
  static const wchar_t ccInfinitePlus[];
  static const wchar_t ccInfiniteMinus[];
  static const wchar_t ccInfinitePlusShort[];
  static const wchar_t ccInfiniteMinusShort[];

  // Reserved variables of the SDK.
  static const wchar_t ccFDTUserLevel[];
  static const wchar_t ccMVXDataSetLockState[];
  static const wchar_t ccMVXDisabledFunctionIDs[];

  // Gaps and the width kept for the status icon, in pixels. They only grow: a smaller value is ignored.
  static long GetDefDistanceLabelControl();
  static long GetDefDistanceControlIcon();
  static long GetDefDistanceIconUnit();
  static long GetDefIcondx();
  static void SetDefDistances(long labelControl, long controlIcon, long iconUnit);
  static void SetDefIcondx(long width);

  // 1 when `text` is a run-time library's spelling of a special value, such as "-1.#INF". `*shown` is
  // freed, and replaced by our text for that value or by an empty one.
  static int isNaN(const wchar_t* text, BSTR* shown);

 private:
  static long m_sDistanceLabelControl;
  static long m_sDistanceControlIcon;
  static long m_sDistanceIconUnit;
  static long m_sDefIcondx;
};
