/*
 * Reads a DOM element by child name, wrapping nested elements as further ContentElements, singly
 * or in a list of variants.
 */
#include "ContentElement.h"

QString ContentElement::text(const QString &childName) const
{
    // A missing child gives a null element, whose text is empty, so absent and empty read alike.
    return m_element.firstChildElement(childName).text();
}

ContentElement ContentElement::child(const QString &childName) const
{
    return ContentElement(m_element.firstChildElement(childName));
}

QVariantList ContentElement::children(const QString &childName) const
{
    QVariantList list;
    for (QDomElement e = m_element.firstChildElement(childName); !e.isNull();
         e = e.nextSiblingElement(childName))
        list.append(QVariant::fromValue(ContentElement(e)));
    return list;
}

ContentElement ContentElement::fromVariant(const QVariant &value)
{
    if (value.canConvert<ContentElement>())
        return value.value<ContentElement>();
    return ContentElement();
}
