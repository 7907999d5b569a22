/*
 * Decides which names are looked up for the header's cells, and in what order. ClaimOrder lists
 * the claims for a status, and MappingName turns each into the text that the description is asked
 * for.
 */
#include "bars/header/fields/Claims.h"

#include "bars/header/Resources.h"
#include "platform/com/Module.h"
#include "platform/ui/WindowFunctions.h"

namespace header {
namespace {

constexpr Claim kFixedNames[] = {
    {IDS_DEVICENAME, MODE_GENERAL, {0, 0}},          {IDS_DEVICETYPE, MODE_GENERAL, {1, 0}},
    {IDS_DEVICETAG1, MODE_GENERAL, {0, 1}},          {IDS_DEVICETAG2, MODE_GENERAL, {1, 1}},
    {IDS_DEVICEMEASUREDVALUE1, MODE_ONLINE, {0, 2}}, {IDS_DEVICEMEASUREDVALUE2, MODE_ONLINE, {1, 2}},
    {IDS_DEVICESTATUS, MODE_ONLINE, kStatusCell},    {IDS_DEVICESAVEDDATE, MODE_OFFLINE, {0, 2}},
    {IDS_DEVICESAVEDTIME, MODE_OFFLINE, {1, 2}},
};

}  // namespace

// For status 0 the list holds the four general names, all positions in general mode, the saved
// date and time, and all positions again in offline mode. A cell therefore appears several times,
// and the caller has to skip those already filled.
std::vector<Claim> ClaimOrder(int status) {
  std::vector<Claim> claims;
  for (const Mode mode : {MODE_GENERAL, ModeOf(status)}) {
    for (const Claim& fixed : kFixedNames) {
      if (fixed.mode == mode) claims.push_back(fixed);
    }
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column)
        claims.push_back({Claim::kPositional, mode, {row, column}});
    }
  }
  return claims;
}

std::wstring MappingName(const Claim& claim) {
  if (claim.nameId != Claim::kPositional) return ui::ResourceString(com::ThisModule(), claim.nameId);
  return L"V" + std::to_wstring(claim.cell.row) + L"H" + std::to_wstring(claim.cell.column);
}

}  // namespace header
