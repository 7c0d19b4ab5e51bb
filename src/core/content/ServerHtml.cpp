#include "content/ServerHtml.h"

#include <QRegularExpression>

ServerHtml *ServerHtml::instance()
{
    static ServerHtml *s_instance = new ServerHtml();
    return s_instance;
}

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
