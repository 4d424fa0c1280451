/*
 * Prints a widget and the help window to PDF through the real print dialog, then reads the file
 * back with pdftoppm and pdftotext to check what reached the paper. The fixture's print() sets up
 * the printer inside the dialog and records its resolution and printable area. print_view() needs
 * both afterwards to turn the page into an image whose pixels match the printer's, so a test can
 * compare positions on paper with positions in the widget. print_help() reduces a printed help
 * text to lists of words, one list to a page.
 */
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "tests/support/qt_warnings.h"
#include "tests/viewer/shown_widget.h"
#include "viewer/help/help_window.h"
#include "viewer/help/page_printing.h"

using namespace ZORV;
using namespace support;

namespace {

// The wait has no time limit. A program that fails is recorded as a test failure, but the function
// still returns whatever was written, so callers must cope with empty output.
QByteArray output_of(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0) << program.toStdString();
  return process.readAllStandardOutput();
}

struct Dot_layer : Qt_widget_layer {
  Dot_layer(Point where, Rgb_color in) : place(where), color(in) {}
  void draw() override { *owner << color << Marker_size{8} << place; }

  Point place;
  Rgb_color color;
};

class Printing_test : public Shown_widget {
 protected:
  /// Runs `command` and accepts its print dialog with `file` for the printer.
  void print(const std::function<void()>& command, const QString& file) {
    // The printer belongs to the command under test and can be reached only while its dialog is
    // open. The printable area is read after the margins are set, because it depends on them.
    ASSERT_TRUE(with_dialog(command, [&](QDialog& dialog) {
      QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
      printer.setOutputFileName(file);
      printer.setPageMargins({0.5, 0.5, 0.5, 0.5}, QPageLayout::Inch);
      resolution = printer.resolution();
      printable_area = printer.pageLayout().paintRectPixels(resolution);
      dialog.done(QDialog::Accepted);
    }));
  }

  /// Prints the widget, and returns the printable area of the page in the printer's pixels.
  QImage print_view() {
    print([this] { widget.print_to_ps(); }, pdf);
    // Rendering at the printer's own resolution gives one image pixel for each printer pixel, so
    // the recorded area can be cut out without scaling.
    return QImage::fromData(output_of("pdftoppm", {"-r", QString::number(resolution), pdf}))
        .copy(printable_area);
  }

  /// Has the help window print that many numbered lines, and returns the words of each page.
  QList<QStringList> print_help(int lines) {
    Qt_help_window help("", ".");
    QString text;
    for (int line = 1; line <= lines; ++line) text += QString("<p>line%1</p>").arg(line);
    child<QTextBrowser>(help).setHtml(text);
    print([&] { choose(help, "&Print"); }, pdf);

    QList<QStringList> pages;
    const QString printed = output_of("pdftotext", {"-layout", pdf, "-"});
    // A form feed ends a page in this output, so the empty piece after the last one has to be
    // skipped.
    for (const QString& page : printed.split('\f', Qt::SkipEmptyParts)) {
      pages << page.simplified().split(' ');
    }
    return pages;
  }

  // Must stay ahead of `pdf`, whose initialiser uses it; members are initialised in the order of
  // declaration.
  QTemporaryDir folder;
  QString pdf = folder.filePath("out.pdf");
  int resolution = 0;
  QRect printable_area;
};

TEST_F(Printing_test, the_ordinary_layers_are_printed_where_the_window_has_them) {
  Dot_layer inside({1, -0.5}, rgb_red);
  Dot_layer outside({3, 0}, rgb_green);
  Dot_layer standard({0, 0}, rgb_blue);
  widget.add_layer(&inside);
  widget.add_layer(&outside);
  widget.add_standard_layer(&standard);

  const QImage page = print_view();
  // At 64 pixels to the unit, (1, -0.5) lies 64 right of and 32 below the origin at (128, 128),
  // hence (192, 160).
  EXPECT_LE((bounds(page, rgb_red).center() - QPoint(192, 160)).manhattanLength(), 2);
  EXPECT_TRUE(bounds(page, rgb_green).isNull());
  EXPECT_TRUE(bounds(page, rgb_blue).isNull());
  EXPECT_TRUE(is_blank(picture(widget))) << "the screen got none of it";
}

