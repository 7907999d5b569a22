/*
 * Writes timed lines to files kept open in one shared list and addressed by their position in it.
 * The formatting methods build a line in a fixed buffer and hand it to LogIt for index 0, the file
 * opened first. A constructor or initLog must have opened a file before that, or the line is
 * dropped.
 */
#include "support/Logger.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/com/Error.h"
#include "platform/text/Encoding.h"

namespace {

constexpr char kDefaultFile[] = "C:/tmp/gui.log";
constexpr size_t kLongestLine = 511;

struct CLogFile {
  std::string name;
  std::ofstream stream;
};

// Files are only appended, or all closed together, so an index stays valid until a Logger with a
// non-zero flag is destroyed.
std::vector<CLogFile> g_files;

void LogFormatted(std::wstring_view prefix, const wchar_t* format, va_list arguments) {
  if (!Logger::m_bActiveLog || !format) return;
  // The extra, zeroed element ends the line even when _vsnwprintf fills the rest and writes no
  // terminator. A prefix such as "in :" uses 4 of the 511 characters.
  wchar_t line[kLongestLine + 1] = {};
  const size_t used = prefix.copy(line, kLongestLine);
  // The system's own function: the toolchain's vswprintf would read %s as a narrow text.
  _vsnwprintf(line + used, kLongestLine - used, format, arguments);
  Logger::LogIt(line, 0);
}

}  // namespace

int Logger::m_bActiveLog = 0;
double Logger::m_clockFreq = 0.0;
bool Logger::m_bHaveFrequency = false;
// The frequency members have constant initial values, set before this call runs, so the frequency
// that GetTicker stores here is not overwritten.
double Logger::m_clockLast = GetTicker();

Logger::Logger(const wchar_t* name, int index, int flag) {
  if (!m_bActiveLog) return;
  if (g_files.empty()) initLog(kDefaultFile);
  m_flag = flag;
  m_index = index;
  if (flag) return;
  std::wstring_view kept = name ? name : L"";
  // A name of 1024 characters or more is replaced, not cut, which leaves room in m_name for the
  // terminator.
  if (kept.size() >= kNameSize) kept = L"msg too long";
  kept.copy(m_name, kept.size());
  com::Guard([&] { LogIt((std::wstring(kept) + L"->").c_str(), 0); });
}

Logger::~Logger() {
  // m_flag stays 0 in an object built while logging was off, so such an object closes nothing.
  if (m_bActiveLog && m_flag) g_files.clear();
}

int Logger::initLog(const char* fileName) {
  if (!m_bActiveLog || !fileName) return 0;
  const auto index = std::ranges::find(g_files, fileName, &CLogFile::name) - g_files.begin();
  // The index found for a new name equals the old size, which is the position that push_back
  // fills.
  if (index == std::ssize(g_files)) {
    com::Guard([&] { g_files.push_back({fileName, std::ofstream(fileName, std::ios::binary)}); });
  }
  return static_cast<int>(index);
}

void Logger::LogIt(const wchar_t* text, int index) {
  // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
  if (!m_bActiveLog || static_cast<unsigned>(index) >= g_files.size()) return;
  const double now = GetTicker();
  char prefix[80];
  // At 12.5 seconds, with the previous line at 12.25, this gives "{000012.500000|000.250000}".
  std::snprintf(prefix, sizeof(prefix), "{%013.6f|%010.6f}", now, now - m_clockLast);
  com::Guard([&] {
    g_files[index].stream << prefix << text::ToUtf8(text ? text : L"") << "\r\n" << std::flush;
  });
  m_clockLast = now;
}

void Logger::Log(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  LogFormatted(L"", format, arguments);
  va_end(arguments);
}

void Logger::LogIn(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  LogFormatted(L"in :", format, arguments);
  va_end(arguments);
}

void Logger::LogOut(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  LogFormatted(L"out:", format, arguments);
  va_end(arguments);
}

void Logger::LogSum(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  LogFormatted(L"sum:", format, arguments);
  va_end(arguments);
}

double Logger::GetTicker() {
  if (LARGE_INTEGER frequency; !m_bHaveFrequency && QueryPerformanceFrequency(&frequency)) {
    m_clockFreq = static_cast<double>(frequency.QuadPart);
    m_bHaveFrequency = true;
  }
  LARGE_INTEGER counter;
  if (!QueryPerformanceCounter(&counter)) return 0.0;
  constexpr double kAssumedFrequency = 3e9;
  // 25,000,000 counts at 10,000,000 per second give 2.5. The assumed frequency keeps the divisor
  // above zero when the query has failed.
  return static_cast<double>(counter.QuadPart) / (m_clockFreq > 0.0 ? m_clockFreq : kAssumedFrequency);
}
