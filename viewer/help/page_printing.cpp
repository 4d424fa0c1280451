/*
 * Prints a copy of the browser's document, so the changes made for paper leave the screen alone.
 * The copy is laid out for the printer with pages the size of the area inside the margins. That
 * layout is one tall column, from which draw_page() takes one slice for each page.
 */
#include "viewer/help/page_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextBrowser>
#include <memory>

namespace ZORV {
namespace {

/// Whatever colours the desktop has, links are blue and underlined on paper.
void mark_links(QTextDocument& text) {
  QTextCharFormat link;
  link.setForeground(Qt::blue);
  link.setFontUnderline(true);
  QTextCursor cursor(&text);
  for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
    // textFormats() returns a copy, so merging formats inside the loop does not disturb it. Range
    // starts count from the block, hence the added block position.
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
      if (range.format.anchorHref().isEmpty()) continue;
      cursor.setPosition(block.position() + range.start);
      cursor.setPosition(cursor.position() + range.length, QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(link);
    }
  }
}

/// Draws the slice of `text` that belongs on `page`, counted from 1, and the page's number.
void draw_page(QPainter& painter, const QRect& body, const QTextDocument& text, int page) {
  // With a body 900 high, page 3 takes the slice that starts at 1800, and the translation below
  // moves it to the body's top.
  const QRect slice(0, (page - 1) * body.height(), body.width(), body.height());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = slice;
  context.palette.setColor(QPalette::Text, Qt::black);

  painter.save();
  painter.setClipRect(body);
  painter.translate(body.topLeft() - slice.topLeft());
  text.documentLayout()->draw(&painter, context);
  painter.restore();

  const QString number = QString::number(page);
  const QFontMetrics metrics = painter.fontMetrics();
  // Drawn after the clip is lifted, because the number stands in the bottom margin, outside the
  // body.
  painter.drawText(body.right() - metrics.horizontalAdvance(number),
                   body.bottom() + metrics.ascent() + 5, number);
}

}  // namespace

void print_pages(QTextBrowser& browser, QPrinter& printer) {
  const int margin_x = printer.logicalDpiX();
  const int margin_y = printer.logicalDpiY();
  const QRect body(margin_x, margin_y, printer.width() - 2 * margin_x,
                   printer.height() - 2 * margin_y);
  QPainter painter;
  // The room is tested first, so that a page without any never starts a print job.
  if (body.isEmpty() || !painter.begin(&printer)) return;

  // As the browser's child, the copy finds the page's pictures.
  const std::unique_ptr<QTextDocument> text(browser.document()->clone(&browser));
  text->setDefaultFont(QFont());
  mark_links(*text);
  // Device, font and page size must be settled before pageCount() is asked, since the line breaks
  // depend on them.
  text->documentLayout()->setPaintDevice(&printer);
  text->setPageSize(body.size());

  for (int page = 1; page <= text->pageCount(); ++page) {
    if (page > 1) printer.newPage();
    draw_page(painter, body, *text, page);
  }
}

}  // namespace ZORV
