#include "viewer/help/string_list_file.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

namespace ZORV {

QStringList read_last_strings(const QString& file_name, qsizetype most) {
  QFile file(file_name);
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  QDataStream stream(&file);

  // Qt's own operator for lists trusts the count, and drops all it has read at the first error.
  QStringList strings;
  quint32 count = 0;
  for (stream >> count; count > 0; --count) {
    constexpr quint32 null_string = 0xFFFFFFFF;
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok) break;

    QString text;
    if (length != null_string) {
      if (length % 2 != 0 || length > file.bytesAvailable()) break;
      text.resize(length / 2);
      for (QChar& unit : text) stream >> unit;
    }
    strings.append(text);
    if (strings.size() > most) strings.removeFirst();
  }
  return strings;
}

}  // namespace ZORV
