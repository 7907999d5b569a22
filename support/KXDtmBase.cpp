/*
 * Holds the layout defaults, limits and special texts that display controls share, and recognises
 * run-time spellings of special floating-point numbers. The distances are static, so a change made
 * through one setter is seen by all later readers in the process, whether or not an object of the
 * class exists.
 */
#include "support/KXDtmBase.h"

#include <algorithm>

#include "interfaces/DisplayBase.h"
#include "platform/com/Bstr.h"

// The values stand here and not in the header, so libraries that import the class read them at run
// time and need no rebuild when one changes.
const int CKXDtmBase::ciMaxControlLength = 2000;
const int CKXDtmBase::ciMinControlLength = 80;
const int CKXDtmBase::ciMinLabelLength = 30;
const int CKXDtmBase::ciMinUnitLength = 0;
const int CKXDtmBase::ciMinControlHeight = 18;

const wchar_t CKXDtmBase::ccNaN[] = L"IEEE: NOT A NUMBER";
const wchar_t CKXDtmBase::ccInfinitePlus[] = L"IEEE: +INFINITE";
const wchar_t CKXDtmBase::ccInfiniteMinus[] = L"IEEE: -INFINITE";
const wchar_t CKXDtmBase::ccInfinitePlusShort[] = L"+INF";
const wchar_t CKXDtmBase::ccInfiniteMinusShort[] = L"-INF";

const wchar_t CKXDtmBase::ccFDTUserLevel[] = L"__MVX__FDTUserLevel";
const wchar_t CKXDtmBase::ccMVXDataSetLockState[] = L"__MVX__DATASETLOCKSTATE";
const wchar_t CKXDtmBase::ccMVXDisabledFunctionIDs[] = L"__MVX__DISABLEDFUNCTIONIDS";

long CKXDtmBase::m_sDistanceLabelControl = DISTANCE_LABELCONTROL;
long CKXDtmBase::m_sDistanceControlIcon = DISTANCE_CONTROLICON;
long CKXDtmBase::m_sDistanceIconUnit = DISTANCE_ICONUNIT;
long CKXDtmBase::m_sDefIcondx = 1;

CKXDtmBase::CKXDtmBase(const wchar_t*, int, int) {}
CKXDtmBase::~CKXDtmBase() = default;

long CKXDtmBase::GetDefDistanceLabelControl() { return m_sDistanceLabelControl; }
long CKXDtmBase::GetDefDistanceControlIcon() { return m_sDistanceControlIcon; }
long CKXDtmBase::GetDefDistanceIconUnit() { return m_sDistanceIconUnit; }
long CKXDtmBase::GetDefIcondx() { return m_sDefIcondx; }

// Each distance grows on its own: with 5, 5, 5 stored, a call with 8, 3, 5 leaves 8, 5, 5. The
// result therefore does not depend on the order in which controls call this.
void CKXDtmBase::SetDefDistances(long labelControl, long controlIcon, long iconUnit) {
  m_sDistanceLabelControl = std::max(m_sDistanceLabelControl, labelControl);
  m_sDistanceControlIcon = std::max(m_sDistanceControlIcon, controlIcon);
  m_sDistanceIconUnit = std::max(m_sDistanceIconUnit, iconUnit);
}

void CKXDtmBase::SetDefIcondx(long width) { m_sDefIcondx = std::max(m_sDefIcondx, width); }

int CKXDtmBase::isNaN(const wchar_t* text, BSTR* shown) {
  const std::wstring_view number = text ? text : L"";
  // A '#' anywhere marks a special value, so "1.#QNAN" becomes ccNaN. A null text counts as empty
  // and gives 0.
  const bool special = number.find(L'#') != number.npos || number.starts_with(L"1.$");
  const wchar_t* result = special ? ccNaN : L"";
  // Has to follow the general case, because it overrides ccNaN for infinities: "-1.#INF" becomes
  // ccInfiniteMinus, and "1.#INF" becomes ccInfinitePlus.
  if (number.find(L"#INF") != number.npos)
    result = number.starts_with(L'-') ? ccInfiniteMinus : ccInfinitePlus;
  com::Guard([&] { com::Replace(shown, result); });
  return special;
}
