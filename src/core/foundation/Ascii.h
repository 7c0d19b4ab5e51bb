#pragma once

#include <QChar>

// The ASCII classes of characters that the formats the app reads are written in (mark-up, link
// paths, file names, the command line), where QChar's own classes would also take the letters and
// digits of other scripts.
namespace Ascii {

[[nodiscard]] inline bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

[[nodiscard]] inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

[[nodiscard]] inline bool isLetterOrDigit(QChar c)
{
    return isLetter(c) || isDigit(c);
}

[[nodiscard]] inline bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace Ascii
