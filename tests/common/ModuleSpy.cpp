#include "tests/common/ModuleSpy.h"

#include "platform/com/Table.h"
#include "platform/text/Encoding.h"

namespace test {

std::vector<std::string> ModuleSpy::TakeCalls() const {
  com::Variant list;
  com::Check(m_probe->TakeCalls(list.Put()));
  const auto texts = com::ReadList<std::wstring>(list);
  std::vector<std::string> calls;
  for (const std::wstring& call : *texts) calls.push_back(text::ToUtf8(call));
  return calls;
}

std::vector<com::Ptr<ISimModule>> ModuleSpy::Modules() const {
  com::Variant list;
  com::Check(m_probe->GetModules(list.Put()));
  const auto objects = com::ReadList<com::Variant>(list);
  std::vector<com::Ptr<ISimModule>> modules;
  for (const com::Variant& object : *objects)
    modules.push_back(com::Query<ISimModule>(com::ToObject(object)));
  return modules;
}

}  // namespace test
