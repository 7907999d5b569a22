#include "frame/control/AmbientBackground.h"

#include <olectl.h>

#include "platform/com/Ptr.h"
#include "platform/com/Variant.h"

namespace frame {
namespace {

std::optional<COLORREF> AmbientBackColour(IOleClientSite* site) {
  const auto properties = com::Query<IDispatch>(site);
  if (!properties) return std::nullopt;
  DISPPARAMS none = {};
  com::Variant answer;
  if (FAILED(properties->Invoke(DISPID_AMBIENT_BACKCOLOR, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                &none, answer.Put(), nullptr, nullptr))) {
    return std::nullopt;
  }
  // Most containers give a VT_I4, in which a system colour is negative.
  const std::optional<OLE_COLOR> value =
      answer.vt == VT_I4 ? std::optional(static_cast<OLE_COLOR>(V_I4(&answer))) : com::ToULong(answer);
  // An OLE colour may name a system colour or a palette entry.
  COLORREF colour = 0;
  if (!value || FAILED(OleTranslateColor(*value, nullptr, &colour))) return std::nullopt;
  return colour;
}

}  // namespace

void AmbientBackground::Read(IOleClientSite* site) {
  Use(AmbientBackColour(site).value_or(GetSysColor(COLOR_BTNFACE)));
}

void AmbientBackground::Use(COLORREF colour) {
  if (m_brush && colour == m_colour) return;
  m_colour = colour;
  m_brush.reset(CreateSolidBrush(colour));
}

LRESULT AmbientBackground::Paint(HDC dc) const {
  SetBkColor(dc, m_colour);
  return reinterpret_cast<LRESULT>(m_brush.get());
}

}  // namespace frame
