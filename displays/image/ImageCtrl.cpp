/*
 * Loads a picture from a file, a resource or the file that the model names for the field, and puts
 * it into a window laid over an item of the dialog. The size reported to the container follows
 * from that picture, so it can change with each load.
 */
#include "displays/image/ImageCtrl.h"

#include "platform/com/Bstr.h"

namespace {

constexpr int kPictureItem = 0xFFFF;
constexpr long kStyleHidePictures = 1;

}  // namespace

STDMETHODIMP CImageCtrl::LoadFromFile(BSTR path) {
  return com::Guard([&] { PictureWindow().LoadFromFile(com::Text(path)); });
}

// The key colour is always that of the picture's own corner.
STDMETHODIMP CImageCtrl::LoadImage(long resourceId, UINT) {
  return com::Guard([&] { PictureWindow().LoadFromResource(resourceId); });
}

STDMETHODIMP CImageCtrl::GetSize(long* width, long* height) {
  return com::Guard([&] {
    com::Put(width, NeededSize().cx);
    com::Put(height, NeededSize().cy);
  });
}

STDMETHODIMP CImageCtrl::GetDimension(long* label, long* value, long* unit, long* height) {
  const SIZE size = NeededSize();
  return dispbase::PutDimension({.value = size.cx, .height = size.cy}, label, value, unit, height);
}

STDMETHODIMP CImageCtrl::SetDisplayStyle(long style) {
  // Only the lowest bit counts: 3 hides the picture, 2 shows it.
  m_picturesHidden = style & kStyleHidePictures;
  return S_OK;
}

void CImageCtrl::OnInitDialog() {
  const RECT item = ui::ScreenRect(Item(kPictureItem));
  // Taken before any picture is loaded, as the size to report while there is none.
  m_sizeWithoutPicture = {ui::Width(item), ui::Height(item)};
}

HRESULT CImageCtrl::Connect(const dispbase::VariableInfo& info) {
  const dispbase::ParameterRef& image = info.parameter;
  com::Bstr file;
  // Without a model, or with any answer but S_OK, the field stays without a picture, which is no
  // error.
  if (!Model() || Model()->GetParameterRef(com::Bstr(image.id), image.kind, file.Put()) != S_OK)
    return S_FALSE;
  return LoadFromFile(file);
}

// The item stays blank, without the cross, until a picture is asked for.
CTransparentImage& CImageCtrl::PictureWindow() {
  m_picture.Subclass(Item(kPictureItem));
  return m_picture;
}

SIZE CImageCtrl::NeededSize() const {
  // Hiding wins over a loaded picture and gives 0 by 0; else the picture's size counts, and
  // without one the item's.
  return m_picturesHidden ? SIZE{} : m_picture.GetImageSize().value_or(m_sizeWithoutPicture);
}
