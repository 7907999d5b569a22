/*
 * Checks the support library's static helpers: default distances, texts for special numbers,
 * values in an initialisation string, and the logger. Distances and logger keep their state in the
 * class, so the order of calls inside those tests decides the results.
 */
#include <gmock/gmock.h>

#include "platform/com/Bstr.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "support/KXDtmBase.h"
#include "support/Logger.h"
#include "support/rules/InitString.h"
#include "tests/common/Files.h"

namespace {

TEST(Statics, DistancesOnlyGrow) {
  // Only the 50 takes effect; the other two distances stay above what was asked for, at 20 and 1.
  // In the same way the icon width keeps 16 when 12 follows.
  CKXDtmBase::SetDefDistances(5, 50, 0);
  CKXDtmBase::SetDefIcondx(16);
  CKXDtmBase::SetDefIcondx(12);
  EXPECT_EQ(CKXDtmBase::GetDefDistanceLabelControl(), 20);
  EXPECT_EQ(CKXDtmBase::GetDefDistanceControlIcon(), 50);
  EXPECT_EQ(CKXDtmBase::GetDefDistanceIconUnit(), 1);
  EXPECT_EQ(CKXDtmBase::GetDefIcondx(), 16);
}

TEST(Statics, SpecialNumbersAreRecognisedByTheirSpelling) {
  const std::pair<const wchar_t*, std::wstring> kCases[] = {{L"1.#INF", L"IEEE: +INFINITE"},
                                                            {L"-1.#INF", L"IEEE: -INFINITE"},
                                                            {L"-1.#IND", L"IEEE: NOT A NUMBER"},
                                                            {L"1.$", L"IEEE: NOT A NUMBER"},
                                                            {L"12.5", L""},
                                                            {L"", L""}};
  for (const auto& [text, expected] : kCases) {
    com::Bstr shown;
    EXPECT_EQ(CKXDtmBase::isNaN(text, shown.Put()), !expected.empty()) << text;
    // An ordinary number still yields an allocated empty string, not a null one.
    EXPECT_NE(static_cast<BSTR>(shown), nullptr);
    EXPECT_EQ(shown.Text(), expected);
  }
}

TEST(InitString, GivesTheValueOfAKey) {
  // A single bar ends a value and a double bar stands for one bar in it. In "K=a|||B=2" the first
  // two bars give "|" and the third ends the value, hence "a|". The first of two equal keys wins,
  // and a key must match exactly from its start, including case and spaces.
  const std::pair<const wchar_t*, const wchar_t*> kCases[] = {
      {L"K=v", L"v"},          {L"|A=1|K=v|B=2|", L"v"},
      {L"|K=v|", L"v"},        {L"K=a||b.xml|B=2", L"a|b.xml"},
      {L"K=a||||b", L"a||b"},  {L"K=a|||B=2", L"a|"},
      {L"K=1|K=2", L"1"},      {L"K=|B=2", L""},
      {L"k=v|AK=v| K=v", L""}, {L"", L""}};
  for (const auto& [text, value] : kCases) EXPECT_EQ(InitValue(text, L"K"), value) << text;
  EXPECT_EQ(InitValue(L"=v", L""), L"");
}

TEST(Logger, WritesTimedUtf8LinesOnlyWhileSwitchedOn) {
  const test::TempDirectory directory;
  const std::string first = (directory.Path() / "first.log").string();
  const std::string second = (directory.Path() / "second.log").string();
  // While logging is off, the call returns 0 but creates no file.
  EXPECT_EQ(Logger::initLog(first.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(first));

  Logger::m_bActiveLog = 1;
  Logger::Log(L"dropped: no file is open");
  EXPECT_EQ(Logger::initLog(first.c_str()), 0);
  // The result is the file's index, which LogIt takes below. Asking for the first file again gives
  // 0 and no new entry.
  EXPECT_EQ(Logger::initLog(second.c_str()), 1);
  EXPECT_EQ(Logger::initLog(first.c_str()), 0);
  {
    // The files are closed by the end of the block. Being declared first, this object is destroyed
    // last, after everything in the block was logged.
    const Logger closer(L"", 0, 1);
    // The name is written as it is, so its %s must not be taken as a format.
    const Logger named(L"100%s", 0, 0);
    Logger::Log(L"%s %d", L"\u0416uk", 5);
    // The line is cut to 511 characters: 4 for the prefix and 507 of the 600.
    Logger::LogIn(L"%s", std::wstring(600, L'x').c_str());
    Logger::LogIt(L"other", 1);
    Logger::LogIt(L"nowhere", -1);
  }
  Logger::Log(L"dropped: the files are closed");
  Logger::m_bActiveLog = 0;

  std::vector<std::wstring> lines = text::Split(text::FromUtf8(test::ReadFile(first)), L'\n');
  // Removes the time stamp up to its bracket. The empty last line has none, and npos + 1 = 0
  // erases nothing.
  for (std::wstring& line : lines) line.erase(0, line.find(L'}') + 1);
  EXPECT_THAT(lines, testing::ElementsAre(L"100%s->\r", L"\u0416uk 5\r",
                                          L"in :" + std::wstring(507, L'x') + L"\r", L""));
  EXPECT_THAT(test::ReadFile(second),
              testing::MatchesRegex(R"(\{\d\d\d\d\d\d+\.\d+\|\d\d\d\.\d\d\d\d\d\d\}other\r\n)"));
}

}  // namespace
