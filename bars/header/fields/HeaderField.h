// One field of the header: a static display control or an embedded module, in a host window of its own.
// The control is disconnected and destroyed with this object, whether or not its set-up came to an end.
#pragma once

#include <memory>

#include "bars/header/fields/Claims.h"
#include "bars/header/fields/HeaderVariable.h"
#include "bars/header/layout/HeaderLayout.h"
#include "interfaces/DisplayBase.h"
#include "interfaces/StaticDisplay.h"
#include "platform/ax/HostWindow.h"

namespace header {

// What every field is given.
struct FieldContext {
  com::Ptr<IGuiXmlModel> model;
  com::Ptr<ISDKManager> manager;
  com::Ptr<ISDKDDProcessing> processing;
  IUnknown* container = nullptr;  // the header itself
  std::wstring moduleId;
  int functionId = 0;

  bool IsComplete() const { return model && manager && processing && container; }
};

class HeaderField {
 public:
  // Null when the description maps nothing to the claim, or the control cannot be set up. Throws when the
  // control cannot start observing, which no other field would either. `building` holds the field while it
  // is set up, so that it can be disconnected from inside.
  static std::shared_ptr<HeaderField> Create(HWND parent, const Claim& claim, const FieldContext& context,
                                             int status, std::shared_ptr<HeaderField>& building);

  explicit HeaderField(HeaderVarType kind) : m_kind(kind) {}
  ~HeaderField() { Disconnect(); }

  // Once, and again while that is under way: the control then ends from there what is left.
  void Disconnect();

  IBaseDisplayCtrl& Control() const { return *m_control; }
  FieldNeed Need() const;
  void Place(const FieldPlace& place) const;

 private:
  bool HasLamp() const { return m_kind == HEADERVARTYPE_LED || m_kind == HEADERVARTYPE_LED_HANDLING; }

  bool CreateControl(HWND parent, const FieldContext& context);
  bool SetUpModule(const Claim& claim, ParType origin, const FieldContext& context, int status);
  bool SetUpValue(const HeaderVariable& variable, Cell cell, const FieldContext& context, int status);
  bool Bind(const HeaderVariable& variable, const std::wstring& legend, const FieldContext& context,
            int status);

  HeaderVarType m_kind;
  ax::HostWindow m_host;
  com::Ptr<IBaseDisplayCtrl> m_control;
  com::Ptr<IStaticDisplayCtrl> m_static;  // the same object; null for a module
  bool m_disconnected = false;
  bool m_disconnecting = false;
};

}  // namespace header
