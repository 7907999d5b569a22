// Timed lines in UTF-8 log files. Everything here does nothing until a host sets m_bActiveLog.
#pragma once

#include "support/Export.h"

class SUPPORT_API Logger {
 public:
  // Opens the default log file when none is open. With flag 0 it logs "name->"; with any other flag it is
  // the object whose destruction closes all files.
  Logger(const wchar_t* name, int index, int flag);
  ~Logger();

  // The index of the log file of that name, which is opened, and emptied, when it is new.
  static int initLog(const char* fileName);
  static void LogIt(const wchar_t* text, int index);

  // One line of at most 511 characters to file 0. In the format, %s is a wide text and %S a narrow one.
  static void Log(const wchar_t* format, ...);
  static void LogIn(const wchar_t* format, ...);
  static void LogOut(const wchar_t* format, ...);
  static void LogSum(const wchar_t* format, ...);

  // The time in seconds.
  static double GetTicker();

  static int m_bActiveLog;
  static double m_clockLast;  // the time of the previous line
  static double m_clockFreq;
  static bool m_bHaveFrequency;

 private:
  static constexpr int kNameSize = 1024;

  // A host that links the library allocates the object, so the layout is fixed.
  int m_flag = 0;
  wchar_t m_name[kNameSize] = {};
  int m_index = 0;
};
