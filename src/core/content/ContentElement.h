#pragma once

#include <QDomElement>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A content record as QML sees it: one element of a parsed document, read by attribute name,
// child text by name and children by name. It shares the element node, it does not copy it.
class ContentElement
{
    Q_GADGET
    Q_PROPERTY(bool isNull READ isNull CONSTANT)
    Q_PROPERTY(QString tagName READ tagName CONSTANT)
    Q_PROPERTY(QString ownText READ ownText CONSTANT)
public:
    ContentElement() = default;
    explicit ContentElement(const QDomElement &element)
        : m_element(element)
    {
    }

    [[nodiscard]] bool isNull() const { return m_element.isNull(); }
    [[nodiscard]] QString tagName() const { return m_element.tagName(); }
    // The element's own text content.
    [[nodiscard]] QString ownText() const { return m_element.text(); }

    Q_INVOKABLE [[nodiscard]] QString attribute(const QString &name) const { return m_element.attribute(name); }
    Q_INVOKABLE [[nodiscard]] bool hasAttribute(const QString &name) const { return m_element.hasAttribute(name); }
    // Text of the first child of that name; a missing child reads as empty.
    Q_INVOKABLE [[nodiscard]] QString text(const QString &childName) const;
    // The first child of that name (null when there is none).
    Q_INVOKABLE [[nodiscard]] ContentElement child(const QString &childName) const;
    // All children of that name, in document order, as ContentElement values.
    Q_INVOKABLE [[nodiscard]] QVariantList children(const QString &childName) const;
    // Texts of all children of that name, in document order (a record's pictures, a bay's letters).
    Q_INVOKABLE [[nodiscard]] QStringList texts(const QString &childName) const;

    [[nodiscard]] const QDomElement &element() const { return m_element; }
    bool operator==(const ContentElement &other) const { return m_element == other.m_element; }

    // The element carried by a payload, or a null element when the payload carries none.
    [[nodiscard]] static ContentElement fromVariant(const QVariant &value);

private:
    QDomElement m_element;
};

Q_DECLARE_METATYPE(ContentElement)
