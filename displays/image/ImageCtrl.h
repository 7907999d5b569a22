// The field that shows a picture of the description. It observes nothing in the device and writes nothing.
#pragma once

#include "dispbase/control/BaseDisplayCtrl.h"
#include "dispbase/image/TransparentImage.h"
#include "interfaces/ImageDisplay.h"

// Pictures come in through LoadFromFile, LoadImage or Connect; the first two go through
// PictureWindow, and Connect ends in LoadFromFile.
class CImageCtrl : public dispbase::WithOwnInterface<dispbase::CBaseDisplayCtrl, IImageCtrl> {
 public:
  CImageCtrl() : WithOwnInterface(__uuidof(ImageCtrl)) {}

  // IImageCtrl
  STDMETHODIMP LoadFromFile(BSTR path) override;
  STDMETHODIMP LoadImage(long resourceId, UINT keyColour) override;
  STDMETHODIMP GetSize(long* width, long* height) override;
  // The size follows from the picture, so a size from outside is ignored; S_FALSE still counts as
  // success.
  STDMETHODIMP SetSize(long, long) override { return S_FALSE; }
  STDMETHODIMP Reserved10() override { return S_OK; }
  STDMETHODIMP Reserved11() override { return S_OK; }

  // IBaseDisplayCtrl
  STDMETHODIMP GetDimension(long* label, long* value, long* unit, long* height) override;
  // Only sets the flag that NeededSize reads; the new size shows when the container next asks for
  // it.
  STDMETHODIMP SetDisplayStyle(long style) override;

 private:
  void OnInitDialog() override;
  HRESULT Connect(const dispbase::VariableInfo& info) override;

  CTransparentImage& PictureWindow();
  SIZE NeededSize() const;

  CTransparentImage m_picture;
  // Zero until OnInitDialog has measured the item.
  SIZE m_sizeWithoutPicture{};
  bool m_picturesHidden = false;
};
