/*
 * Asks the model which variable a name stands for in one mode, and copies the answer into plain
 * strings.
 */
#include "bars/header/fields/HeaderVariable.h"

#include "platform/com/Bstr.h"

namespace header {

std::optional<HeaderVariable> FindHeaderVariable(IGuiXmlModel& model, Mode mode,
                                                 const std::wstring& mapping) {
  HeaderVariable variable;
  com::Bstr id, labelRef, statusId;
  const HRESULT answer = model.GetHeaderVarRef(mode, com::Bstr(mapping), id.Put(), &variable.origin,
                                               labelRef.Put(), statusId.Put(), &variable.kind);
  // S_FALSE counts as not found too. A found variable may still have an empty id, which
  // HeaderField::Create tests for itself.
  if (answer != S_OK) return std::nullopt;
  variable.id = id.Text();
  variable.labelRef = labelRef.Text();
  variable.statusId = statusId.Text();
  return variable;
}

}  // namespace header
