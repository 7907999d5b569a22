/*
 * Keeps a control's extent, client site and advise sinks, and reads and writes its saved form.
 * Sizes are held and stored in HIMETRIC, and Extent turns them into pixels for the control's own
 * code. The storage versions of Load and Save open a stream and hand it to the stream versions, so
 * both ways end in the same SavedState.
 */
#include "platform/ax/EmbeddedObject.h"

#include "platform/ax/Extent.h"
#include "platform/com/server/Server.h"

namespace ax {
namespace {

constexpr wchar_t kStreamName[] = L"Contents";

// Written and read as raw memory, 12 bytes with these members. A changed layout changes the stored
// format, and a stream shorter than the struct fails to load.
struct SavedState {
  DWORD version = 1;
  SIZEL extent = {};
};

}  // namespace

SIZEL EmbeddedObject::HimetricExtent() const { return m_extent ? *m_extent : ToHimetric(NaturalSize()); }

SIZE EmbeddedObject::Extent() const { return ToPixels(HimetricExtent()); }

STDMETHODIMP EmbeddedObject::SetClientSite(IOleClientSite* site) {
  return GuardAlive([&] { m_site = site; });
}

STDMETHODIMP EmbeddedObject::GetClientSite(IOleClientSite** site) {
  return com::Guard([&] { com::Put(site, m_site); });
}

STDMETHODIMP EmbeddedObject::Close(DWORD) {
  return GuardAlive([&] {
    if (m_advises) m_advises->SendOnClose();
    m_viewSink.Reset();
  });
}

STDMETHODIMP EmbeddedObject::SetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (!size) return E_POINTER;
  // Only remembered here; a control's window gets its size through SetObjectRects.
  m_extent = *size;
  return S_OK;
}

STDMETHODIMP EmbeddedObject::GetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (!size) return E_POINTER;
  return com::Guard([&] { *size = HimetricExtent(); });
}

STDMETHODIMP EmbeddedObject::Advise(IAdviseSink* sink, DWORD* cookie) {
  return com::Guard([&] {
    // The holder is made for the first sink; until then Unadvise reports OLE_E_NOCONNECTION and
    // EnumAdvise gives a null enumerator.
    if (!m_advises) com::Check(CreateOleAdviseHolder(m_advises.Put()));
    return m_advises->Advise(sink, cookie);
  });
}

STDMETHODIMP EmbeddedObject::Unadvise(DWORD cookie) {
  return m_advises ? m_advises->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP EmbeddedObject::EnumAdvise(IEnumSTATDATA** advises) {
  return m_advises ? m_advises->EnumAdvise(advises) : com::Guard([&] { com::Put(advises, nullptr); });
}

STDMETHODIMP EmbeddedObject::GetMiscStatus(DWORD aspect, DWORD* status) {
  return com::Guard([&] { com::Put(status, aspect == DVASPECT_CONTENT ? com::kControlMiscStatus : 0); });
}

STDMETHODIMP EmbeddedObject::SetAdvise(DWORD, DWORD, IAdviseSink* sink) {
  // One sink is kept, so a new one replaces the last and null removes it.
  return GuardAlive([&] { m_viewSink = sink; });
}

STDMETHODIMP EmbeddedObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  if (aspects) *aspects = DVASPECT_CONTENT;
  if (flags) *flags = 0;
  if (sink) com::Put(sink, m_viewSink);
  return S_OK;
}

STDMETHODIMP EmbeddedObject::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = m_clsid;
  return S_OK;
}

STDMETHODIMP EmbeddedObject::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  return com::Guard([&] {
    SavedState state;
    ULONG bytes = 0;
    com::Check(stream->Read(&state, sizeof(state), &bytes));
    // A read can succeed with fewer bytes than asked for, so the count is checked too. m_extent
    // changes only after a full read.
    if (bytes != sizeof(state)) throw com::Error(STG_E_READFAULT);
    m_extent = state.extent;
  });
}

STDMETHODIMP EmbeddedObject::Save(IStream* stream, BOOL) {
  if (!stream) return E_POINTER;
  return com::Guard([&] {
    // Without a granted extent this writes the natural size, and a control loaded from it keeps
    // that size as its extent until the next SetExtent.
    const SavedState state{.extent = HimetricExtent()};
    return stream->Write(&state, sizeof(state), nullptr);
  });
}

STDMETHODIMP EmbeddedObject::GetSizeMax(ULARGE_INTEGER* size) {
  if (!size) return E_POINTER;
  size->QuadPart = sizeof(SavedState);
  return S_OK;
}

STDMETHODIMP EmbeddedObject::Load(IStorage* storage) {
  if (!storage) return E_POINTER;
  com::Ptr<IStream> stream;
  const HRESULT result =
      storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Put());
  return FAILED(result) ? result : Load(stream.Get());
}

STDMETHODIMP EmbeddedObject::Save(IStorage* storage, BOOL) {
  if (!storage) return E_POINTER;
  // STGM_CREATE replaces a stream left by an earlier save, and compound files open their streams
  // only with exclusive sharing.
  constexpr DWORD kMode = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;
  com::Ptr<IStream> stream;
  const HRESULT result = storage->CreateStream(kStreamName, kMode, 0, 0, stream.Put());
  return FAILED(result) ? result : Save(stream.Get(), TRUE);
}

STDMETHODIMP EmbeddedObject::GetClassInfo(ITypeInfo** info) {
  return com::Guard([&] { com::Put(info, com::LoadEmbeddedTypeInfo(m_clsid)); });
}

}  // namespace ax
