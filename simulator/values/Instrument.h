// Makes the SDK behave as the device that a values file describes. The rules are applied from the first to
// the last, anew after each write and each step of time, and what has changed is reported. A fact that a test
// sets on the SDK itself stays until the rules change that very fact.
#pragma once

#include <array>
#include <map>

#include "simulator/sdk/Sdk.h"
#include "simulator/values/ValuesFile.h"

namespace sim {

class Instrument {
 public:
  Instrument(Sdk& sdk, std::vector<Rule> rules);
  Instrument(const Instrument&) = delete;
  ~Instrument();

  // Lets the measured values move. Offline it is always 0.
  void SetTime(double seconds);

 private:
  // What the rules make of one item. Its value and ranges are not scaled yet.
  struct Item {
    std::optional<com::Variant> value;
    double scale = 1;
    const Rule* ranges = nullptr;
    std::map<Fact, const com::Variant*> facts;
  };
  using Items = std::map<std::wstring, Item>;

  struct Channel {
    std::map<std::wstring, com::Variant> written;
    Items reported;
  };

  Items Apply(int channel) const;
  void Update(int channel);
  void Report(const std::wstring& id, const Item& item, const Item& before, int channel);
  void OnDone(const Call& call);
  void Run(const Rule& rule, int channel);

  com::Ptr<Sdk> m_sdk;
  std::vector<Rule> m_rules;
  std::array<Channel, 2> m_channels;
  double m_time = 0;
  bool m_paused = false;
};

}  // namespace sim
