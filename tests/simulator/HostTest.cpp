/*
 * Starts host.exe as a separate process and judges it by its exit code and printed text, which Run
 * joins into one string such as "exit 0: ". The fixture writes a small device description to a
 * temporary directory, and tests then pass bad options or overwrite files to provoke a message.
 * The last test takes a screenshot of the example instead.
 */
#include <gmock/gmock.h>

#include "dispbase/image/Picture.h"
#include "platform/com/Module.h"
#include "tests/common/Description.h"
#include "tests/common/Files.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class HostTest : public testing::Test {
 protected:
  HostTest() {
    m_device.Write("any.xsd", test::kLenientSchema);
    m_device.Write("vortil.xml", test::Description(test::MainModule("")));
    m_device.Write("vortilloc.xml", test::LocalizedFile(""));
  }

  // The exit code and what the program printed. A program that waits for a click fails the test.
  std::string Run(const std::wstring& directory, const std::wstring& options = L"") {
    const auto output = m_device.Path() / "output.txt";
    // Makes the file handle inheritable; together with the TRUE given to CreateProcessW, this lets
    // the program write to it.
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    const HANDLE file =
        CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{
        .cb = sizeof(startup), .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = file, .hStdError = file};
    // Expects the program beside the module that holds this test.
    const auto host = std::filesystem::path(com::ThisModulePath()).replace_filename("host.exe");
    // CreateProcessW may write to its command line, so the text is kept in a buffer that can be
    // changed.
    std::wstring command = L"host \"" + directory + L"\" " + options;
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(CreateProcessW(host.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &process));
    constexpr DWORD kPatience = 60000, kKilled = 99;
    // After 60 seconds the program is ended, so that one waiting for input cannot block the tests.
    if (WaitForSingleObject(process.hProcess, kPatience) != WAIT_OBJECT_0)
      TerminateProcess(process.hProcess, kKilled);
    DWORD code = kKilled;
    GetExitCodeProcess(process.hProcess, &code);
    // Closes the output file before it is read back below.
    for (const HANDLE handle : {file, process.hProcess, process.hThread}) CloseHandle(handle);
    return "exit " + std::to_string(code) + ": " + test::ReadFile(output);
  }

  void ExpectFailure(const std::wstring& options, const std::string& reason) {
    // `reason` is a regular expression, so its dots match any character, brackets included.
    EXPECT_THAT(Run(m_device.Path(), options),
                testing::AllOf(testing::StartsWith("exit 1: "), ContainsRegex(reason)));
  }

  test::TempDirectory m_device;
};

TEST_F(HostTest, SaysWhatIsWrongWithItsArguments) {
  EXPECT_THAT(Run(L"C:\\no\\where"), HasSubstr("exit 1: C:\\no\\where: no such directory"));
  ExpectFailure(L"--colour red", "there is no option --colour");
  ExpectFailure(L"--language", "--language needs a value");
  ExpectFailure(L"--function one", "the function 'one' is no number");
  ExpectFailure(L"--function 7", "function 7 has no module");
  ExpectFailure(L"--init VortilName=other.xml", "other.xml: no such file");
}

TEST_F(HostTest, NamesTheLineOfAFileThatDoesNotLoad) {
  m_device.Write("values.txt", "Level value=1\nLevel colour=red");
  ExpectFailure(L"", "values.txt: line 2: 'colour' is no setting");
  m_device.Write("vortilloc.xml", "\n\n\n<VORTILLOC><");
  ExpectFailure(L"", "vortilloc.xml. line,col .4, ");
  // Both earlier faults remain, and the description's error must still be the one reported.
  m_device.Write("vortil.xml", "\n<UNDECLARED/>");
  ExpectFailure(L"", "XMLERROR:  2.\\d+. : no declaration found for element 'UNDECLARED'");
  m_device.Write("vortil.xml", test::Description("\n<A></B>"));
  ExpectFailure(L"", "XMLERROR:  3.\\d+. : expected end of tag 'A'");
}

TEST_F(HostTest, PicturesTheExampleAndEndsWithoutBreakingARule) {
  const auto file = m_device.Path() / "window.png";
  EXPECT_EQ(Run(test::SourcePath("examples/level-transmitter"), L"--screenshot \"" + file.native() + L"\""),
            "exit 0: ");
  const auto picture = ReadPictureFile(file);
  ASSERT_TRUE(picture);
  constexpr uint32_t kProductInTheTank = 0xff7fb2f0;
  // Counts pixels of exactly this colour, which an empty or unpainted window would not have in
  // such numbers.
  EXPECT_GT(std::ranges::count(picture->pixels, kProductInTheTank), 5000);

  EXPECT_THAT(Run(test::SourcePath("examples/level-transmitter"), L"--screenshot C:\\no\\where.png"),
              HasSubstr("exit 1: C:\\no\\where.png: cannot be written"));
}

}  // namespace
