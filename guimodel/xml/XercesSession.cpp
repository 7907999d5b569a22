#include "guimodel/xml/XercesSession.h"

#include <mutex>
#include <optional>
#include <xercesc/util/PlatformUtils.hpp>

namespace guimodel {
namespace {

// The library counts its sessions without a lock, and a host may run models in several apartments.
std::mutex g_sessionCount;
std::optional<XercesSession> g_sessionOfLibrary;

bool OpenSessionOfLibrary() noexcept {
  try {
    g_sessionOfLibrary.emplace();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

const bool XercesSession::s_XercesInitialization = OpenSessionOfLibrary();

XercesSession::XercesSession() {
  const std::lock_guard lock(g_sessionCount);
  xercesc::XMLPlatformUtils::Initialize();
}

XercesSession::~XercesSession() {
  const std::lock_guard lock(g_sessionCount);
  xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace guimodel
