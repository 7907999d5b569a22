/*
 * Chooses, loads and places the pictures at both ends of the header. Load takes the vendor's logo
 * from a file named by the model, or from a resource when that file cannot be opened, and the
 * device picture from a header variable. LeftNeed and RightNeed then give the widths to the
 * layout, and Place carries out what the layout decided. A picture without an image size counts as
 * zero wide and is hidden.
 */
#include "bars/header/HeaderPictures.h"

#include <filesystem>
#include <fstream>

#include "bars/header/Resources.h"
#include "platform/com/Bstr.h"
#include "platform/com/Table.h"
#include "support/Logger.h"

namespace header {
namespace {

SIZE SizeOf(const CTransparentImage& picture) { return picture.GetImageSize().value_or(SIZE{}); }

bool CanBeRead(const std::wstring& file) {
  return std::ifstream(std::filesystem::path(file), std::ios::binary).is_open();
}

void PlacePicture(const CTransparentImage& picture, long x, bool shown) {
  if (!picture.Handle()) return;
  // Without a picture the window would show a cross.
  ui::Show(picture.Handle(), shown && picture.GetImageSize());
  ui::Move(picture.Handle(), ui::RectAt(x, 0, SizeOf(picture).cx, SizeOf(picture).cy));
}

}  // namespace

void HeaderPictures::SetBackground(COLORREF colour) {
  m_left.SetBackgroundColour(colour);
  m_right.SetBackgroundColour(colour);
}

void HeaderPictures::SetOnTop(bool left, bool right) {
  m_leftOnTop = left;
  m_rightOnTop = right;
}

void HeaderPictures::Load(const ui::Dialog& header, const FieldContext& context, int status) {
  // A failure here is only logged. The file name keeps its earlier value, and if that is empty the
  // built-in logo is loaded below.
  if (context.IsComplete() && FAILED(com::Guard([&] { ReadVendorLogoFile(*context.model); }))) {
    Logger::Log(L"EXCEPTION: HeaderBase initialize failed (Logo)");
  }
  m_right.Subclass(header.Item(IDC_RIGHT_PICTURE));
  if (m_vendorLogoFile.empty() || !CanBeRead(m_vendorLogoFile)) {
    m_right.LoadFromResource(IDB_BUILT_IN_LOGO);
  } else if (!m_right.LoadFromFile(m_vendorLogoFile)) {
    // The device maker's logo is there but broken: no other maker's stands in for it.
    m_right.Clear();
  }
  if (context.model) LoadDevicePicture(header.Item(IDC_LEFT_PICTURE), *context.model, status);
}

void HeaderPictures::ReadVendorLogoFile(IGuiXmlModel& model) {
  com::Variant logos;
  com::Check(model.GetLogo(LOGO_VENDOR, logos.Put()));
  // The last file of the list wins, and an empty list leaves the earlier name in place.
  if (const auto files = com::ReadList<std::wstring>(logos); files && !files->empty()) {
    m_vendorLogoFile = files->back();
  }
}

void HeaderPictures::LoadDevicePicture(HWND item, IGuiXmlModel& model, int status) {
  const std::wstring mapping = ui::ResourceString(com::ThisModule(), IDS_LEFT);
  // The general mode is asked first, as in ClaimOrder; the mode of the status counts only when
  // that finds nothing.
  auto picture = FindHeaderVariable(model, MODE_GENERAL, mapping);
  if (!picture) picture = FindHeaderVariable(model, ModeOf(status), mapping);
  com::Bstr file;
  if (picture) model.GetParameterRef(com::Bstr(picture->id), picture->origin, file.Put());

  // Loaded before the window is attached, because LeftNeed takes an attached window as the sign
  // that there is a picture.
  const bool loaded = !file.Text().empty() && m_left.LoadFromFile(file.Text());
  if (loaded) {
    m_left.Subclass(item);
  } else {
    m_left.Unsubclass();
  }
  ui::Show(item, loaded);
}

std::optional<PictureNeed> HeaderPictures::LeftNeed() const {
  if (!m_left.Handle()) return std::nullopt;
  return PictureNeed{SizeOf(m_left).cx, m_leftOnTop};
}

PictureNeed HeaderPictures::RightNeed() const { return {SizeOf(m_right).cx, m_rightOnTop}; }

void HeaderPictures::Place(const HeaderLayout& layout, long width) const {
  // Aligned to the right edge: a logo 120 wide in a header of 800 starts at 680.
  PlacePicture(m_right, width - SizeOf(m_right).cx, layout.rightShown);
  PlacePicture(m_left, 0, layout.leftShown);
}

}  // namespace header
