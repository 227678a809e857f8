#include "platform/line_breaks.h"

namespace lumeo {

QString QtLineBreaks(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace lumeo
