/*
 * Creates the display control of one header field and ties it to its variable. Create finds the
 * variable, hosts the control and sets it up as a module or as a value; both ways end in Bind,
 * which hands over the SDK's objects. A step that is refused makes Create return null, so the cell
 * stays free for a later claim. Afterwards the field is measured, placed and finally disconnected,
 * which the destructor does if nobody did before.
 */
#include "bars/header/fields/HeaderField.h"

#include "interfaces/ProgIds.h"
#include "platform/ScopedValue.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace header {
namespace {

// Asks a static display control for its flat value window.
constexpr DWORD kFlatValueStyle = SS_CENTERIMAGE;
constexpr long kStateUnknown = 0;
constexpr long kStateYellowLamp = 13;

// A kind declared by the description wins. Without one, the status cell gets a lamp and any other
// cell a static text.
HeaderVarType KindIn(Cell cell, HeaderVarType declared) {
  if (declared != HEADERVARTYPE_UNDEF) return declared;
  return cell == kStatusCell ? HEADERVARTYPE_LED : HEADERVARTYPE_STATIC;
}

enCtrlType ControlTypeOf(HeaderVarType kind) {
  switch (kind) {
    case HEADERVARTYPE_STATIC: return CONTROL_STATIC;
    case HEADERVARTYPE_LED: return CONTROL_LED;
    case HEADERVARTYPE_LED_HANDLING: return CONTROL_LED_HANDLING;
    case HEADERVARTYPE_MODULE: return CONTROL_MODULE;
    default: return CONTROL_UNKNOWN;
  }
}

}  // namespace

std::shared_ptr<HeaderField> HeaderField::Create(HWND parent, const Claim& claim, const FieldContext& context,
                                                 int status, std::shared_ptr<HeaderField>& building) {
  const auto variable = FindHeaderVariable(*context.model, claim.mode, MappingName(claim));
  if (!variable || variable->id.empty()) return nullptr;
  auto field = std::make_shared<HeaderField>(KindIn(claim.cell, variable->kind));
  building = field;
  // On a null return `building` still holds the field; when the caller resets it, the destructor
  // disconnects the half-made control.
  if (!field->CreateControl(parent, context)) return nullptr;
  const bool ready = field->m_kind == HEADERVARTYPE_MODULE
                         ? field->SetUpModule(claim, variable->origin, context, status)
                         : field->SetUpValue(*variable, claim.cell, context, status);
  if (!ready) return nullptr;
  field->m_control->DisplayActivation(TRUE);
  return field;
}

void HeaderField::Disconnect() {
  // The exchange yields the old flag. The first call finds false and goes on; a call from inside
  // the control's Disconnect finds true but also m_disconnecting, and goes on; a call after the
  // end finds m_disconnecting false and returns.
  if (!m_control || (std::exchange(m_disconnected, true) && !m_disconnecting)) return;
  const ScopedValue disconnecting(m_disconnecting, true);
  m_control->Disconnect();
}

bool HeaderField::CreateControl(HWND parent, const FieldContext& context) {
  const wchar_t* progId = m_kind == HEADERVARTYPE_MODULE ? progid::kModuleDisplay : progid::kStaticDisplay;
  if (!m_host.Create(parent, progId, {}, WS_CHILD | WS_VISIBLE | kFlatValueStyle)) return false;
  m_control = m_host.Control<IBaseDisplayCtrl>();
  m_static = m_host.Control<IStaticDisplayCtrl>();
  // The base interface is required, while a missing static one only skips the two style calls
  // below.
  if (!m_control) return false;
  return !m_static || (SUCCEEDED(m_static->ModifyStyleStatic(kFlatValueStyle, 0, 0)) &&
                       SUCCEEDED(m_static->SetInHeader(TRUE, context.container)));
}

