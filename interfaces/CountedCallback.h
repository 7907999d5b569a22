// Tells a callback object of the static display server the command window of the control that aims it. The
// SDK's notifications through it are the SDK's calls into the product, and count there as the control's own
// would (kSdkCallBegun). The callback objects serve our own controls alone, so the interface is in no type
// library and has no IDispatch.
#pragma once

#include <unknwn.h>
#include <windows.h>

struct ICountedCallback : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CountCallsOn(LONG_PTR commandWindow) = 0;
};
__CRT_UUID_DECL(ICountedCallback, 0xdc427122, 0x3b3f, 0x407b, 0x8e, 0x29, 0x48, 0x79, 0x1f, 0x5a, 0xde, 0x5a)
