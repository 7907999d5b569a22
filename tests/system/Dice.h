// Random choices that are the same for a seed with every compiler.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <random>
#include <vector>

namespace system_test {

// The environment can ask for another seed, or for a longer run than CI has time for.
inline int Setting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::atoi(text) : usual;
}

class Dice {
 public:
  explicit Dice(unsigned seed) : m_engine(seed) {}

  int Below(size_t limit) { return limit == 0 ? 0 : static_cast<int>(m_engine() % limit); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }
  // The default value when there is no choice.
  template <class T>
  T Pick(const std::vector<T>& choices) {
    return choices.empty() ? T() : choices[Below(choices.size())];
  }

 private:
  std::mt19937 m_engine;
};

}  // namespace system_test
