// The program and the arguments that show the help for a parameter.
#pragma once

#include <string>

#include "interfaces/GuiModel.h"

namespace dispbase {

struct HelpLink {
  std::wstring file;
  std::wstring parameters;  // empty when there is no help
};

struct HelpSource {
  std::wstring path;
  AnchorType anchorType = kNO;
  std::wstring application;  // of the SDK's init string, like the next
  std::wstring parameter;    // may hold [HELPFILEPATHNAME], [HELPTOPIC] and [HELPMENUID]
  std::wstring parameterId;
  std::wstring topic;
  std::wstring menuId;
};

HelpLink MakeHelpLink(const HelpSource& source);

}  // namespace dispbase
