// The server-markup filter on any text: what it writes holds no picture tag in any letter case
// (with or without blanks after the "<", as the text renderer reads a tag), and it is read the same
// way again, so no second pass can make one out of what the first left.
#include "FuzzSupport.h"
#include "content/ServerHtml.h"

#include <QRegularExpression>

VENDOLO_FUZZ_TARGET
{
    static const QRegularExpression image(QStringLiteral("<[\\s/]*img"), QRegularExpression::CaseInsensitiveOption);
    const QString shown = ServerHtml::styled(QString::fromUtf8(bytes));
    if (shown.contains(image))
        __builtin_trap();
    if (ServerHtml::styled(shown) != shown)
        __builtin_trap();
}
