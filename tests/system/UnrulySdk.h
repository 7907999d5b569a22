// Makes the simulated SDK do all that a real one might, between the user's steps and from inside the calls
// that it gets. It also sees every write, and notes those that should not have come.
#pragma once

#include "tests/system/Visit.h"

namespace system_test {

class UnrulySdk : Visit {
 public:
  UnrulySdk(const Visit& visit, bool lockStopsWrites);
  UnrulySdk(const UnrulySdk&) = delete;
  ~UnrulySdk();

  // Chooses how it treats the calls of the next step. In the last steps it may end the frame inside one.
  void BeginStep(bool mayEndFrame);
  // One event of its own, on `item` if that is given and observed.
  void Act(const std::wstring& item = L"");
  void DeliverReplies();

  bool MayWrite() const { return m_userMayWrite && !m_dataSetLocked && !(m_guiLocked && m_lockStopsWrites); }
  // Whether it has taken something away that the user needs; Relent gives it all back.
  bool Obstructs() const { return !MayWrite() || !m_connected; }
  void Relent();

  std::vector<std::string> TakeFaults();

 private:
  HRESULT OnCall(const sim::Call& call);
  void Judge(const sim::Call& call);
  void Reenter(const sim::Call& call);

  sim::Topic PickTopic(const std::wstring& item);
  void ReportFact(const sim::Topic& topic);
  void SendWrongValue(const sim::Topic& topic);
  void ChangePermission();
  void SetConnected(bool connected);
  void SetGuiLocked(bool locked);
  void CallFrame();
  void EndFrame();

  sim::Sdk& m_sdk = *device.sdk.Get();
  const bool m_lockStopsWrites;
  bool m_userMayWrite = true;
  bool m_dataSetLocked = false;
  bool m_guiLocked = false;
  bool m_connected = true;
  double m_seconds = 0;

  int m_failPercent = 0;
  int m_reenterPercent = 0;
  int m_reentriesLeft = 0;
  bool m_mayEndFrame = false;
  std::vector<std::string> m_faults;
};

}  // namespace system_test
