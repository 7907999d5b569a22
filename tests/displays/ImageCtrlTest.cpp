/*
 * Shows declared pictures through the image field and checks its connection result, the room it
 * claims and single pixels of what it draws. Each Show builds a new field on the same description
 * and connects it; Dimension and Pixel then look at that field. A broken picture file and an
 * undeclared image are told apart by the result and by the corner pixel.
 */
#include "interfaces/ImageDisplay.h"
#include "interfaces/ProgIds.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Drawing.h"
#include "tests/common/DeviceTest.h"
#include "tests/common/Field.h"
#include "tests/common/Servers.h"

namespace {

using testing::ElementsAre;

class ImageField : public test::DeviceTest {
 protected:
  // One declared image has a good file, one a file that is no picture, and one no file at all.
  ImageField() {
    files.Write("tank.png", test::ReadFile(test::SourcePath("examples/level-transmitter/images/tank.png")));
    files.Write("damaged.png", "no picture");
    Describe(R"(<IMAGE_DEC IMAGE_ID="Tank"><REGULAR IREF="tank.png"/></IMAGE_DEC>
                <IMAGE_DEC IMAGE_ID="Damaged"><REGULAR IREF="damaged.png"/></IMAGE_DEC>
                <IMAGE_DEC IMAGE_ID="Missing"><REGULAR IREF="missing.png"/></IMAGE_DEC>)");
  }

  // emplace destroys the field of an earlier Show before it builds the next.
  HRESULT Show(const wchar_t* id) {
    field.emplace(*this, progid::kImageDisplay,
                  test::FieldSetup{.id = id, .controlType = CONTROL_IMAGE, .parType = PAR_IMAGE});
    return field->Connect();
  }

  std::array<long, 4> Dimension() {
    // Starts from -1, so that a value the call leaves untouched can't pass for a 0.
    std::array<long, 4> size{-1, -1, -1, -1};
    EXPECT_EQ(field->control->GetDimension(&size[0], &size[1], &size[2], &size[3]), S_OK);
    return size;
  }

  COLORREF Pixel(int x, int y) { return GetPixel(ui::ClientDc(field->Window()), x, y); }

  std::optional<test::Field> field;
};

TEST_F(ImageField, ShowsThePictureOnTheDialogsBackground) {
  EXPECT_EQ(Show(L"Tank"), S_OK);
  EXPECT_THAT(Dimension(), ElementsAre(0, 260, 0, 200));
  // The picture leaves this corner free and covers the second point, so the two together show that
  // it is drawn over the dialog's own colour.
  EXPECT_EQ(Pixel(0, 199), GetSysColor(COLOR_BTNFACE));
  EXPECT_NE(Pixel(130, 160), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ImageField, TakesNoRoomWhilePicturesAreSwitchedOff) {
  Show(L"Tank");
  field->control->SetDisplayStyle(3);
  EXPECT_THAT(Dimension(), ElementsAre(0, 0, 0, 0));
  field->control->SetDisplayStyle(2);
  EXPECT_THAT(Dimension(), ElementsAre(0, 260, 0, 200));
}

TEST_F(ImageField, ABadFileGivesACrossAndAnUnknownImageNothing) {
  const struct {
    const wchar_t* id;
    HRESULT result;
    COLORREF corner;
  } cases[] = {{L"Damaged", S_OK, RGB(0, 0, 0)},
               {L"Missing", S_OK, RGB(0, 0, 0)},
               {L"Undeclared", S_FALSE, GetSysColor(COLOR_BTNFACE)}};
  for (const auto& [id, result, corner] : cases) {
    EXPECT_EQ(Show(id), result) << id;
    EXPECT_EQ(Pixel(0, 0), corner) << id;
    // The default size is in dialog units, so the pixels depend on the dialog's font and have to
    // be mapped.
    RECT item{0, 0, 167, 192};
    MapDialogRect(field->Window(), &item);
    EXPECT_THAT(Dimension(), ElementsAre(0, item.right, 0, item.bottom)) << id;
  }
  // Without the model even a declared image counts as unknown.
  model.Reset();
  EXPECT_EQ(Show(L"Tank"), S_FALSE);
}

TEST_F(ImageField, ItsOwnInterfaceReplacesThePicture) {
  Show(L"Tank");
  const auto image = com::Query<IImageCtrl>(field->control);
  EXPECT_EQ(test::InvokeByName(image.Get(), L"LoadImage", {com::Variant(101), com::Variant(0)}), S_OK);
  EXPECT_EQ(image->LoadFromFile(com::Bstr(L"missing.png")), S_OK);
  // S_FALSE means that the size was not taken: GetSize still reports 16 by 15 and not 50 by 50.
  EXPECT_EQ(image->SetSize(50, 50), S_FALSE);
  long width = 0, height = 0;
  EXPECT_EQ(image->GetSize(&width, &height), S_OK);
  EXPECT_EQ(std::pair(width, height), std::pair(16L, 15L));
}

}  // namespace
