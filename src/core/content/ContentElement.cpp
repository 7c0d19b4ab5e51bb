/*
 * Looks up children of the held element and hands them on as new ContentElement values, with lists
 * of them boxed in variants that fromVariant opens again.
 */
#include "content/ContentElement.h"

#include "content/ContentReader.h"

QString ContentElement::text(const QString &childName) const
{
    return ContentReader::text(m_element, childName);
}

QStringList ContentElement::texts(const QString &childName) const
{
    return ContentReader::texts(m_element, childName);
}

ContentElement ContentElement::child(const QString &childName) const
{
    // A missing child gives a null element, whose own lookups read as empty, so calls can be
    // chained.
    return ContentElement(m_element.firstChildElement(childName));
}

QVariantList ContentElement::children(const QString &childName) const
{
    QVariantList list;
    for (const QDomElement &e : ContentReader::children(m_element, childName))
        list.append(QVariant::fromValue(ContentElement(e)));
    return list;
}

ContentElement ContentElement::fromVariant(const QVariant &value)
{
    if (value.canConvert<ContentElement>())
        return value.value<ContentElement>();
    return ContentElement();
}
