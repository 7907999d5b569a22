#include "simulator/values/Instrument.h"

#include "platform/text/Encoding.h"
#include "simulator/values/Formula.h"

namespace sim {
namespace {

// Only fractions have a unit that can change.
com::Variant Scaled(const com::Variant& value, double scale) {
  return value.vt == VT_R8 ? com::Variant(value.dblVal * scale) : value;
}

// A formula's result takes the type of the item's value, where it has one.
com::Variant Like(const std::optional<com::Variant>& model, double number) {
  com::Variant result(number);
  if (model) com::ChangeType(result, model->vt, result);
  return result;
}

}  // namespace

Instrument::Instrument(Sdk& sdk, std::vector<Rule> rules) : m_sdk(&sdk), m_rules(std::move(rules)) {
  sdk.processing.onDone = [this](const Call& call) { OnDone(call); };
  Update(kOffline);
  Update(kOnline);
}

Instrument::~Instrument() { m_sdk->processing.onDone = nullptr; }

void Instrument::SetTime(double seconds) {
  if (m_paused) return;
  m_time = seconds;
  Update(kOnline);
}

Instrument::Items Instrument::Apply(int channel) const {
  Items items;
  const Names names = [&](const std::string& name) -> std::optional<double> {
    if (name == kTimeName) return channel == kOnline ? m_time : 0;
    const auto item = items.find(text::FromUtf8(name));
    if (item == items.end() || !item->second.value) return std::nullopt;
    return com::ToDouble(*item->second.value).value_or(0);
  };
  const auto& written = m_channels[channel].written;
  for (const Rule& rule : m_rules) {
    if (!rule.trigger.empty() || (rule.channel != kBothChannels && rule.channel != channel)) continue;
    if (!rule.condition.empty() && Evaluate(rule.condition, names) == 0) continue;
    for (const std::wstring& id : rule.items) {
      Item& item = items[id];
      if (rule.value) item.value = written.contains(id) ? written.at(id) : *rule.value;
      if (!rule.formula.empty()) item.value = Like(item.value, Evaluate(rule.formula, names));
      if (rule.scale) item.scale = *rule.scale;
      if (rule.ranges) item.ranges = &rule;
      for (const auto& [fact, value] : rule.facts) item.facts[fact] = &value;
    }
  }
  return items;
}

void Instrument::Update(int channel) {
  const Items items = Apply(channel);
  Items before = std::exchange(m_channels[channel].reported, items);
  for (const auto& [id, item] : items) Report(id, item, before[id], channel);
}

void Instrument::Report(const std::wstring& id, const Item& item, const Item& before, int channel) {
  for (const auto& [fact, value] : item.facts) {
    if (!before.facts.contains(fact) || before.facts.at(fact) != value) m_sdk->Set(id, fact, *value, channel);
  }
  const bool rescaled = item.scale != before.scale;
  if (item.ranges && (rescaled || item.ranges != before.ranges)) {
    auto ranges = *item.ranges->ranges;
    for (auto& [minimum, maximum] : ranges) minimum *= item.scale, maximum *= item.scale;
    m_sdk->Set(id, Fact::Ranges, Ranges(ranges), channel);
  }
  if (item.value && (rescaled || !before.value || Describe(*item.value) != Describe(*before.value))) {
    m_sdk->Set(id, Fact::Value, Scaled(*item.value, item.scale), channel);
  }
}

void Instrument::OnDone(const Call& call) {
  if (call.value.vt != VT_EMPTY) {
    Channel& channel = m_channels[call.channel];
    const auto stored = m_sdk->facts.Get({call.item, Fact::Value, call.channel}).value_or(call.value);
    Item& item = channel.reported[call.item];
    // The SDK has told the observers already.
    item.value = channel.written[call.item] = Scaled(stored, 1 / item.scale);
  }
  for (const int channel : {kOffline, kOnline}) {
    for (const Rule& rule : m_rules) {
      const bool reached = call.channel == channel || call.channel == kBothChannels;
      if (reached && rule.trigger == call.item) Run(rule, channel);
    }
  }
  Update(kOffline);
  Update(kOnline);
}

void Instrument::Run(const Rule& rule, int channel) {
  auto& written = m_channels[channel].written;
  switch (rule.action) {
    case Rule::Action::Reset: written.clear(); break;
    case Rule::Action::Upload: m_channels[kOffline].written = m_channels[kOnline].written; break;
    case Rule::Action::Download: m_channels[kOnline].written = m_channels[kOffline].written; break;
    case Rule::Action::Pause: m_paused ^= channel == kOnline; break;
    case Rule::Action::Describe:
      for (const std::wstring& id : rule.items) written[id] = *rule.value;
      break;
  }
}

}  // namespace sim
