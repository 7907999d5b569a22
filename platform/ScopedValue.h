// Gives a variable a value for the length of a scope:  const ScopedValue busy(m_busy, true);
#pragma once

#include <utility>

template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value)
      : m_variable(variable), m_before(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ~ScopedValue() { m_variable = std::move(m_before); }

 private:
  T& m_variable;
  T m_before;
};
