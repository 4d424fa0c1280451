#pragma once

#include <QString>

namespace support {

/// From now on a warning from Qt fails the running test, unless it is expected.
void fail_on_qt_warnings();

/// Lets warnings that begin with `text` pass for as long as it lives.
class Expected_warning {
 public:
  explicit Expected_warning(const QString& text);
  Expected_warning(const Expected_warning&) = delete;
  Expected_warning& operator=(const Expected_warning&) = delete;
  ~Expected_warning();
};

}  // namespace support
