/*
 * Turns what Qt logs into test results: debug and info messages pass, and others fail the test
 * unless a live exemption matches how they begin.
 */
#include "tests/support/qt_warnings.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

namespace support {
namespace {

QStringList expected;

void judge(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  const auto begins_text = [&](const QString& start) { return text.startsWith(start); };
  if (type == QtDebugMsg || type == QtInfoMsg || std::ranges::any_of(expected, begins_text)) return;
  ADD_FAILURE() << "Qt warns: " << text.toStdString();
}

}  // namespace

void fail_on_qt_warnings() { qInstallMessageHandler(judge); }

Expected_warning::Expected_warning(const QString& text) { expected.append(text); }
// Takes off the newest text, so exemptions must end in the reverse order of their creation, as
// scoped objects do.
Expected_warning::~Expected_warning() { expected.removeLast(); }

}  // namespace support
