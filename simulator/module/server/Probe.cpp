/*
 * Copies a noted call into every probe that exists at that moment, so each has its own record.
 * TakeCalls hands the record over and leaves it empty, so no call is given twice.
 */
#include "simulator/module/server/Probe.h"

#include "platform/com/Table.h"

namespace sim {
namespace {

std::vector<Probe*> g_probes;
std::vector<IUnknown*> g_modules;

}  // namespace

Probe::Probe() { g_probes.push_back(this); }

Probe::~Probe() { std::erase(g_probes, this); }

void Probe::Note(const std::wstring& call) {
  for (Probe* probe : g_probes) probe->m_calls.push_back(call);
}

std::vector<IUnknown*>& Probe::Modules() { return g_modules; }

STDMETHODIMP Probe::TakeCalls(VARIANT* calls) {
  return com::Guard([&] { com::Put(calls, com::MakeList(std::exchange(m_calls, {}))); });
}

STDMETHODIMP Probe::GetModules(VARIANT* modules) {
  return com::Guard([&] { com::Put(modules, com::MakeList(g_modules)); });
}

}  // namespace sim