bool HeaderField::SetUpModule(const Claim& claim, ParType origin, const FieldContext& context, int status) {
  m_control->SetBaseDisplayDlg(context.container);
  com::Bstr id, progId, initString;
  long width = 0, height = 0;
  if (context.model->GetHeaderCtrlInfo(claim.mode, com::Bstr(MappingName(claim)), id.Put(), progId.Put(),
                                       initString.Put(), &width, &height) != S_OK) {
    return false;
  }
  // A module has no font: its size travels as the height and the weight of one.
  const com::Variant none;
  // The steps run in order and stop at the first answer other than S_OK. Bind's label and legend
  // arguments carry the module's ProgID and its initialisation string here.
  return m_control->SetFontInfo(none, none, none, com::Variant(height), com::Variant(width), none, none) ==
             S_OK &&
         m_control->SetFunctionID(context.functionId) == S_OK &&
         Bind({.id = id.Text(), .origin = origin, .labelRef = progId.Text()}, initString.Text(), context,
              status);
}

bool HeaderField::SetUpValue(const HeaderVariable& variable, Cell cell, const FieldContext& context,
                             int status) {
  if (HasLamp() && cell == kStatusCell) m_control->SetIsDeviceStatus(TRUE);
  // The status variable is named before Bind, so the control knows it by the time it receives the
  // main variable.
  if (m_static && !variable.statusId.empty() &&
      m_static->SetStatusVarRef(com::Bstr(variable.statusId)) != S_OK) {
    return false;
  }
  if (!Bind(variable, L"", context, status)) return false;
  if (HasLamp()) {
    if (m_static) com::Check(m_static->SetStatePosition(DISPLAY_CENTER));
    m_control->SetIsDeviceStatus(TRUE);
    // Has to follow Bind, which ends by setting the state to kStateUnknown and would overwrite the
    // lamp.
    m_control->SetState(com::Variant(kStateYellowLamp));  // until a value arrives
  }
  const bool observes = m_static && (HasLamp() || m_kind == HEADERVARTYPE_STATIC);
  // A failure code throws and so ends the building of all remaining fields, whereas another
  // success code such as S_FALSE gives up this field alone.
  return !observes || com::Check(m_static->EnableObservers(status)) == S_OK;
}

// True only if each step succeeds and SetVariableInfo answers exactly S_OK. Check throws on a
// failure code, and Guard turns that into a result, so no exception leaves this method.
bool HeaderField::Bind(const HeaderVariable& variable, const std::wstring& legend,
                       const FieldContext& context, int status) {
  const HRESULT result = com::Guard([&] {
    const com::Bstr id(variable.id), empty(L"");
    VarType type = TYPE_UNKNOWN;
    HandlingType handling = kREADONLY;
    // The type has to be fetched first, because SetType passes it on to the control.
    com::Check(context.model->GetParameterType(id, variable.origin, &type, &handling));
    com::Check(m_control->SetType(variable.origin, type, ControlTypeOf(m_kind)));
    com::Check(m_control->SetModuleID(com::Bstr(context.moduleId)));
    com::Check(m_control->SetFunctionID(context.functionId));
    const HRESULT answer = com::Check(m_control->SetVariableInfo(
        id, com::Bstr(variable.labelRef), com::Bstr(legend), kDISPLAYALWAYS, empty, empty,
        context.model.Get(), context.manager.Get(), context.processing.Get(), status));
    m_control->SetState(com::Variant(kStateUnknown));
    return answer;
  });
  return result == S_OK;
}

// Asks the control anew each time, so a field that has grown is seen by the next layout. Needs a
// control, which a field returned by Create has.
FieldNeed HeaderField::Need() const {
  FieldNeed need = {.hasLamp = HasLamp()};
  m_control->GetDimension(&need.widths.label, &need.widths.value, &need.widths.unit, &need.height);
  return need;
}

void HeaderField::Place(const FieldPlace& place) const {
  ui::Move(m_host.Handle(), place.rect);
  ui::Show(m_host.Handle(), place.shown);
}

}  // namespace header
