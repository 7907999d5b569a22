/*
 * Collects a device's values through observers and draws them in its window as a chart, or shows
 * an event list instead. OnChange fills m_latest, and TakeReadings copies that to m_shown only
 * while the module is both running and connected, so otherwise the picture stands still.
 * Initialize starts the observers and a timer, whose ticks add points to the trend. Shutdown stops
 * both, and may arrive while Initialize is still at work.
 */
#include "simulator/module/server/PlainModule.h"

#include "platform/com/Bstr.h"
#include "platform/text/Strings.h"
#include "platform/ui/Drawing.h"
#include "simulator/module/Commands.h"
#include "simulator/module/server/Card.h"
#include "simulator/module/server/Probe.h"
#include "simulator/module/server/Texts.h"
#include "simulator/sdk/Fact.h"
#include "support/rules/InitString.h"

namespace sim {
namespace {

constexpr UINT kDialogId = 103;
constexpr UINT kSampleTimer = 1;
constexpr long kNoObjection = 4;

// The handle of each is its index; the unit's is the next.
constexpr std::pair<const wchar_t*, double Readings::*> kVariables[] = {
    {L"Level", &Readings::level},
    {L"Distance", &Readings::distance},
    {L"EmptyDistance", &Readings::emptyDistance},
    {L"EchoAmplitude", &Readings::amplitude}};
// With the four rows above, the values have handles 0 to 3 and the unit has 4. A new row moves the
// unit's handle along.
constexpr long kUnitHandle = std::size(kVariables);

using com::Variant;

}  // namespace

PlainModule::PlainModule(REFCLSID clsid) : Extends(clsid, kDialogId) {
  Probe::Modules().push_back(Unknown());
}

// The list holds plain pointers, so the entry has to go before the object does.
void PlainModule::OnFinalRelease() {
  std::erase(Probe::Modules(), Unknown());
  CompositeControl::OnFinalRelease();
}

HRESULT PlainModule::Told(const wchar_t* method, std::initializer_list<Variant> arguments) noexcept {
  return com::Guard([&] {
    std::wstring call = method;
    const wchar_t* separator = L" ";
    for (const Variant& argument : arguments) {
      // The first argument follows a space and the later ones a comma: NotifyModules with 1 and 2
      // is noted as "NotifyModules 1, 2". An argument that has no text shows as a question mark.
      call += std::exchange(separator, L", ") + com::ToText(argument).value_or(L"?");
    }
    Probe::Note(call);
  });
}

std::wstring PlainModule::Setting(const wchar_t* key) const { return InitValue(m_initString, key); }

std::wstring PlainModule::Text(int id) const { return m_texts.contains(id) ? m_texts.at(id) : L""; }

void PlainModule::Repaint() const {
  if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

STDMETHODIMP PlainModule::Initialize(BSTR moduleId, long functionId, BSTR initString, IUnknown* manager) {
  return GuardAlive([&] {
    Told(L"Initialize", {Variant(moduleId), Variant(functionId), Variant(initString)});
    m_initString = com::Text(initString);
    m_shutDown = false;
    // A language chosen before Initialize is kept; English is only the start.
    if (m_texts.empty()) m_texts = LoadTexts(L"en");
    Observe(manager);
    Sample();
    // Observe may have let a Shutdown in, and a timer set after that would go on sampling. At 4
    // samples a second the interval is 250 ms.
    if (Handle() && !m_shutDown) SetTimer(Handle(), kSampleTimer, 1000 / kSamplesPerSecond, nullptr);
  });
}

void PlainModule::Observe(IUnknown* manager) {
  using dispbase::ObserverKind;
  m_observers.clear();
  // Shutdown may come inside any of these calls, and then ends them all.
  for (long handle = 0; handle <= kUnitHandle && !m_shutDown; ++handle) {
    auto& observer =
        m_observers.emplace_back(handle == kUnitHandle ? ObserverKind::Unit : ObserverKind::Value);
    observer.SetItemHandle(kOnline, handle);
    // The unit has no row of its own: 4 % 4 is 0, so its observer attaches to Level and asks for
    // the unit instead of the value.
    observer.Attach(kVariables[handle % kUnitHandle].first, manager, Unknown(), kOnline);
    observer.SwitchObserver(kOnline);
  }
}

STDMETHODIMP PlainModule::OnChange(long handle, VARIANT value) {
  return com::Guard([&] {
    if (handle == kUnitHandle) {
      m_latest.unit = com::ToText(value).value_or(L"");
    } else if (handle >= 0 && handle < kUnitHandle) {
      // The handle picks the field through the table, so 1 writes m_latest.distance. A value that
      // is no number counts as 0.
      m_latest.*kVariables[handle].second = com::ToDouble(value).value_or(0);
    }
    TakeReadings();
  });
}

STDMETHODIMP PlainModule::OnConnectionStatusChange(BSTR busId, long status) {
  m_connected = status == kConnected;
  Repaint();
  return com::Guard([&] { Told(L"OnConnectionStatusChange", {Variant(busId), Variant(status)}); });
}

STDMETHODIMP PlainModule::NotifyModules(long first, long second) {
  return Told(L"NotifyModules", {Variant(first), Variant(second)});
}

STDMETHODIMP PlainModule::QueryModules(long question, long* answer) {
  Told(L"QueryModules", {Variant(question)});
  return Answer(answer);
}

STDMETHODIMP PlainModule::QueryModuleState(long* answer) {
  Told(L"QueryModuleState");
  return Answer(answer);
}

HRESULT PlainModule::Answer(long* answer) const noexcept {
  return com::Guard([&] {
    const std::wstring given = Setting(L"Answer");
    com::Put(answer, given.empty() ? kNoObjection : text::LeadingInt(given));
  });
}

STDMETHODIMP PlainModule::Shutdown() {
  return GuardAlive([&] {
    Told(L"Shutdown");
    // Set before the observers are disconnected, so that an Observe further up the stack ends its
    // loop.
    m_shutDown = true;
    if (Handle()) KillTimer(Handle(), kSampleTimer);
    // Kept, since Observe may be at work on one of them.
    for (dispbase::CBaseDtmObject& observer : m_observers) observer.Disconnect();
  });
}

STDMETHODIMP PlainModule::SetLanguage(BSTR language) {
  return com::Guard([&] {
    Told(L"SetLanguage", {Variant(language)});
    m_texts = LoadTexts(com::Text(language));
    Repaint();
  });
}

bool PlainModule::TakeReadings() {
  if (!m_running || !m_connected) return false;
  // Levels in another unit can't share an axis with the new ones, so the trend starts again.
  if (m_latest.unit != m_shown.unit) m_levels.clear();
  m_shown = m_latest;
  Repaint();
  return true;
}

// Only this adds to the trend. OnChange takes readings too, but adds no point, so a burst of
// changes can't squeeze the time axis.
void PlainModule::Sample() {
  if (!TakeReadings()) return;
  m_levels.push_back(m_shown.level);
  // 60 * 4 + 1 = 241 levels, since 240 steps of a quarter second need a point at both ends.
  if (m_levels.size() > kTrendSeconds * kSamplesPerSecond + 1) m_levels.pop_front();
  ++m_sweep;
}

std::wstring PlainModule::Reading(double length) const {
  // A lost connection is named before a stop if both hold. Otherwise 1.5 with the unit m reads
  // "1.500 m", with the decimal sign of the locale.
  if (!m_connected) return Text(IDS_NOT_CONNECTED);
  if (!m_running) return Text(IDS_STOPPED);
  constexpr int kDecimals = 3, kAsInLocale = -2;
  Variant number(length);
  com::Bstr shown;
  VarFormatNumber(&number, kDecimals, kAsInLocale, 0, 0, 0, shown.Put());
  return shown.Text() + L" " + m_shown.unit;
}

void PlainModule::DrawView(HDC dc, const RECT& bounds) const {
  const std::wstring view = Setting(L"View");
  if (view == L"EventLog") {
    DrawEvents(dc, DrawCard(dc, bounds, {Text(IDS_EVENT_LOG), L"", LinkText()}), Text(IDS_EVENTS));
    return;
  }
  const bool echo = view == L"EchoCurve";
  const TitleLine line{Text(echo ? IDS_ECHO_CURVE : IDS_TREND),
                       Reading(echo ? m_shown.distance : m_shown.level), LinkText()};
  Plot plot = echo ? EchoPlot(m_shown, m_sweep) : TrendPlot(m_levels, m_shown);
  // Without a sample, as before the first connection or just after a change of unit, only the axes
  // are kept. This holds for the echo curve too.
  if (m_levels.empty()) plot = {plot.x, plot.y};
  DrawPlot(dc, DrawCard(dc, bounds, line), plot, m_grid);
}

// Through a bitmap, or each sample would flicker.
void PlainModule::Paint() const {
  const ui::PaintDc window(Handle());
  const RECT bounds = ui::ClientRect(Handle());
  const ui::MemoryDc dc(CreateCompatibleDC(window));
  const ui::Bitmap bitmap(CreateCompatibleBitmap(window, bounds.right, bounds.bottom));
  // Declared last and so destroyed first: GDI can't delete a bitmap that is still selected into a
  // DC.
  const ui::Selection selection(dc.get(), bitmap.get());
  DrawView(dc.get(), bounds);
  BitBlt(window, 0, 0, bounds.right, bounds.bottom, dc.get(), 0, 0, SRCCOPY);
}

ui::Result PlainModule::OnMessage(const ui::Message& message) {
  switch (message.id) {
    // Paint covers the whole client area, so erasing it first would only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    case WM_TIMER: Sample(); return 0;
    case WM_SIZE: Repaint(); break;
  }
  return CompositeControl::OnMessage(message);
}

}  // namespace sim
