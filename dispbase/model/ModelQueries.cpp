/*
 * Both queries wrap their arguments in temporary BSTRs that live until the call returns, and give
 * the answer as a wide string of the caller's own.
 */
#include "dispbase/model/ModelQueries.h"

#include "platform/com/Bstr.h"

namespace dispbase {

std::wstring ModuleFeature(IGuiXmlModel* model, std::wstring_view moduleId, std::wstring_view name) {
  com::Bstr value;
  if (model) com::Check(model->GetModuleFeature(com::Bstr(moduleId), com::Bstr(name), value.Put()));
  return value.Text();
}

std::wstring GuiLabel(IGuiXmlModel* model, std::wstring_view labelId) {
  com::Bstr label;
  if (model) com::Check(model->GetGuiLabel(com::Bstr(labelId), label.Put()));
  return label.Text();
}

}  // namespace dispbase
