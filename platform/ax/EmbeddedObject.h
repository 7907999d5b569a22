// What a control is to its container while it has no window: identity, extent, site, view and persistence.
// Our controls keep no state of their own between runs, so only the extent is saved.
#pragma once

#include <ocidl.h>
#include <olectl.h>

#include <optional>

#include "platform/com/Object.h"

namespace ax {

// Answers what a container asks of a control without needing a window, from the class ID, the
// extent and the registry. Activation is left to the derived class, which has to supply DoVerb and
// NaturalSize. The container sets a site, initialises or loads the object, agrees on an extent and
// registers its sinks; Close then notifies the advise sinks and drops the view sink.
class EmbeddedObject
    : public com::Object<IOleObject, IViewObject2, IPersistStreamInit, IPersistStorage, IProvideClassInfo> {
 public:
  // IOleObject
  STDMETHODIMP SetClientSite(IOleClientSite* site) override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) override;
  STDMETHODIMP Close(DWORD saveOption) override;
  STDMETHODIMP GetUserClassID(CLSID* clsid) override { return GetClassID(clsid); }
  // The user type, like the verbs below, is looked up in the registry by class ID, so both depend
  // on how the class is registered.
  STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override {
    return OleRegGetUserType(m_clsid, form, name);
  }
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override { return OleRegEnumVerbs(m_clsid, verbs); }
  STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** advises) override;
  STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IViewObject2. The window paints itself; without one there is nothing to show.
  STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC, LPCRECTL, LPCRECTL,
                    BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override {
    return S_OK;
  }
  STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
  // IViewObject2 declares a GetExtent of its own; forwarding keeps its answer equal to that of
  // IOleObject.
  STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size) override {
    return GetExtent(aspect, size);
  }
  STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }

  // IPersistStreamInit and IPersistStorage
  STDMETHODIMP GetClassID(CLSID* clsid) override;
  STDMETHODIMP IsDirty() override { return S_FALSE; }
  // Nothing to set up: m_extent is empty in a new object, so it starts at NaturalSize.
  STDMETHODIMP InitNew() override { return S_OK; }
  STDMETHODIMP Load(IStream* stream) override;
  STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
  STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
  STDMETHODIMP Load(IStorage* storage) override;
  STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
  // No storage pointer is kept between calls, so there is none to let go or to take up again.
  STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
  STDMETHODIMP HandsOffStorage() override { return S_OK; }

  // IProvideClassInfo
  STDMETHODIMP GetClassInfo(ITypeInfo** info) override;

 protected:
  explicit EmbeddedObject(REFCLSID clsid) : m_clsid(clsid) {}

  // Null before SetClientSite and after the container clears it. The caller's own pointer keeps
  // the site alive if that happens during a call.
  com::Ptr<IOleClientSite> ClientSite() const { return m_site; }
  // In pixels: what the container last granted, and until then the natural size.
  SIZE Extent() const;
  // In pixels, since HimetricExtent converts the result; asked for only while m_extent is empty.
  virtual SIZE NaturalSize() const = 0;

 private:
  SIZEL HimetricExtent() const;

  CLSID m_clsid;
  // In HIMETRIC, from SetExtent or Load; once set it is replaced but never emptied.
  std::optional<SIZEL> m_extent;
  com::Ptr<IOleClientSite> m_site;
  com::Ptr<IOleAdviseHolder> m_advises;
  // The single view sink; SetAdvise replaces it and Close drops it.
  com::Ptr<IAdviseSink> m_viewSink;
};

}  // namespace ax
