#include "bars/menubar/enumeration/MenuParameterObserver.h"

#include "dispbase/accessor/EnumDtmObject.h"
#include "dispbase/writing/SdkCall.h"
#include "platform/com/Bstr.h"

namespace menubar {
namespace {

using dispbase::CallbackObserver;
using dispbase::ObserverKind;

EnumPopupState ReadItems(const std::wstring& variableId, IGuiXmlModel& model) {
  dispbase::CEnumDtmObject accessor;
  accessor.ReadParameterTypeInfo(variableId, PAR_VARIABLE, &model);
  return EnumPopupState(accessor.Items());
}

}  // namespace

MenuParameterObserver::MenuParameterObserver(MenuStrip& strip, PopupPlace place, MenubarItemRow row,
                                             IGuiXmlModel& model)
    : m_strip(strip),
      m_place(place),
      m_row(std::move(row)),
      m_state(ReadItems(m_row.variableId, model)),
      m_bindings{CallbackObserver(ObserverKind::Validity), CallbackObserver(ObserverKind::PopupState),
                 CallbackObserver(ObserverKind::ValidItems), CallbackObserver(ObserverKind::Value)} {}

void MenuParameterObserver::Start(size_t index, const com::Ptr<ISDKManager>& manager, int channel,
                                  IUnknown* sink) {
  m_manager = manager;
  m_channel = channel;
  int id = static_cast<int>(index * kIdsPerObserver);
  for (CallbackObserver& binding : m_bindings) {
    if (!m_manager) break;
    if (FAILED(
            binding.Aim(m_strip.CommandWindow(), &IStaticStatusCallback::SetRawObserverWindow, sink, id++)))
      return Disconnect();
    binding.Attach(m_row.variableId, m_manager.Get(), channel);
  }
}

void MenuParameterObserver::SwitchOn() {
  for (CallbackObserver& binding : m_bindings) binding.SwitchObserver(m_channel);
}

void MenuParameterObserver::Disconnect() {
  m_manager.Reset();
  for (CallbackObserver& binding : m_bindings) binding.Disconnect();
}

void MenuParameterObserver::OnChange(Binding binding, const VARIANT& value) {
  if (m_state.Take(binding, value)) Rebuild();
}

void MenuParameterObserver::SetWritable(bool writable) {
  if (std::exchange(m_writable, writable) != writable && m_state.IsReady()) Rebuild();
}

void MenuParameterObserver::Rebuild() {
  if (!IsMenu(m_place.parent)) return;
  ui::Menu popup(CreatePopupMenu());
  // An item keeps its ID whatever the device lists, so a choice that is still on its way to us cannot come to
  // mean another value, and no list reaches the IDs of the next item.
  for (const EnumEntry& entry : m_state.Entries()) {
    const UINT flags =
        MF_STRING | (entry.checked ? MF_CHECKED : 0) | (m_writable ? 0 : MF_GRAYED | MF_DISABLED);
    AppendMenuW(popup.get(), flags, m_place.firstCommand + entry.index, entry.text.c_str());
  }
  DeleteMenu(m_place.parent, m_place.position, MF_BYPOSITION);
  m_strip.InsertDrawn(m_place.parent, m_place.position, std::move(popup), m_row.label, m_state.IsReady());
  m_strip.Redraw();
}

void MenuParameterObserver::Write(long value) {
  // Asked again at the last moment: any call before the write may bring the news that takes the right away.
  const auto allowed = [&] { return m_manager && m_writable && m_state.Offers(value); };
  if (!allowed() || m_write) return;
  const auto manager = m_manager;
  const auto write = std::make_shared<OpenWrite>();
  manager->GetDDProcessing(write->processing.Put());
  if (m_manager) manager->GetItem(dispbase::ItemFlag(m_channel), com::Bstr(m_row.menuId), write->menu.Put());
  if (m_manager) {
    manager->GetItem(dispbase::ItemFlag(m_channel), com::Bstr(m_row.variableId), write->variable.Put());
  }
  if (!m_manager || !write->processing || !write->menu || !write->variable) return;

  // After each call, the write goes on only while it is the one under way: Disconnect may have ended it.
  const auto goesOn = [&] { return m_write == write; };
  // The frame leaves its menus only after this, whatever comes in between.
  const dispbase::SdkCall call(m_strip.CommandWindow());
  m_write = write;
  write->processing->EnterMenu(write->menu.Get(), 0);
  if (!goesOn()) return;
  write->begun = true;
  write->processing->BeginItem(write->menu.Get(), write->variable.Get(), 0);
  // The outcome is not asked for: the value that the device took comes back through the observers.
  if (goesOn() && allowed()) {
    write->processing->ProcessItem(write->menu.Get(), write->variable.Get(), com::Variant(value), nullptr);
  }
  if (goesOn()) EndWrite();
}

void MenuParameterObserver::EndWrite() {
  // The write stays under way until its menu is left: Shutdown inside EndItem leaves it from there.
  const auto write = m_write;
  if (!write) return;
  const dispbase::SdkCall call(m_strip.CommandWindow());
  if (std::exchange(write->begun, false))
    write->processing->EndItem(write->menu.Get(), write->variable.Get(), 0);
  if (m_write != write) return;
  m_write.reset();
  write->processing->LeaveMenu(write->menu.Get(), 0);
}

}  // namespace menubar
