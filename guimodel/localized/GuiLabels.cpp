#include "guimodel/localized/GuiLabels.h"

namespace guimodel {
namespace {

constexpr struct {
  const wchar_t* id;
  const wchar_t* text;
} kBuiltInLabels[] = {
    {L"naviColumnHeadLabel", L"Label"},
    {L"naviColumnHeadValue", L"Value"},
    {L"naviColumnHeadUnit", L"Unit"},
    {L"toolInfoRanges", L"Ranges:"},
    {L"toolInfoRange", L"Range:"},
    {L"toolInfoRangeTo", L"up to "},
    {L"toolInfoRangeRest", L" characters allowed"},
    {L"toolInfoPressEnter", L"Press Enter to confirm"},
    {L"toolInfoOutOfRange", L"Out of range."},
    {L"toolInfoInvalidCharacter", L"Invalid character"},
    {L"toolInfoCharactersAllowed", L"0..9, A..Z are allowed"},
    {L"toolInfoAscii8BitAllowed", L"Only ISO Latin-1 characters are allowed."},
    {L"toolInfoDateFormat", L"Format: DD.MM.YYYY (Year 1900 .. 2155)"},
    {L"toolInfoStateErrorText", L"Error: "},
    {L"toolInfoStateErrorCode", L"Error code: "},
    {L"toolBarToggleTree", L"toggle the tree window"},
    {L"toolBarToggleHeader", L"toggle the header window"},
    {L"toolBarTogglePictures", L"toggle pictures in display"},
    {L"toolBarDtmHelp", L"start DTM help"},
    {L"toolBarUIHelp", L"start user interface help"},
    {L"navBarGoHome", L"Go home"},
    {L"navBarGoStart", L"goto start"},
    {L"navBarGoBack", L"one step back"},
    {L"navBarGoForward", L"one step forward"},
    {L"navBarGoLast", L"goto last step"},
    {L"navBarCloseButton", L"Close"},
};

}  // namespace

void RegisterBuiltInGuiLabels(ModelStore& store) {
  for (const auto& [id, text] : kBuiltInLabels) {
    if (!store.guiLabels.First(id)) store.guiLabels.Add(id).SetLabel(text);
  }
}

}  // namespace guimodel
