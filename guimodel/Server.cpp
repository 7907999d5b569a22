// The classes of ZOLMARETGuiXmlReader.
#include "platform/com/server/Server.h"

#include "guimodel/GuiXmlModel.h"
#include "interfaces/ProgIds.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {Class<guimodel::CGuiXmlModel, GuiXmlModel>(progid::kModel)};
  return kClasses;
}
