// Keeps the XML library started for as long as it lives. Sessions nest.
#pragma once

namespace guimodel {

class XercesSession {
 public:
  XercesSession();  // Throws the library's XMLException.
  XercesSession(const XercesSession&) = delete;
  XercesSession& operator=(const XercesSession&) = delete;
  ~XercesSession();

  // Whether the session that lasts from our library's load to its unload could be opened.
  static const bool s_XercesInitialization;
};

}  // namespace guimodel
