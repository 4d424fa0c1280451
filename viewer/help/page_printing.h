#pragma once

class QPrinter;
class QTextBrowser;

namespace ZORV {

/// Prints the browser's text inside one-inch margins, with page numbers at the bottom right.
/// Nothing is printed if the margins leave no room or the printer cannot be started.
void print_pages(QTextBrowser& browser, QPrinter& printer);

}  // namespace ZORV
