#pragma once

#include <QString>
#include <QVariantList>

// printf-style formats as the string tables hold them: "%@" takes a text, "%d" an
// integer ("%02d" pads it with zeros to two digits), "%%" is a percent sign; "%1$@"
// and "%2$d" pick an argument by position so a translation can reorder them. A
// missing argument leaves its place empty.
namespace StringFormat {

QString format(const QString& format, const QVariantList& arguments);

} // namespace StringFormat
