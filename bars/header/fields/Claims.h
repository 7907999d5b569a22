// The order in which the header asks the description for its variables. The first that is found for a cell
// takes it: a fixed name before a position, the general mode before the online or offline one.
#pragma once

#include <string>
#include <vector>

#include "bars/header/layout/Grid.h"
#include "interfaces/GuiModel.h"

namespace header {

struct Claim {
  static constexpr UINT kPositional = 0;

  UINT nameId;  // a string resource, or kPositional
  Mode mode;
  Cell cell;
};

// Status 0 is offline.
inline Mode ModeOf(int status) { return status != 0 ? MODE_ONLINE : MODE_OFFLINE; }

std::vector<Claim> ClaimOrder(int status);
// The fixed name, or a position such as "V1H2".
std::wstring MappingName(const Claim& claim);

}  // namespace header
