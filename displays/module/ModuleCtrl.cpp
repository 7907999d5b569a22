#include "displays/module/ModuleCtrl.h"

#include <algorithm>

#include "platform/com/Variant.h"

namespace {

constexpr wchar_t kDefaultLanguage[] = L"en";
constexpr long kPresetModuleState = 4;  // A module answers 1 to 4, and may leave the preset.

// Null when the model gives none.
com::Bstr LanguageOf(IGuiXmlModel* model) {
  com::Bstr language;
  return model && model->GetLanguage(language.Put()) == S_OK ? std::move(language) : com::Bstr();
}

void TakeIfGiven(const VARIANT& value, LONG& length) {
  if (value.vt != VT_EMPTY) length = com::ToLong(value).value_or(length);
}

}  // namespace

STDMETHODIMP CModuleCtrl::GetSize(long* width, long* height) {
  if (width) *width = std::max(*width, m_minimum.cx);
  if (height) *height = std::max(*height, m_minimum.cy);
  return S_OK;
}

STDMETHODIMP CModuleCtrl::SetSize(long width, long height) {
  m_minimum = {width, height};
  return S_FALSE;
}

STDMETHODIMP CModuleCtrl::GetDimension(long* label, long* value, long* unit, long* height) {
  return GuardAlive([&] {
    // These also stand where a module fails to give its own.
    com::Check(
        dispbase::PutDimension({.value = m_minimum.cx, .height = m_minimum.cy}, label, value, unit, height));
    if (const auto layout = m_layout) layout->GetDimension(label, value, unit, height);
    m_minimum.cy = *height;
  });
}

// The module gets the width of a whole field, the place of the status icon included.
STDMETHODIMP CModuleCtrl::SetLayout(long label, long value, long unit) {
  return GuardAlive([&] {
    const int width = dispbase::StandardSpans({label, value, unit}).icon.right;
    ui::Move(m_host.Handle(), ui::RectAt(0, 0, width, m_minimum.cy));
    const auto layout = m_layout;
    return layout ? layout->SetLayout(label, value, unit) : S_OK;
  });
}

// A module's size travels in the columns of a font's height and weight.
STDMETHODIMP CModuleCtrl::SetFontInfo(VARIANT, VARIANT, VARIANT, VARIANT height, VARIANT width, VARIANT,
                                      VARIANT) {
  TakeIfGiven(width, m_minimum.cx);
  TakeIfGiven(height, m_minimum.cy);
  return S_OK;
}

STDMETHODIMP CModuleCtrl::OnLanguageIDChange(IUnknown* model) {
  return TellModule([&](ISDKModule& module) {
    if (const auto language = LanguageOf(com::Query<IGuiXmlModel>(model).Get())) module.SetLanguage(language);
  });
}

STDMETHODIMP CModuleCtrl::OnConnectionStatusChange(BSTR busId, int status) {
  return com::Guard([&] {
    m_busId = busId ? std::optional<std::wstring>(busId) : std::nullopt;
    m_connectionStatus = status;
    return TellModule([&](ISDKModule& module) { module.OnConnectionStatusChange(busId, status); });
  });
}

STDMETHODIMP CModuleCtrl::LockGUI() {
  return TellModule([](ISDKModule& module) { module.LockGUI(); });
}

STDMETHODIMP CModuleCtrl::UnlockGUI() {
  return TellModule([](ISDKModule& module) { module.UnlockGUI(); });
}

STDMETHODIMP CModuleCtrl::Disconnect() {
  return GuardAlive([&] {
    WithdrawCallbacks();
    CBaseDisplayCtrl::Disconnect();
    ShutDownModule();
  });
}

STDMETHODIMP CModuleCtrl::OnLayoutChanged() {
  return GuardAlive([&] { RequestLayout(); });
}

STDMETHODIMP CModuleCtrl::Navigate(BSTR path) {
  return GuardAlive([&] {
    const auto container = com::Query<ISTDGUIModuleNavigateCB>(Container());
    if (container && Handle()) container->Navigate(path);
  });
}

void* CModuleCtrl::FindInterface(REFIID iid) noexcept {
  if (iid == __uuidof(ISTDGUIModuleLayoutCB)) return static_cast<ISTDGUIModuleLayoutCB*>(this);
  if (iid == __uuidof(ISTDGUIModuleNavigateCB)) return static_cast<ISTDGUIModuleNavigateCB*>(this);
  return WithOwnInterface::FindInterface(iid);
}

// The module's window goes with ours. If nobody disconnected us, the two would hold each other for ever.
ui::Result CModuleCtrl::OnMessage(const ui::Message& message) {
  if (message.id == WM_DESTROY) Disconnect();
  return WithOwnInterface::OnMessage(message);
}

HRESULT CModuleCtrl::Connect(const dispbase::VariableInfo& info) try {
  using com::Bstr;
  // A module field carries its ProgID as the label reference, and its init string as the legend.
  const dispbase::ParameterRef& field = info.parameter;
  const auto manager = com::Query<ISDKManager>(info.manager);
  Bstr language = LanguageOf(Model());
  if (!language) language = Bstr(kDefaultLanguage);

  WithdrawCallbacks();
  ShutDownModule();
  if (!Handle() || !m_host.Create(Handle(), field.labelRef, ui::RectAt(0, 0, m_minimum.cx, m_minimum.cy)))
    return S_FALSE;
  m_module = m_host.Control<ISDKModule>();
  if (!m_module) return S_FALSE;

  OfferCallbacks();
  TellModule([&](ISDKModule& module) {
    module.OnConnectionStatusChange(m_busId ? Bstr(*m_busId) : Bstr(), m_connectionStatus);
  });
  TellModule([&](ISDKModule& module) { module.SetLanguage(language); });
  TellModule([&](ISDKModule& module) {
    module.Initialize(Bstr(field.id), FunctionId(), Bstr(field.legend), manager.Get());
  });
  return S_OK;
} catch (const com::Error&) {
  return S_FALSE;
}

HRESULT CModuleCtrl::DetachLayout() {
  return GuardAlive([&] { m_layout.Reset(); });
}

HRESULT CModuleCtrl::DetachNavigation() {
  return GuardAlive([&] { m_navigation.Reset(); });
}

void CModuleCtrl::OfferCallbacks() {
  m_layout = com::Query<ISTDGUIModuleLayout>(m_module);
  if (const auto layout = m_layout) layout->SetLayoutCB(this);
  m_navigation = com::Query<ISTDGUIModuleNavigate>(m_module);
  if (const auto navigation = m_navigation) navigation->SetNavigateCB(this);
}

void CModuleCtrl::WithdrawCallbacks() {
  if (const auto layout = std::move(m_layout)) layout->ReleaseLayoutCB();
  if (const auto navigation = std::move(m_navigation)) navigation->ReleaseNavigateCB();
}

void CModuleCtrl::ShutDownModule() {
  // Out of reach of what the module is told meanwhile, but not of a Disconnect inside its calls, which is how
  // the frame's Shutdown comes: that tells the module again, and the module ends from there what is left.
  const bool first = static_cast<bool>(m_module);
  if (first) m_leaving = std::move(m_module);
  const auto module = m_leaving;
  if (!module) return;
  if (first) {
    long state = kPresetModuleState;
    module->QueryModuleState(&state);
  }
  if (m_leaving == module) module->Shutdown();
  if (m_leaving == module) m_leaving.Reset();
}
