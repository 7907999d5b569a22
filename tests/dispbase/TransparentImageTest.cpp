#include "dispbase/image/TransparentImage.h"

#include <gmock/gmock.h>

#include "platform/ui/Drawing.h"
#include "tests/common/Desktop.h"
#include "tests/common/Files.h"

namespace {

using testing::ElementsAre;

constexpr COLORREF kBackground = RGB(10, 120, 230);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

std::string BitmapFile(LONG width, LONG height, WORD bitsPerPixel, const std::string& data) {
  const DWORD palette = bitsPerPixel == 1 ? 2 * sizeof(RGBQUAD) : 0;
  const DWORD start = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + palette;
  const BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(start + data.size()), 0, 0, start};
  const BITMAPINFOHEADER info{sizeof(info), width, height, 1, bitsPerPixel};
  return std::string(reinterpret_cast<const char*>(&file), sizeof(file)) +
         std::string(reinterpret_cast<const char*>(&info), sizeof(info)) + std::string(palette, '\0') + data;
}

// Three pixels make a row that needs padding.
std::string ThreeByTwo(const COLORREF (&top)[3], const COLORREF (&bottom)[3]) {
  std::string data;
  for (const auto* row : {&bottom, &top}) {
    for (COLORREF colour : *row)
      data += {char(GetBValue(colour)), char(GetGValue(colour)), char(GetRValue(colour))};
    data.append(3, '\0');
  }
  return BitmapFile(3, 2, 24, data);
}

class TransparentImage : public testing::Test {
 protected:
  TransparentImage() {
    window.Create({.className = L"Static",
                   .parent = top.Handle(),
                   .style = WS_CHILD | WS_VISIBLE | SS_BITMAP,
                   .rect = ui::RectAt(20, 30, 40, 40)});
    const HWND handle = window.Handle();
    window.Unsubclass();
    image.Subclass(handle);
    image.SetBackgroundColour(kBackground);
  }

  bool Load(const std::string& bytes) { return image.LoadFromFile(files.Write("picture", bytes).wstring()); }

  std::vector<COLORREF> Row(int y) {
    test::Pump();
    const ui::ClientDc dc(image.Handle());
    return {GetPixel(dc, 0, y), GetPixel(dc, 1, y), GetPixel(dc, 2, y)};
  }

  test::TempDirectory files;
  test::TopWindow top;
  ui::Window window;
  CTransparentImage image;
};

TEST_F(TransparentImage, ReplacesTheColourOfTheBottomLeftPixel) {
  ASSERT_TRUE(Load(ThreeByTwo({kRed, kMagenta, kGreen}, {kMagenta, kRed, kMagenta})));
  EXPECT_THAT(Row(0), ElementsAre(kRed, kBackground, kGreen));
  EXPECT_THAT(Row(1), ElementsAre(kBackground, kRed, kBackground));

  ASSERT_TRUE(Load(ThreeByTwo({kRed, kMagenta, kGreen}, {kGreen, kRed, kMagenta})));
  EXPECT_THAT(Row(0), ElementsAre(kRed, kMagenta, kBackground));
}

TEST_F(TransparentImage, BackgroundShowsThroughTranslucentPixels) {
  const ColorKeyDib picture({{3, 1}, {0x00FFFFFF, 0x80FF0000, 0xFF00FF00}}, RGB(0, 0, 255));
  test::Pump();
  picture.Draw(ui::ClientDc(image.Handle()));
  EXPECT_THAT(Row(0), ElementsAre(RGB(0, 0, 255), RGB(128, 0, 127), kGreen));
}

TEST_F(TransparentImage, WindowGrowsAroundItsCornerToShowTheWholePicture) {
  test::Pump();
  ui::ModifyStyle(image.Handle(), 0, WS_BORDER);
  SetWindowPos(image.Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  ASSERT_TRUE(image.LoadFromFile(test::SourcePath("examples/level-transmitter/images/tank.png").wstring()));
  test::Pump();
  const RECT rect = ui::RectInParent(image.Handle());
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}), ElementsAre(20, 30, 282, 232));
  EXPECT_EQ(GetPixel(ui::ClientDc(image.Handle()), 259, 199), kBackground);
}

TEST_F(TransparentImage, ShowsACrossUntilThereIsAPicture) {
  EXPECT_FALSE(image.LoadFromFile((files.Path() / "missing.png").wstring()));
  EXPECT_FALSE(image.LoadFromResource(999));
  EXPECT_FALSE(image.GetImageSize());
  EXPECT_THAT(Row(1), ElementsAre(kBackground, RGB(0, 0, 0), kBackground));
  EXPECT_THAT(Row(38), ElementsAre(kBackground, kBackground, RGB(0, 0, 0)));

  ASSERT_TRUE(image.LoadFromResource(101));
  EXPECT_EQ(image.GetImageSize()->cx, 16);
  EXPECT_EQ(image.GetImageSize()->cy, 15);
}

TEST_F(TransparentImage, DamagedOrOversizedPictureLeavesTheOneBefore) {
  ASSERT_TRUE(Load(ThreeByTwo({kRed, kRed, kGreen}, {kMagenta, kRed, kRed})));
  const std::string png = test::ReadFile(test::SourcePath("examples/level-transmitter/images/tank.png"));
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"no picture", "just some text"},
      {"cut off", png.substr(0, png.size() / 2)},
      {"no pixels", BitmapFile(0, 0, 24, "")},
      {"byte count wraps to a small number", BitmapFile(65536, 21846, 24, std::string(4096, 'x'))},
      {"row length wraps", BitmapFile(0x55555556, 1, 24, std::string(4096, 'x'))},
      {"wider than any window", BitmapFile(32768, 1, 1, std::string(4096, 'x'))},
      {"too many pixels", BitmapFile(8192, 4097, 1, std::string(1024 * 4097, 'x'))},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(Load(bytes)) << name;
    EXPECT_THAT(Row(0), ElementsAre(kRed, kRed, kGreen)) << name;
  }
}

}  // namespace
