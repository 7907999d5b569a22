/*
 * Lists the classes that this server offers, each with its coclass and ProgID; the table is static
 * because the returned span only points into it.
 */
#include "platform/com/server/Server.h"

#include "simulator/module/ProgIds.h"
#include "simulator/module/server/FullModule.h"
#include "simulator/module/server/Probe.h"

std::span<const com::ClassEntry> com::ServerClasses() {
  static const ClassEntry kClasses[] = {
      Class<sim::FullModule, SimExternModule>(progid::kSimExternModule),
      Class<sim::PlainModule, SimPlainModule>(progid::kSimPlainModule),
      Class<sim::Probe, SimModuleProbe>(progid::kSimModuleProbe),
  };
  return kClasses;
}
