#include "content/ServerHtml.h"

#include <QRegularExpression>

QString ServerHtml::styled(const QString &html)
{
    if (!html.contains(QLatin1String("img"), Qt::CaseInsensitive))
        return html;
    static const QRegularExpression image(QStringLiteral("<\\s*img\\b(?:[^>\"']|\"[^\"]*\"?|'[^']*'?)*>?"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out = html;
    out.remove(image);
    return out;
}
