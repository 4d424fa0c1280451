#pragma once

#include <QStringList>

namespace ZORV {

/// The last `most` strings of a file that holds a `QStringList` as `QDataStream` writes it.
/// A damaged file yields the whole strings before the damage; a missing or unreadable one, none.
QStringList read_last_strings(const QString& file_name, qsizetype most);

}  // namespace ZORV
