/*
 * Drives a help window as a reader would, through links, buttons, menu items and the location box,
 * and checks the text of the page on show. Each test runs inside a temporary folder that is also
 * the current directory, so relative page names and the `.history` file resolve there. The last
 * test writes damaged history files byte by byte and checks how much of them is read.
 */
#include "viewer/help/help_window.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "tests/support/qt_warnings.h"
#include "tests/support/user.h"

using namespace ZORV;
using namespace support;

namespace {

/// Works in a folder of its own, which has two pages that link to each other.
class Help_window_test : public testing::Test {
 protected:
  Help_window_test() {
    QDir::setCurrent(folder.path());
    QDir().mkdir("pages");
    write("pages/first.html", "<a href='second.html'>first</a>");
    write("pages/second.html", "<a href='first.html'>second</a>");
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time that is removed.
  ~Help_window_test() override { QDir::setCurrent(former_folder); }

  static void write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  static std::string page(const Qt_help_window& help) {
    return child<QTextBrowser>(help).toPlainText().toStdString();
  }

  static void click_link(const Qt_help_window& help) {
    // A spot near the top left corner of the page, where the link text begins.
    click(*child<QTextBrowser>(help).viewport(), {12, 12});
  }

  static void enter_location(const Qt_help_window& help, const QString& location) {
    auto& box = child<QComboBox>(help);
    box.setEditText(location);
    QTest::keyClick(&box, Qt::Key_Return);
  }

  // Initialised before the constructor's body changes the directory, so it holds the path to
  // return to.
  QString former_folder = QDir::currentPath();
  QTemporaryDir folder;
};

TEST_F(Help_window_test, follows_links_and_goes_backward_forward_and_home) {
  Qt_help_window help("pages/first.html", ".");
  show(help);
  EXPECT_EQ(page(help), "first");
  EXPECT_FALSE(child<QAbstractButton>(help, "Backward").isEnabled());
  click_link(help);
  EXPECT_EQ(page(help), "second");

  click_button(help, "Backward");
  EXPECT_EQ(page(help), "first");
  click_button(help, "Forward");
  EXPECT_EQ(page(help), "second");
  EXPECT_FALSE(child<QAbstractButton>(help, "Forward").isEnabled());
  // Going home is a new step in the history and not a jump back through it, so Backward then
  // returns to the second page.
  click_button(help, "Home");
  EXPECT_EQ(page(help), "first");
  choose(help, "&Backward");
  EXPECT_EQ(page(help), "second");
}

TEST_F(Help_window_test, opens_what_is_typed_into_the_location_box) {
  Qt_help_window help("pages/first.html", ".");
  show(help);
  enter_location(help, "pages/second.html");
  EXPECT_EQ(page(help), "second");
  // The link says just "first.html", so it is found only if it is resolved against the folder of
  // the typed page.
  click_link(help);
  EXPECT_EQ(page(help), "first");

  const Expected_warning warning("QTextBrowser: No document for");
  enter_location(help, "missing.html");
  enter_location(help, "pages/second.html");
  EXPECT_EQ(page(help), "second");
}

TEST_F(Help_window_test, goes_back_from_a_typo_to_a_page_that_was_found_beside_another) {
  Qt_help_window help("pages/first.html", ".");
  show(help);
  // There is no such file in the current directory; it is found beside the page on show, in
  // `pages`.
  enter_location(help, "second.html");
  EXPECT_EQ(page(help), "second");
  {
    // The exemption covers the typo alone. If going back looked for the second page in the wrong
    // place, the warning would fail the test.
    const Expected_warning warning("QTextBrowser: No document for");
    enter_location(help, "pgaes/first.html");
  }
  click_button(help, "Backward");
  EXPECT_EQ(page(help), "second");
}

TEST_F(Help_window_test, deletes_itself_when_closed) {
  // The window deletes itself, so it has to be on the heap, and the QPointer turns null once it is
  // gone.
  const QPointer help = new Qt_help_window("pages/first.html", ".");
  show(*help);
  choose(*help, "&Close");
  finish_deletions();
  EXPECT_TRUE(help.isNull());
}

TEST_F(Help_window_test, reads_the_last_whole_entries_of_its_history_file) {
  // Writes the values as QDataStream does: a list is a 32-bit count followed by its strings, and a
  // string is a 32-bit length in bytes followed by UTF-16 text. Bare numbers can thus stand in for
  // a count or a length.
  const auto bytes = [](const auto&... values) {
    QByteArray result;
    QDataStream stream(&result, QIODevice::WriteOnly);
    (stream << ... << values);
    return result;
  };
  QStringList many;
  for (int i = 0; i < 25; ++i) many << QString::number(i);
  const QString a = "a";

  const struct {
    const char* what;
    QByteArray file;
    QStringList expected;
  } cases[] = {
      {"sound", bytes(QStringList{"größe", QString(), a}), {"größe", "", a}},
      {"more than twenty", bytes(many), many.last(20)},
      {"empty", {}, {}},
      {"huge count", bytes(0xFFFFFFF0U, a), {a}},
      {"huge length", bytes(3U, a, 0x7FFFFFF0U, a), {a}},
      {"odd length", bytes(3U, a, 3U, a), {a}},
      {"cut record", bytes(QStringList{a, "bcd"}).chopped(2), {a}},
  };
  for (const auto& [what, file, expected] : cases) {
    write(".history", file);
    EXPECT_TRUE(Qt_help_window("", ".").recent_pages() == expected) << what;
  }

  QFile::remove(".history");
  // A folder in place of the file cannot be read, which must give an empty list.
  QDir().mkdir(".history");
  EXPECT_TRUE(Qt_help_window("", ".").recent_pages().isEmpty());
}

}  // namespace