TEST_F(Printing_test, a_widget_larger_than_the_page_is_shrunk_evenly_until_it_fits) {
  QObject::connect(&widget, &Qt_widget::custom_redraw, [this] {
    QPainter& painter = widget.current_painter();
    painter.setWorldTransform(QTransform());  // This one is the layers' to set.
    // The fill runs 500 pixels past the widget on purpose: if the print were not clipped to the
    // widget, the green would end beyond the expected corner.
    painter.fillRect(widget.rect().adjusted(0, 0, 500, 500), Qt::green);
    painter.fillRect(widget.width() - 40, widget.height() - 40, 40, 40, Qt::red);
  });
  for (const QSize size : {QSize(1276, 860), {300, 1500}, {1000, 2000}}) {
    SCOPED_TRACE(testing::Message() << size.width() << " by " << size.height());
    widget.resize(size);
    const QImage page = print_view();

    // If the page were 638 pixels wide and tall enough, 1276 by 860 would become 638 by 430, and
    // the red square's side would go from 40 to 20.
    const QSize fitted = size.scaled(page.size(), Qt::KeepAspectRatio);
    const QPoint corner(fitted.width() - 1, fitted.height() - 1);
    const int side = 40 * fitted.width() / size.width();
    const QRect red = bounds(page, rgb_red);
    EXPECT_LE((bounds(page, rgb_green).bottomRight() - corner).manhattanLength(), 2);
    EXPECT_LE((red.bottomRight() - corner).manhattanLength(), 2);
    EXPECT_NEAR(red.width(), side, 2);
    EXPECT_NEAR(red.height(), side, 2);
  }
}

TEST_F(Printing_test, the_screen_goes_on_whatever_becomes_of_the_print) {
  int scenes = 0;
  QObject::connect(&widget, &Qt_widget::custom_redraw, [&] { ++scenes; });
  const auto command = [this] { widget.print_to_ps(); };

  EXPECT_TRUE(with_dialog(command, &QDialog::reject));
  {
    // The braces end the warning's lifetime right after the print that cannot open its file.
    const Expected_warning warning("QPainter::begin(): Returned false");
    print(command, folder.filePath("no such folder/out.pdf"));
  }
  EXPECT_EQ(scenes, 0);
  print(command, pdf);
  EXPECT_EQ(scenes, 1);

  // Drawing after three print attempts shows that the widget's painter is back on the screen and
  // that no hold was left behind.
  widget << rgb_red << Point(0, 0);
  EXPECT_TRUE(shows(picture(widget), {128, 128}, rgb_red));
  EXPECT_EQ(widget.hold_count(), 0U);
}

TEST_F(Printing_test, help_is_printed_to_its_last_line_on_numbered_pages) {
  // The first page of a long print is full. It holds one word for each line plus the page number,
  // hence the minus 1. With 50 lines to a page, 101 lines would make pages of 50, 50 and 1.
  const int lines_per_page = static_cast<int>(print_help(200).at(0).size()) - 1;
  // The last page has a single line, which is the easiest to lose.
  const int lines = 2 * lines_per_page + 1;
  QList<QStringList> pages = print_help(lines);
  ASSERT_EQ(pages.size(), 3);

  int line = 0;
  // `line` runs on across the pages, so a line lost or repeated at a page break shows up as a
  // mismatch.
  for (int number = 0; QStringList & words : pages) {
    EXPECT_EQ(words.takeLast().toInt(), ++number);
    for (const QString& word : words)
      EXPECT_EQ(word.toStdString(), "line" + std::to_string(++line));
  }
  EXPECT_EQ(line, lines);
}

TEST_F(Printing_test, help_is_not_printed_on_paper_that_is_all_margin) {
  QTextBrowser browser;
  browser.setText("text");
  QPrinter printer;
  printer.setOutputFileName(pdf);
  // One-inch margins at top and bottom use up the two inches of height, so print_pages() returns
  // before the painter starts and no file is made.
  printer.setPageSize(QPageSize({8, 2}, QPageSize::Inch));
  print_pages(browser, printer);
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
