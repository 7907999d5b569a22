/*
 * Tests the conversions between VARIANTs, safe arrays, typed rows and plain strings. Values are
 * wrapped or built into tables, read back, and compared; input that does not fit must give an
 * empty optional, a skipped row or VT_ERROR.
 */
#include <gmock/gmock.h>

#include <span>

#include "interfaces/ModelRows.h"
#include "platform/com/Table.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"

namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Variant, ConvertsOrSaysThatItCannot) {
  EXPECT_EQ(com::ToLong(com::Variant(L"12")), 12);
  // This is above 2147483647, so it comes out right when the value stays unsigned.
  EXPECT_EQ(com::ToText(com::Variant(4000000000UL)), L"4000000000");
  EXPECT_EQ(com::ToBool(com::Variant(L"0")), false);
  EXPECT_EQ(com::ToLong(com::Variant(L"twelve")), std::nullopt);
  EXPECT_EQ(com::ToLong(com::Variant(1e20)), std::nullopt);
  // A number must not be taken for an object's address.
  EXPECT_FALSE(com::ToObject(com::Variant(0x1234)));
}

TEST(Variant, ACopyOwnsItsValue) {
  long number = 7;
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_I4;
  reference.plVal = &number;
  const com::Variant copy(reference);
  // Changing the variable after the copy shows that the copy holds the value 7 and not the
  // address.
  number = 8;
  EXPECT_EQ(com::ToLong(copy), 7);

  reference.plVal = nullptr;
  EXPECT_EQ(com::Variant(reference).vt, VT_ERROR);
  reference.vt = 0x7F;
  EXPECT_EQ(com::Variant(reference).vt, VT_ERROR);
}

TEST(Table, IsIndexedByRowThenColumn) {
  const com::Variant table = com::MakeTable<TabModuleRow>({{L"a", kTAB}, {L"", kMENU}, {L"c", kNONE}});
  ASSERT_EQ(table.vt, VT_ARRAY | VT_VARIANT);
  com::Variant cell;
  // Row 2 and column 1, counted from 0, is kNONE in the third row; swapped indices would miss it.
  LONG index[] = {2, 1};
  ASSERT_EQ(SafeArrayGetElement(table.parray, index, cell.Put()), S_OK);
  EXPECT_EQ(cell.vt, VT_I4);
  EXPECT_EQ(cell.lVal, kNONE);

  const auto rows = com::ReadTable<TabModuleRow>(table).value();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].id, L"c");
  EXPECT_EQ(rows[1].integration, kMENU);
}

TEST(Table, ReadsWhatFitsOfAForeignArray) {
  com::Variant table = com::MakeTable<LanguageRow>({{L"a", L"1"}, {L"b", L"no number"}, {L"c", L"2"}});
  // Lower bounds need not be 0, so a reader must count from whatever the array states.
  for (SAFEARRAYBOUND& bound : std::span(table.parray->rgsabound + 0, 2)) bound.lLbound = 5;
  const auto rows = com::ReadTable<EnumItemRow>(table).value();
  // The middle row's text is no number, so that row is dropped and the values 1 and 2 remain.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].value, 2);
  // The table has two columns, so the legend finds none and stays empty.
  EXPECT_EQ(rows[1].legend, L"");
}

TEST(Table, RefusesWrongShapes) {
  com::Variant numbers = com::MakeList<long>({1, 2}, VT_I4);
  EXPECT_THAT(com::ReadList<long>(numbers), Optional(ElementsAre(1, 2)));
  EXPECT_THAT(com::ReadList<std::wstring>(com::MakeList<long>({3}, VT_BSTR)), Optional(ElementsAre(L"3")));
  EXPECT_FALSE(com::ReadTable<LanguageRow>(com::MakeList<long>({1})));
  EXPECT_FALSE(com::ReadList<long>(com::MakeTable<LanguageRow>({{}})));
  EXPECT_FALSE(com::ReadList<long>(com::Variant(1)));

  // A plain VARIANT borrows the array without owning it, so its type can be falsified while
  // `numbers` still frees the array.
  VARIANT lying = numbers;
  lying.vt = VT_ARRAY | VT_VARIANT;
  EXPECT_FALSE(com::ReadList<long>(lying));
  lying.parray = nullptr;
  EXPECT_FALSE(com::ReadList<long>(lying));

  // The elements are as large as a BSTR in either word size, so a check of the size alone would
  // take numbers for string pointers.
  const com::Variant pointerSized = com::MakeList<long>({1}, sizeof(BSTR) == sizeof(long) ? VT_I4 : VT_R8);
  lying = pointerSized;
  lying.vt = VT_ARRAY | VT_BSTR;
  EXPECT_FALSE(com::ReadList<std::wstring>(lying));
}

TEST(Strings, HandleTheirEdges) {
  // Inserted text is not searched again, or the doubling would never end.
  EXPECT_EQ(text::ReplaceAll(L"a&&b&", L"&", L"&&"), L"a&&&&b&&");
  EXPECT_EQ(text::Trim(L" \t a b\r\n"), L"a b");
  // Three separators give four parts, the empty ones included.
  EXPECT_THAT(text::Split(L"/a//", L'/'), ElementsAre(L"", L"a", L"", L""));
  EXPECT_EQ(text::LeadingInt(L"99999999999px"), INT_MAX);
  // The characters take two, three and four bytes in UTF-8, and the last is a surrogate pair in
  // UTF-16.
  EXPECT_EQ(text::FromUtf8(text::ToUtf8(L"\u0416\u20AC\U0001F600")), L"\u0416\u20AC\U0001F600");
}

}  // namespace
